// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/cli/stderr_capture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace corvane {

StderrCapture::StderrCapture() {
  // Where either cannot be had, the messages are seen, which loses nothing.
  capture_ = ::memfd_create("corvane-stderr", MFD_CLOEXEC);
  saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (capture_ < 0 || saved_ < 0) {
    if (capture_ >= 0) ::close(capture_);
    if (saved_ >= 0) ::close(saved_);
    capture_ = saved_ = -1;
  }
}

StderrCapture::~StderrCapture() {
  if (capture_ >= 0) ::close(capture_);
  if (saved_ >= 0) ::close(saved_);
}

StderrCapture::Quiet::Quiet(StderrCapture& capture) : capture_(capture) { capture_.Divert(); }

StderrCapture::Quiet::~Quiet() { capture_.Restore(); }

void StderrCapture::Divert() {
  if (capture_ < 0) return;
  std::fflush(stderr);
  ::dup2(capture_, STDERR_FILENO);
}

void StderrCapture::Restore() {
  if (capture_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  char buffer[4096];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(capture_, buffer, sizeof buffer, at);
    if (n <= 0) break;
    lines_ += static_cast<std::size_t>(std::count(buffer, buffer + n, '\n'));
    at += n;
  }
  // Descriptor 2 shared the file's offset: both start again at 0.
  if (::ftruncate(capture_, 0) == 0) ::lseek(capture_, 0, SEEK_SET);
}

}  // namespace corvane
