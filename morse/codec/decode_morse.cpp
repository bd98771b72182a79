// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/codec/decode_morse.h"

#include "morse/codec/morse_table.h"
#include "morse/codec/utf8_char.h"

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

// A voicing mark read right after its kana joins it, as the kana was written.
bool JoinVoicingMark(std::string& out, std::size_t lastStart, std::string_view mark) {
  if (lastStart >= out.size()) return false;
  const Utf8Char base = ReadUtf8Char(std::string_view(out).substr(lastStart));
  const Utf8Char m = ReadUtf8Char(mark);
  if (base.length == 0 || m.length != mark.size()) return false;
  const char32_t voiced = WabunVoiced(base.code, m.code);
  if (voiced == 0) return false;
  // Every voiced kana is three bytes, as its base is.
  out[lastStart + 1] = static_cast<char>(0x80 | ((voiced >> 6) & 0x3F));
  out[lastStart + 2] = static_cast<char>(0x80 | (voiced & 0x3F));
  return true;
}

}  // namespace

std::string DecodeMorse(std::string_view morse, MorseAlphabet alphabet) {
  std::string out;
  out.reserve(morse.size());
  std::size_t p = 0;
  std::size_t lastToken = std::string::npos;  // where the last decoded character starts in out
  while (p < morse.size()) {
    const char b = morse[p];
    if (b == '.' || b == '-') {
      std::size_t end = p;
      while (end < morse.size() && !EndsToken(morse[end])) ++end;
      const std::string_view token = morse.substr(p, end - p);
      const int row = alphabet == MorseAlphabet::Latin ? RowForToken(token) : -1;
      if (row >= 0) {
        lastToken = out.size();
        out += MorseCharForRow(row);
      } else if (const std::string_view text = MorseTextForPattern(token, alphabet); !text.empty()) {
        if (alphabet != MorseAlphabet::Wabun || !JoinVoicingMark(out, lastToken, text)) {
          lastToken = out.size();
          out += text;
        }
      } else {
        lastToken = std::string::npos;
        out += token;
      }
      // Skip the ending byte too: the separator is consumed, never copied.
      p = end + 1;
    } else {
      if (b != '\0') out += b;
      lastToken = std::string::npos;
      ++p;
    }
  }
  return out;
}

}  // namespace corvane
