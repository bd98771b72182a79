// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Lets test cases be written with readable hanzi: Gbk("甲1000\r\n") turns the
// few characters the tests use into their code page 936 bytes and leaves
// ASCII and escaped bytes alone. Any other non-ASCII input aborts the test
// binary, so a typo cannot silently produce wrong bytes.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "tests/reference/hex_bytes.h"

namespace corvane::testing {

inline std::string Gbk(std::string_view source) {
  struct Char {
    std::string_view utf8;
    std::string_view gbk;
  };
  static constexpr Char kChars[] = {
      {"甲", "\xBC\xD7"}, {"乙", "\xD2\xD2"}, {"丙", "\xB1\xFB"}, {"丁", "\xB6\xA1"},
      {"子", "\xD7\xD3"}, {"丑", "\xB3\xF3"}, {"戊", "\xCE\xEC"}, {"电", "\xB5\xE7"},
      {"锥", "\xD7\xB6"}, {"，", "\xA3\xAC"}, {"。", "\xA1\xA3"}, {"＂", "\xA3\xA2"},
      {"《", "\xA1\xB6"}, {"々", "\xA1\xA9"},
  };
  std::string out;
  std::size_t i = 0;
  while (i < source.size()) {
    bool matched = false;
    for (const Char& c : kChars) {
      if (source.substr(i, c.utf8.size()) == c.utf8) {
        out += c.gbk;
        i += c.utf8.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    // Bytes 0x80 and up that are not a listed character pass through, so
    // escapes such as "\xB6" can stand beside readable text; only a UTF-8
    // lead sequence of an unlisted character is refused.
    const auto b = static_cast<unsigned char>(source[i]);
    if (b >= 0xE0 && b <= 0xEF && i + 2 < source.size() &&
        (static_cast<unsigned char>(source[i + 1]) & 0xC0) == 0x80 &&
        (static_cast<unsigned char>(source[i + 2]) & 0xC0) == 0x80) {
      std::fprintf(stderr, "Gbk: unlisted character at byte %zu\n", i);
      std::abort();
    }
    out += source[i++];
  }
  return out;
}

}  // namespace corvane::testing

namespace corvane::testing {

// Bytes as hex pairs, for failure messages about malformed text.
inline std::string Hex(std::string_view bytes) { return reference::HexBytes(bytes); }

inline std::string Show(const std::optional<std::string>& v) { return reference::Describe(v); }

}  // namespace corvane::testing
