// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Code page 936 as Qt's "windows-936" converter defines it, held as tables
// made from that converter at build time (code_page_936_tables.h), so that
// conversions run at table speed, at any size (the converter itself returns
// nothing for 2^29 bytes or more), cost nothing at start-up and lose no
// byte: a byte that is not part of a character is kept as a private-use
// character (a byte escape) and written back as the same byte. No Qt here:
// code_page_936_text.h holds the conversions of Qt's text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "encoding/code_page_936_tables.h"

namespace corvane {

// U+F700 + byte: the byte escapes. Qt's converter maps no code page 936
// sequence into this range.
constexpr char16_t kByteEscapeFirst = 0xF700;
constexpr bool IsByteEscape(char32_t c) { return c >= kByteEscapeFirst && c <= kByteEscapeFirst + 0xFF; }
constexpr char16_t ByteEscape(unsigned char byte) { return static_cast<char16_t>(kByteEscapeFirst + byte); }

class CodePage936 {
 public:
  // Safe to call from any thread.
  static const CodePage936& Get();

  // The character of a one-byte sequence, or 0 when the byte is no character
  // on its own (0x00, a lead byte, 0xFF).
  char16_t DecodeByte(unsigned char byte) const { return kCodePage936Tables.single[byte]; }
  // The character of a lead and trail byte, or 0 when the pair is none, or
  // is one that does not come back as the same two bytes.
  char16_t DecodePair(unsigned char lead, unsigned char trail) const {
    return kCodePage936Tables.pairs[static_cast<std::size_t>(lead) << 8 | trail];
  }
  // The bytes of a character: 0 for none, below 0x100 one byte, else lead
  // byte << 8 | trail byte. Only sequences that decode back to the same
  // character count, so saving as code page 936 never changes a character.
  std::uint16_t Encode(char32_t c) const { return c < 0x10000 ? kCodePage936Tables.encode[c] : 0; }

  static bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

 private:
  constexpr CodePage936() = default;
};

// How an encoding went: characters the code page lacks were folded or, when
// no fold is held either, became '?'.
struct EncodeReport {
  std::size_t folded = 0;
  std::size_t replaced = 0;
  // Offset in the input (UTF-16 units, or bytes for UTF-8 input) of the first
  // character that became '?'; npos when none did.
  std::size_t firstReplaced = std::string::npos;
};

// Appends the code page 936 bytes of c's compatibility decomposition (NFKC)
// when every character of it is held and it differs from c; false otherwise
// (nothing appended). The folds are built in (kCodePage936Folds), made
// with Qt's normalization at build time.
bool AppendFold(char32_t c, std::string& out);

}  // namespace corvane
