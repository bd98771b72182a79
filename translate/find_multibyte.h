// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Character-aware search and cutting over code page 936 byte strings.
// Every search of the translations goes through these, so a match never
// starts in the middle of a two-byte character.

#include <cstddef>
#include <optional>
#include <string_view>

namespace corvane {

// Lead bytes of code page 936: they begin a two-byte character.
constexpr bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// Position of the first match of pattern in text that starts at a character
// start, or none.
std::optional<std::size_t> FindMultibyte(std::string_view text, std::string_view pattern);

// The substring rule: the count bytes at pos, clamped to the string.
// A negative pos counts as 0 with the count unchanged; a negative count as 0.
std::string_view Mid(std::string_view s, long long pos, long long count);
// The first n bytes, or the whole string when n is at least its length.
std::string_view Left(std::string_view s, long long n);

}  // namespace corvane
