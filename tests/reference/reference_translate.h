// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Reference translation: every rule written out step by step, with no index
// and no shortcut. Each lookup walks the table from its first byte and each
// separator search rescans the rest, so it is slow on purpose; its only job
// is to be obviously right.
//
// The table is passed as its bytes (already cut at the first zero byte, see
// TableContent).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::reference {

// The bytes of a table file up to, not including, its first zero byte.
std::string TableContent(std::string_view fileBytes);

bool IsLeadByte(unsigned char b);

// Position of the first match of pattern that starts at a character start
// of text, walking character by character from the first byte.
std::optional<std::size_t> FindMultibyte(std::string_view text, std::string_view pattern);

// Pieces cut by the clamping rule: negative positions count as 0 with the
// count unchanged, negative counts as 0, nothing past the end.
std::string Mid(std::string_view s, long long pos, long long count);
std::string Left(std::string_view s, long long n);

// The four bytes after the unit's first occurrence (fewer at the table's end).
std::optional<std::string> CodeForChar(std::string_view table, std::string_view unit);
// code: four bytes. The two bytes before the code's first occurrence, or for
// values from 9701 the text after the LF in the ten-byte window before it.
std::optional<std::string> TextForCode(std::string_view table, std::string_view code);

// The 47 two-byte marks, each followed by its one-byte replacement.
extern const std::string PunctuationMap;
char FoldPunctuation(std::string_view unit);

std::string TextToCodes(std::string_view table, std::string_view text);
std::string CodesToText(std::string_view table, std::string_view text);

}  // namespace corvane::reference
