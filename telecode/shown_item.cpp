// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "shown_item.h"

#include <cstdio>

#include "encoding/text_format.h"

namespace telecode {

namespace {

constexpr std::size_t kShownCharacters = 40;

bool IsDigit(unsigned char b) { return b >= 0x30 && b <= 0x39; }
bool IsLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// Bytes of the character at the start of bytes in a double-byte encoding;
// 0 when none starts there. Trail bytes are never control characters.
std::size_t LegacyLength(std::string_view bytes) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (b(0) < 0x80) return 1;
  if (!IsLead(b(0)) || bytes.size() < 2) return 0;
  if (IsDigit(b(1))) return bytes.size() >= 4 && IsLead(b(2)) && IsDigit(b(3)) ? 4 : 0;
  return b(1) >= 0x40 && b(1) != 0x7F && b(1) != 0xFF ? 2 : 0;
}

bool IsControl(std::string_view character) {
  const auto b = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return b < 0x20 || b == 0x7F;
  // U+0080 to U+009F in UTF-8 (a terminal may take U+009B as an escape).
  return character.size() == 2 && b == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

void Escape(std::string_view bytes, std::string& out) {
  for (const char c : bytes) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
    out += hex;
  }
}

}  // namespace

std::string ShownItem(std::string_view item, bool utf8) {
  std::string shown;
  std::size_t characters = 0;
  while (!item.empty()) {
    if (characters == kShownCharacters) {
      shown += "...";
      break;
    }
    const std::size_t n = utf8 ? corvane::Utf8SequenceLength(item) : LegacyLength(item);
    const std::string_view character = item.substr(0, n == 0 ? 1 : n);
    if (n == 0 || IsControl(character)) {
      Escape(character, shown);
    } else {
      shown += character;
    }
    item.remove_prefix(character.size());
    ++characters;
  }
  return shown;
}

}  // namespace telecode
