// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Where telecode writes: standard output, or a file that appears only
// complete (written beside it and renamed over it), or a device or named
// pipe, written in place. The first megabyte is
// held back until more follows or the run ends, so a run on a small input
// that fails writes nothing at all.

#include <string>
#include <string_view>

#include "translate/byte_buffer.h"

namespace telecode {

class Output {
 public:
  Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  // Removes a file begun and not committed.
  ~Output();

  // Empty path: standard output. False with error() set when the file
  // beside the target cannot be made.
  bool Open(const std::string& path);
  // Writes all of bytes, however many calls the system needs.
  bool Write(std::string_view bytes);
  // Makes the output final: what is held written, a file flushed to disk
  // and renamed into place.
  bool Commit();

  // One line's worth: what failed and why.
  const std::string& error() const { return error_; }

 private:
  bool Fail(const std::string& what);
  bool WriteNow(std::string_view bytes);
  // Removes the file beside the target, which a signal then no longer does.
  void RemoveTemp();

  static constexpr std::size_t kHold = 1 << 20;

  int fd_ = 1;
  std::string path_;  // the target; empty for standard output
  std::string temp_;  // the file beside it while it is written
  std::string error_;
  corvane::ByteBuffer held_;
  bool holding_ = true;
  bool stream_ = false;  // a device or pipe, written in place
  bool blockDevice_ = false;
};

}  // namespace telecode
