// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The legacy Chinese encodings to and from Qt's text, as the panes hold it.

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

#include "encoding/chinese_codecs.h"

namespace corvane {

// Every byte becomes a character or a byte escape; line breaks stay as
// they are. Code page 936 and GB18030 both read the four-byte sequences.
QString DecodeLegacyChinese(std::string_view bytes, TextEncoding encoding);
// The bytes of text in the encoding; a byte escape becomes its byte and a
// character the encoding lacks '?' (code page 936: as EncodeCp936 does).
// Code page 936 itself writes no four-byte sequence: GB18030 does.
void AppendLegacyChinese(QStringView text, TextEncoding encoding, std::string& out);
// True when the encoding holds every character of text (byte escapes and
// line breaks count as held).
bool HeldByLegacyChinese(QStringView text, TextEncoding encoding);

}  // namespace corvane
