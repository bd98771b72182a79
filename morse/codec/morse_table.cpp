// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/codec/morse_table.h"

namespace corvane {

// Holds the patterns and the arithmetic that ties a row number to its character. MorseRowForChar
// and MorseCharForRow undo each other over all the rows, so moving a row means changing both
// functions with it.
const char MorseTable[kMorseRowCount][kMorseFieldSize] = {
    ".-",     "-...",   "-.-.",   "-..",    ".",      "..-.",   "--.",
    "....",   "..",     ".---",   "-.-",    ".-..",   "--",     "-.",
    "---",    ".--.",   "--.-",   ".-.",    "...",    "-",      "..-",
    "...-",   ".--",    "-..-",   "-.--",   "--..",   ".----",  "..---",
    "...--",  "....-",  ".....",  "-....",  "--...",  "---..",  "----.",
    "-----",  ".-.-.-", "--..--", " ",
};

int MorseRowForChar(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  // The digits start at '1', so '7' gives 26 + 6 = 32, the row of "--...".
  if (c >= '1' && c <= '9') return 26 + (c - '1');
  switch (c) {
    case '0': return 35;
    case '.': return 36;
    case ',': return 37;
    case ' ': return kMorseSpaceRow;
    default: return -1;
  }
}

// A negative row would pass the first test, so callers must rule out MorseRowForChar's -1
// beforehand.
char MorseCharForRow(int row) {
  if (row < 26) return static_cast<char>('a' + row);
  if (row < 35) return static_cast<char>('1' + (row - 26));
  switch (row) {
    case 35: return '0';
    case 36: return '.';
    case 37: return ',';
    default: return ' ';
  }
}

}  // namespace corvane
