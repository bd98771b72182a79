// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/stderr_capture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace corvane {

StderrCapture::StderrCapture() {
  std::fflush(stderr);
  capture_ = ::memfd_create("corvane-stderr", MFD_CLOEXEC);
  if (capture_ < 0) return;  // then the messages are seen, which loses nothing
  saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (saved_ < 0 || ::dup2(capture_, STDERR_FILENO) < 0) {
    if (saved_ >= 0) ::close(saved_);
    ::close(capture_);
    saved_ = capture_ = -1;
  }
}

StderrCapture::~StderrCapture() { Restore(); }

std::size_t StderrCapture::Lines() {
  if (capture_ < 0) return lines_;
  std::fflush(stderr);
  char buffer[4096];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(capture_, buffer, sizeof buffer, at);
    if (n <= 0) break;
    lines_ += static_cast<std::size_t>(std::count(buffer, buffer + n, '\n'));
    at += n;
  }
  // Descriptor 2 shares the file and its offset: both start again at 0.
  if (::ftruncate(capture_, 0) == 0) ::lseek(capture_, 0, SEEK_SET);
  return lines_;
}

void StderrCapture::Restore() {
  if (capture_ < 0) return;
  Lines();
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
  ::close(capture_);
  saved_ = capture_ = -1;
}

}  // namespace corvane
