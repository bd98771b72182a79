// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The legacy Chinese encodings besides plain code page 936: GB18030's
// four-byte sequences (which extend code page 936), Big5 and Big5-HKSCS.
// Each is held as tables made from Qt's converters at build time
// (chinese_codecs_tables.h), keeping only the sequences that come back as
// the same bytes, so that a file decoded and encoded unedited is
// byte-exact: any other byte stays a byte escape. No Qt here:
// chinese_codecs_text.h holds the conversions of Qt's text.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "encoding/chinese_codecs_tables.h"
#include "encoding/text_format.h"

namespace corvane {

// Big5 or Big5-HKSCS: ASCII and two-byte sequences.
class DoubleByteCode {
 public:
  static const DoubleByteCode& Big5();
  static const DoubleByteCode& Big5Hkscs();

  // The character of a lead and trail byte, or 0 when the pair is none.
  char32_t DecodePair(unsigned char lead, unsigned char trail) const {
    const unsigned l = lead - 0x81u, t = trail - 0x40u;
    return l < kBig5Leads && t < kBig5Trails ? pairs_[l * kBig5Trails + t] : 0;
  }
  // Lead byte << 8 | trail byte, or 0 when the encoding lacks c.
  std::uint16_t Encode(char32_t c) const;

 private:
  using Pairs = std::array<char32_t, kBig5Leads * kBig5Trails>;
  explicit DoubleByteCode(const Pairs& pairs);
  const Pairs& pairs_;
  std::vector<std::uint16_t> bmp_;
  std::unordered_map<char32_t, std::uint16_t> astral_;
};

// GB18030's four-byte sequences for the characters code page 936 lacks.
class Gb18030FourByte {
 public:
  static const Gb18030FourByte& Get();

  // True when p[0..3] has the shape of a four-byte sequence.
  static bool IsSequence(const unsigned char* p) {
    return p[0] >= 0x81 && p[0] <= 0xFE && p[1] >= 0x30 && p[1] <= 0x39 && p[2] >= 0x81 && p[2] <= 0xFE &&
           p[3] >= 0x30 && p[3] <= 0x39;
  }
  // The character of a four-byte sequence, or 0 when it is none (or one
  // that code page 936 holds, whose two-byte form a save would write).
  char32_t Decode(const unsigned char* p) const;
  // Appends the four bytes of c; false (nothing appended) when none.
  bool Append(char32_t c, std::string& out) const;

 private:
  Gb18030FourByte();
  const std::array<char16_t, kFourByteBmpCount>& bmp_;  // by linear index of the sequence
  std::vector<std::uint16_t> bmpIndex_;                  // by character: index + 1, 0 for none
};

// True for the legacy Chinese encodings (code page 936 and the above).
bool IsLegacyChinese(TextEncoding encoding);

// Appends the bytes of one character; false (nothing appended) when the
// encoding lacks it. Code page 936 writes no four-byte sequence: GB18030 does.
bool AppendLegacyCharacter(char32_t c, TextEncoding encoding, std::string& out);

}  // namespace corvane
