// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The four ASCII digits of a code, and the bytes that keep four digits at
// the end of a longer token from being one.

namespace corvane {

inline bool IsDigit(unsigned char b) { return b >= '0' && b <= '9'; }

inline bool IsFourDigits(const char* s) {
  return IsDigit(static_cast<unsigned char>(s[0])) && IsDigit(static_cast<unsigned char>(s[1])) &&
         IsDigit(static_cast<unsigned char>(s[2])) && IsDigit(static_cast<unsigned char>(s[3]));
}

inline int FourDigitValue(const char* s) {
  return (s[0] - '0') * 1000 + (s[1] - '0') * 100 + (s[2] - '0') * 10 + (s[3] - '0');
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
