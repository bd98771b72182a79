// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// --charset auto: the input's charset told as brannic tells a file's, by
// its byte order mark, then UTF-8, then the legacy Chinese encoding whose
// reading gives more of the books' characters (encoding/legacy_detect.h).

#include <optional>
#include <string>
#include <string_view>

#include "options.h"

namespace telecode {

// The charset of bytes: UTF-8 for ASCII alone (which it is, and what
// decoding then writes), none for UTF-16 big-endian, which telecode does
// not read.
std::optional<Charset> GuessCharset(std::string_view bytes);

struct GuessedInput {
  int fd = -1;             // the input to read from its current offset; -1 on failure
  bool temporary = false;  // fd is a copy of the input, to be closed after the run
  Charset charset = Charset::Utf8;
  std::string error;  // on failure
};

// Tells the charset of the input `in` from a sample: the first part that
// is not all ASCII, some megabytes, cut at line breaks. A regular file is
// sampled where it stands, at no cost to the run; other input is first
// copied into a temporary file, which is then read in its place.
GuessedInput GuessInput(int in, const std::string& inName);

}  // namespace telecode
