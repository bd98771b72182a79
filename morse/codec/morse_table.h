// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The Morse pattern table shared by EncodeMorse and DecodeMorse.
//
// The table stores patterns only; a row's number is its character:
// rows 0-25 are 'a'-'z', rows 26-34 are '1'-'9', row 35 is '0', row 36 is
// '.', row 37 is ',' and row 38 is the space (used when encoding only).

#include <cstddef>

namespace corvane {

inline constexpr int kMorseRowCount = 39;
// Rows 0 to kMorseDecodableRows - 1 are the ones a Morse token can match.
inline constexpr int kMorseDecodableRows = 38;
inline constexpr int kMorseSpaceRow = 38;
// Each row is a zero-terminated pattern, zero-filled to this size.
inline constexpr std::size_t kMorseFieldSize = 10;

extern const char MorseTable[kMorseRowCount][kMorseFieldSize];

// The row of a lower-case letter, digit, '.', ',' or space; -1 for any
// other byte (upper-case letters included: callers fold first).
int MorseRowForChar(unsigned char c);

// The character of a row from 0 to kMorseRowCount - 1.
char MorseCharForRow(int row);

}  // namespace corvane
