// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Byte strings as hex pairs, for failure messages about malformed text.

#include <optional>
#include <string>
#include <string_view>

namespace corvane::reference {

inline std::string HexBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

// A lookup's result: none, a caught exception's note, or its bytes.
inline std::string Describe(const std::optional<std::string>& v) {
  if (!v) return "<none>";
  if (v->rfind("<threw", 0) == 0) return *v;
  return "[" + HexBytes(*v) + "]";
}

}  // namespace corvane::reference
