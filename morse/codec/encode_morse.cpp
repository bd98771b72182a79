// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/codec/encode_morse.h"

#include <cstring>

#include "morse/codec/morse_table.h"
#include "morse/codec/utf8_char.h"

namespace corvane {
namespace {

void AppendPattern(std::string& out, std::string_view pattern) {
  out += pattern;
  out += ' ';
}

// A sign written as "<AR>": its pattern and the bytes it took, or 0.
std::size_t TakeSign(std::string_view rest, std::string& out) {
  const std::size_t close = rest.substr(0, 5).find('>');
  if (close == std::string_view::npos || close < 3) return 0;
  const std::string_view pattern = MorsePatternForSign(rest.substr(1, close - 1));
  if (pattern.empty()) return 0;
  AppendPattern(out, pattern);
  return close + 1;
}

// A character beyond ASCII: its patterns and the bytes it took, or 0.
std::size_t TakeCharacter(std::string_view rest, std::string& out) {
  const Utf8Char c = ReadUtf8Char(rest);
  if (c.length == 0) return 0;
  char32_t parts[2];
  const int count = WabunParts(c.code, parts);
  std::string_view patterns[2];
  for (int i = 0; i < count; ++i) {
    patterns[i] = MorsePatternForCodePoint(parts[i]);
    if (patterns[i].empty()) return 0;
  }
  if (count > 0) {
    for (int i = 0; i < count; ++i) AppendPattern(out, patterns[i]);
    return c.length;
  }
  const std::string_view pattern = MorsePatternForCodePoint(c.code);
  if (pattern.empty()) return 0;
  AppendPattern(out, pattern);
  return c.length;
}

}  // namespace

std::string EncodeMorse(std::string_view plain) {
  std::string out;
  // The longest pieces for one byte ('?', '.' and the like) take 7 bytes.
  out.reserve(plain.size() * 7);
  std::size_t p = 0;
  while (p < plain.size()) {
    auto c = static_cast<unsigned char>(plain[p]);
    if (c >= 0x80) {
      if (const std::size_t taken = TakeCharacter(plain.substr(p), out)) {
        p += taken;
        continue;
      }
    } else if (c == '<') {
      if (const std::size_t taken = TakeSign(plain.substr(p), out)) {
        p += taken;
        continue;
      }
    }
    ++p;
    // Fold in our own copy of the byte only: the caller's text keeps its case.
    if (c >= 'A' && c <= 'Z') c += 0x20;
    if (c == 0) continue;
    const int row = MorseRowForChar(c);
    if (row == kMorseSpaceRow) {
      out += ' ';
    } else if (row >= 0) {
      AppendPattern(out, std::string_view(MorseTable[row], std::strlen(MorseTable[row])));
    } else if (const std::string_view pattern = c < 0x80 ? MorsePatternForCodePoint(c) : std::string_view();
               !pattern.empty()) {
      AppendPattern(out, pattern);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace corvane
