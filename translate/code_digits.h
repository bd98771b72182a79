// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The four ASCII digits of a code, and the bytes that keep four digits at
// the end of a longer token from being one.

#include <cstdint>

namespace corvane {

inline bool IsDigit(unsigned char b) { return b >= '0' && b <= '9'; }

inline bool IsFourDigits(const char* s) {
  return IsDigit(static_cast<unsigned char>(s[0])) && IsDigit(static_cast<unsigned char>(s[1])) &&
         IsDigit(static_cast<unsigned char>(s[2])) && IsDigit(static_cast<unsigned char>(s[3]));
}

inline int FourDigitValue(const char* s) {
  return (s[0] - '0') * 1000 + (s[1] - '0') * 100 + (s[2] - '0') * 10 + (s[3] - '0');
}

// Four bytes as one word, the first in the low byte, whatever the machine:
// the hot loops test and read four digits at once.
inline std::uint32_t FourBytes(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Such a word: all ASCII digits? Adding 6 carries a byte from 0x3A-0x3F past 0x3F.
inline bool IsFourDigitsWord(std::uint32_t w) {
  return (w & 0xF0F0F0F0u) == 0x30303030u && ((w + 0x06060606u) & 0xF0F0F0F0u) == 0x30303030u;
}

// Its value as a four-digit number, the first byte the thousands.
inline int FourDigitsWordValue(std::uint32_t w) {
  const std::uint32_t d = w & 0x0F0F0F0Fu;
  const std::uint32_t pairs = (d * 10 + (d >> 8)) & 0x00FF00FFu;  // first*10+second, third*10+fourth
  return static_cast<int>((pairs & 0xFF) * 100 + (pairs >> 16));
}

inline bool IsBlocking(unsigned char b) {
  switch (b) {
    case '#': case '$': case '%': case '&': case '(': case '+': case '-': case '/': case '=':
      return true;
    default:
      return IsDigit(b);
  }
}

}  // namespace corvane
