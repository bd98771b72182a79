// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/legacy_detect.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "encoding/book_characters.h"
#include "encoding/legacy_walk.h"
#include "translate/ascii_run.h"

namespace corvane {

namespace {

// By character: bit 0 a book's character, bit 1 a common one.
const std::array<std::uint8_t, 65536>& Evidence() {
  static const std::array<std::uint8_t, 65536>* const set = [] {
    auto* s = new std::array<std::uint8_t, 65536>();
    for (std::size_t i = 0; i < kBookCharacterCount; ++i) (*s)[kBookCharacters[i]] |= 1;
    for (std::size_t i = 0; i < kCommonCharacterCount; ++i) (*s)[kCommonCharacters[i]] |= 2;
    return s;
  }();
  return *set;
}

bool IsPrivateUse(char32_t c) { return (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000; }

// Punctuation, box drawing, shapes and full-width forms: every legacy
// encoding's symbol rows hold them, and tables drawn with box drawing
// would otherwise read as Big5 characters.
bool IsCommonSymbol(char32_t c) {
  return (c >= 0x2010 && c <= 0x27BF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF5E) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || c == 0x00B7 || c == 0x00D7 || c == 0x00F7;
}

// Kana, Greek and Cyrillic: code page 936 text quotes them (Japanese most
// of all), and their rows read as common characters in Big5. They count,
// though less than common characters, since Big5 text read as code page
// 936 gives kana too.
bool IsForeignLetter(char32_t c) {
  return (c >= 0x3041 && c <= 0x30FF) || (c >= 0x0391 && c <= 0x03C9) || (c >= 0x0401 && c <= 0x0451);
}

}  // namespace

LegacyTally TallyLegacyChinese(std::string_view bytes, TextEncoding encoding) {
  const std::array<std::uint8_t, 65536>& evidence = Evidence();
  LegacyTally tally;
  WalkLegacyChinese(bytes, encoding, [&](char32_t c, unsigned char byte, int length) {
    if (length == 1) {
      if (byte >= 0x80 && (c == 0 || IsPrivateUse(c))) ++tally.bad;
      return;
    }
    if (length == 4) ++tally.fourByte;
    if (IsPrivateUse(c)) {
      ++tally.bad;
    } else if (IsForeignLetter(c)) {
      ++tally.bookChars;
    } else if (c < 0x10000 && IsCommonSymbol(c)) {
      ++tally.bookChars;
      ++tally.common;
    } else if (c < 0x10000 && evidence[c] != 0) {
      ++tally.bookChars;
      if (evidence[c] & 2) ++tally.common;
    }
  });
  return tally;
}

TextEncoding DetectLegacyChinese(std::string_view bytes) {
  if (IsAscii(bytes)) return TextEncoding::Cp936;
  const LegacyTally gb = TallyLegacyChinese(bytes, TextEncoding::Cp936);
  const TextEncoding gbEncoding = gb.fourByte > 0 ? TextEncoding::Gb18030 : TextEncoding::Cp936;
  const LegacyTally big5 = TallyLegacyChinese(bytes, TextEncoding::Big5);
  const LegacyTally hk = TallyLegacyChinese(bytes, TextEncoding::Big5Hkscs);
  // Against code page 936 the better Big5 reading counts; between the two,
  // fewer bytes that are no character tell Big5-HKSCS (a character only it
  // has leaves Big5 a stray byte, which may pair with the next into more).
  const long best = std::max(big5.Score(), hk.Score());
  if (best <= gb.Score()) return gbEncoding;
  const bool hkBetter = hk.bad != big5.bad ? hk.bad < big5.bad : hk.Score() > big5.Score();
  return hkBetter ? TextEncoding::Big5Hkscs : TextEncoding::Big5;
}

}  // namespace corvane
