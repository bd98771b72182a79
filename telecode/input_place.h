// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Where in the input a fault stands, as a person finds it in an editor: the
// line and the column (in characters of the input's charset) beside the
// byte. The input is read again from where the run began only when a
// message asks, so the runs that go well pay nothing for it.

#include <cstdint>
#include <optional>
#include <string>

#include "edge/text_format.h"

namespace telecode {

class InputPlace {
 public:
  // fd: the input, at the offset the run starts from. Only a regular file
  // can be read again; for other input the places give the byte alone.
  // encoding: how the input's bytes make characters.
  InputPlace(int fd, corvane::TextEncoding encoding);

  // " at line L, column C (byte N)", or " at byte N".
  std::string At(std::uint64_t offset) const;
  // The same for an offset into the input made UTF-8 (another charset):
  // " at line L, column C (byte N of its UTF-8 form)".
  std::string AtUtf8Form(std::uint64_t offset) const;

 private:
  struct LineColumn {
    std::uint64_t line = 1;
    std::uint64_t column = 1;
  };
  std::optional<LineColumn> Find(std::uint64_t offset, bool utf8Form) const;

  int fd_;
  corvane::TextEncoding encoding_;
  std::int64_t start_ = -1;  // -1: the input cannot be read again
};

}  // namespace telecode
