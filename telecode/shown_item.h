// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// An item as a message on standard error shows it: its first 40
// characters, then "..." when there are more, with control characters and
// bytes that start no character written as \xNN. A line of megabytes stays
// one short line, and no escape sequence reaches the terminal.

#include <string>
#include <string_view>

namespace telecode {

// `utf8`: the item is UTF-8; otherwise bytes of a double-byte Chinese
// encoding (GBK, GB18030, Big5), shown in it as they stand.
std::string ShownItem(std::string_view item, bool utf8);

}  // namespace telecode
