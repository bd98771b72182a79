// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/decode_morse.h"

#include "morse/morse_table.h"

namespace corvane {
namespace {

bool EndsToken(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == '\0';
}

// Compares against the stored field whole, so a token longer than any
// pattern simply matches nothing.
int RowForToken(std::string_view token) {
  for (int row = 0; row < kMorseDecodableRows; ++row) {
    if (token == MorseTable[row]) return row;
  }
  return -1;
}

}  // namespace

std::string DecodeMorse(std::string_view morse) {
  std::string out;
  out.reserve(morse.size());
  std::size_t p = 0;
  while (p < morse.size()) {
    const char b = morse[p];
    if (b == '.' || b == '-') {
      std::size_t end = p;
      while (end < morse.size() && !EndsToken(morse[end])) ++end;
      const std::string_view token = morse.substr(p, end - p);
      const int row = RowForToken(token);
      if (row >= 0) {
        out += MorseCharForRow(row);
      } else {
        out += token;
      }
      // Skip the ending byte too: the separator is consumed, never copied.
      p = end + 1;
    } else {
      if (b != '\0') out += b;
      ++p;
    }
  }
  return out;
}

}  // namespace corvane
