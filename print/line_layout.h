// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Byte-level line handling for the print worker: line ends and breaking a
// line that is too wide. Text is code page 936, read character by
// character: a lead byte (0x81 to 0xFE) and the byte after it are one
// character, so a CR or LF byte behind a lead byte is never a line end.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Length in bytes of the character that starts at pos (1 or 2; 1 for a lead
// byte that ends the text).
std::size_t CharLength(std::string_view text, std::size_t pos);

// The line without its CR and LF characters.
std::string StripLineBreaks(std::string_view line);

// Cuts line at character boundaries into pieces, each the longest run of
// whole characters that fits (at least one character, so the loop always
// ends). An empty line gives one empty piece. fits must be monotonic: a
// prefix of a piece that fits fits too.
std::vector<std::string> BreakLine(std::string_view line,
                                   const std::function<bool(std::string_view)>& fits);

}  // namespace corvane
