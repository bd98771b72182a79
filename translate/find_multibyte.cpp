// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "find_multibyte.h"

#include <algorithm>
#include <cstring>

namespace corvane {

std::optional<std::size_t> FindMultibyte(std::string_view text, std::string_view pattern) {
  if (text.empty() || pattern.size() > text.size()) return std::nullopt;
  const std::size_t limit = text.size() - pattern.size();
  std::size_t c = 0;
  while (c <= limit) {
    if (std::memcmp(text.data() + c, pattern.data(), pattern.size()) == 0) return c;
    c += IsLeadByte(static_cast<unsigned char>(text[c])) ? 2 : 1;
  }
  return std::nullopt;
}

std::string_view Mid(std::string_view s, long long pos, long long count) {
  if (pos < 0) pos = 0;
  if (count < 0) count = 0;
  const auto size = static_cast<long long>(s.size());
  // Past the end: an empty piece that still points into the string.
  if (pos >= size) return s.substr(s.size());
  return s.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(std::min(count, size - pos)));
}

std::string_view Left(std::string_view s, long long n) { return Mid(s, 0, n); }

}  // namespace corvane
