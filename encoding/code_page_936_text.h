// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Code page 936 bytes to and from Qt's text, as the panes hold it.

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

#include "encoding/code_page_936.h"

namespace corvane {

// Every byte becomes a character or a byte escape; line breaks are left as
// they are. DecodeCp936(EncodeCp936(DecodeCp936(b))) gives b back.
QString DecodeCp936(std::string_view bytes);
// Byte escapes become their byte; a character the code page lacks becomes
// its fold (AppendFold) or '?'.
std::string EncodeCp936(QStringView text, EncodeReport* report = nullptr);
// True when EncodeCp936 would need no fold and no '?' for text.
bool HeldByCp936(QStringView text);

}  // namespace corvane
