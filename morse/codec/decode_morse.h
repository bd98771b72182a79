// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <string>
#include <string_view>

#include "morse/codec/morse_alphabet.h"

namespace corvane {

// Morse text to plain text (UTF-8). A token starts at '.' or '-' and runs to
// the next space, TAB, LF, VT, FF, CR, zero byte or the end; it becomes the
// character of the pattern it equals in the chosen alphabet (or a
// procedural sign in brackets, "<SK>"), or is copied whole when it equals
// none, and the byte that ended it is dropped. Other bytes are copied, zero
// bytes excepted. Takes text of any length.
std::string DecodeMorse(std::string_view morse, MorseAlphabet alphabet = MorseAlphabet::Latin);

}  // namespace corvane
