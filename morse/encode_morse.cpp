// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/encode_morse.h"

#include <cstring>

#include "morse/morse_table.h"

namespace corvane {

std::string EncodeMorse(std::string_view plain) {
  std::string out;
  // Full stop and comma, the longest pieces, take 7 bytes each.
  out.reserve(plain.size() * 7);
  for (char byte : plain) {
    auto c = static_cast<unsigned char>(byte);
    // Fold in our own copy of the byte only: the caller's text keeps its case.
    if (c >= 'A' && c <= 'Z') c += 0x20;
    if (c == 0) continue;
    const int row = MorseRowForChar(c);
    if (row == kMorseSpaceRow) {
      out += ' ';
    } else if (row >= 0) {
      out.append(MorseTable[row], std::strlen(MorseTable[row]));
      out += ' ';
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace corvane
