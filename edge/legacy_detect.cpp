// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "edge/legacy_detect.h"

#include <bitset>

#include "edge/book_characters.h"
#include "edge/legacy_walk.h"

namespace corvane {

namespace {

// Guesses the encoding of Chinese text by reading the same bytes as code page 936, Big5 and
// Big5-HKSCS and comparing the scores. Each tally counts common characters, four-byte sequences
// and signs against the reading. The set of common characters is built on first use and shared by
// later tallies.
const std::bitset<65536>& BookSet() {
  static const std::bitset<65536>* const set = [] {
    auto* s = new std::bitset<65536>();
    for (std::size_t i = 0; i < kBookCharacterCount; ++i) s->set(kBookCharacters[i]);
    return s;
  }();
  return *set;
}

bool IsPrivateUse(char32_t c) { return (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000; }

}  // namespace

LegacyTally TallyLegacyChinese(std::string_view bytes, TextEncoding encoding) {
  const std::bitset<65536>& book = BookSet();
  LegacyTally tally;
  WalkLegacyChinese(bytes, encoding, [&](char32_t c, unsigned char byte, int length) {
    if (length == 1) {
      if (byte >= 0x80 && (c == 0 || IsPrivateUse(c))) ++tally.bad;
      return;
    }
    if (length == 4) ++tally.fourByte;
    // The range check below comes before test, which throws for a position past 65535.
    if (IsPrivateUse(c)) {
      ++tally.bad;
    } else if (c < 0x10000 && book.test(c)) {
      ++tally.bookChars;
    }
  });
  return tally;
}

TextEncoding DetectLegacyChinese(std::string_view bytes) {
  bool nonAscii = false;
  for (const char b : bytes) {
    if (static_cast<unsigned char>(b) >= 0x80) {
      nonAscii = true;
      break;
    }
  }
  if (!nonAscii) return TextEncoding::Cp936;
  const LegacyTally gb = TallyLegacyChinese(bytes, TextEncoding::Cp936);
  const TextEncoding gbEncoding = gb.fourByte > 0 ? TextEncoding::Gb18030 : TextEncoding::Cp936;
  const LegacyTally big5 = TallyLegacyChinese(bytes, TextEncoding::Big5);
  const LegacyTally hk = TallyLegacyChinese(bytes, TextEncoding::Big5Hkscs);
  const bool hkBetter = hk.Score() > big5.Score();
  const long best = hkBetter ? hk.Score() : big5.Score();
  // Ties go to the GB reading, and between the other two to plain Big5: scores of 10, 12 and 12
  // give Big5, while three times 12 keeps gbEncoding.
  if (best <= gb.Score()) return gbEncoding;
  return hkBetter ? TextEncoding::Big5Hkscs : TextEncoding::Big5;
}

}  // namespace corvane
