// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The tables behind DoubleByteCode and Gb18030FourByte, as plain data,
// built in like code page 936's (made at build time by
// tools/make_chinese_codecs.cpp): no program runs a converter for them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// Big5's lead bytes, 0x81 to 0xFE, and its trail bytes' span, 0x40 to 0xFE.
constexpr std::size_t kBig5Leads = 0xFE - 0x81 + 1;
constexpr std::size_t kBig5Trails = 0xFE - 0x40 + 1;
// GB18030's four-byte sequences for characters below U+10000: 0x81308130
// to 0x8431A439.
constexpr std::size_t kFourByteBmpCount = 39420;

struct ChineseCodecsTables {
  // Big5 and Big5-HKSCS, by (lead - 0x81) * kBig5Trails + trail - 0x40:
  // the pair's character; 0 for none.
  std::array<char32_t, kBig5Leads * kBig5Trails> big5;
  std::array<char32_t, kBig5Leads * kBig5Trails> big5Hkscs;
  // GB18030, by a four-byte sequence's linear index: the character, when
  // code page 936 lacks it; 0 for none.
  std::array<char16_t, kFourByteBmpCount> gb18030FourByte;
};

// Appends the four bytes of the sequence with this linear index.
inline void AppendFourByteSequence(std::uint32_t index, std::string& out) {
  char b[4];
  b[3] = static_cast<char>(0x30 + index % 10);
  index /= 10;
  b[2] = static_cast<char>(0x81 + index % 126);
  index /= 126;
  b[1] = static_cast<char>(0x30 + index % 10);
  index /= 10;
  b[0] = static_cast<char>(0x81 + index);
  out.append(b, 4);
}

// The built-in tables.
extern const ChineseCodecsTables kChineseCodecsTables;

}  // namespace corvane
