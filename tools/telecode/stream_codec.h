// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Conversion between telecode's streams and the text the translation core
// works on: code page 936 bytes with CR LF line breaks, as the panes of
// brannic hold them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "options.h"

namespace telecode {

struct InputError {
  std::size_t offset;  // byte offset in the input stream
  std::string what;    // completes "input ... at byte N"
};

// UTF-8: validated, a leading byte order mark skipped, converted to code
// page 936 and every LF not already after a CR made CR LF. Fails at the
// first invalid byte or the first character code page 936 cannot hold.
// GBK: checked for well-formed code page 936 and passed through unchanged.
std::variant<std::string, InputError> StreamToText(std::string_view input, Charset charset);

// The reverse of StreamToText: for UTF-8, code page 936 to UTF-8 with CR LF
// made LF; for GBK, unchanged.
std::string TextToStream(std::string_view text, Charset charset);

// Offset of the first byte that does not belong to a well-formed UTF-8
// sequence (overlong forms, surrogates and values above U+10FFFF included),
// or none.
std::optional<std::size_t> FindInvalidUtf8(std::string_view bytes);

// Offset of the first byte that does not belong to a well-formed code page
// 936 character, or none: 0xFF, a lead byte (0x81-0xFE) at the end, or a
// lead byte followed by a byte outside 0x40-0x7E and 0x80-0xFE.
std::optional<std::size_t> FindInvalidGbk(std::string_view bytes);

}  // namespace telecode
