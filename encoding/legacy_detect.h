// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Which legacy Chinese encoding bytes are in, for bytes that are neither
// marked nor UTF-8. Big5 byte pairs are mostly valid code page 936 pairs
// too, so no decoding error tells them apart: the reading that gives more
// characters of the code books (the common characters of both scripts),
// the more of them common ones, fewer bytes that are no character and
// fewer private-use characters wins.
// Code page 936 stays unless Big5 or Big5-HKSCS wins clearly.

#include <cstddef>
#include <string_view>

#include "encoding/text_format.h"

namespace corvane {

// What one reading of the bytes gives.
struct LegacyTally {
  std::size_t bookChars = 0;  // characters with a line in either code book, common symbols
  std::size_t bad = 0;        // bytes that are no character, private-use characters
  std::size_t common = 0;     // of them: the first level of GB 2312 or Big5, common symbols
  std::size_t fourByte = 0;   // GB18030 four-byte sequences
  long Score() const {
    return static_cast<long>(bookChars) + static_cast<long>(common) - 2 * static_cast<long>(bad);
  }
};

LegacyTally TallyLegacyChinese(std::string_view bytes, TextEncoding encoding);

// Cp936 (Gb18030 when the bytes hold a four-byte sequence), Big5 or Big5Hkscs.
TextEncoding DetectLegacyChinese(std::string_view bytes);

}  // namespace corvane
