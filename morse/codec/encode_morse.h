// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <string>
#include <string_view>

#include "morse/codec/morse_alphabet.h"

namespace corvane {

// Plain text (UTF-8) to Morse text: a character with a pattern, in any of
// the alphabets and in either case, becomes its pattern and one space; a
// procedural sign in angle brackets ("<SK>") likewise; a space becomes one
// more space; a zero byte is dropped; any other byte is copied with no space.
// Takes text of any length; the result grows as needed.
std::string EncodeMorse(std::string_view plain);

}  // namespace corvane
