// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// Plain text to Morse text, byte by byte: a letter (either case), digit,
// '.' or ',' becomes its pattern and one space; a space becomes one more
// space; a zero byte is dropped; any other byte is copied with no space.
// Takes text of any length; the result grows as needed.
std::string EncodeMorse(std::string_view plain);

}  // namespace corvane
