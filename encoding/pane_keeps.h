// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Which characters a pane holds as themselves: what the built-in tables of
// the other encodings keep, and what a decoded file may hold unescaped.

#include "encoding/code_page_936.h"

namespace corvane {

// True when a text document holds c as the same character and no line break.
constexpr bool PaneKeeps(char32_t c) {
  return c != 0 && c != U'\r' && c != U'\n' && c != 0x2028 && c != 0x2029 && c != 0xFDD0 && c != 0xFDD1 &&
         !IsByteEscape(c) && !(c >= 0xD800 && c <= 0xDFFF);
}

}  // namespace corvane
