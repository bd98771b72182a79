// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Big5, Big5-HKSCS and GB18030's four-byte sequences asked of Qt's
// converters: what the built-in tables are made from at build time, and
// what tests hold them to.

#include <memory>

#include "encoding/chinese_codecs_tables.h"
#include "encoding/code_page_936_tables.h"

namespace corvane {

// The tables as DoubleByteCode and Gb18030FourByte describe them, keeping
// only the sequences that come back as the same bytes; code page 936 (as
// `cp936` holds it) tells which four-byte sequences count. None when this
// Qt lacks a converter.
std::unique_ptr<ChineseCodecsTables> ChineseCodecsFromConverters(const CodePage936Tables& cp936);

}  // namespace corvane
