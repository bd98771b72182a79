// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "output.h"

#include "files/non_regular_file.h"
#include "removal_on_signal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace telecode {

Output::~Output() {
  if (stream_) ::close(fd_);
  if (!temp_.empty()) {
    ::close(fd_);
    RemoveTemp();
  }
}

void Output::RemoveTemp() {
  const QuitSignalsHeld held;
  ::unlink(temp_.c_str());
  RemoveOnQuitSignal(nullptr);
  temp_.clear();
}

bool Output::Fail(const std::string& what) {
  error_ = what + ": " + std::strerror(errno);
  return false;
}

bool Output::Open(const std::string& path) {
  if (path.empty()) return true;
  // A device or a pipe is written as it stands (waiting for a pipe's reader,
  // as a shell's redirection does); a rename would replace it.
  const corvane::NonRegularTarget stream = corvane::OpenNonRegular(path, corvane::PipeReader::Wait);
  if (stream.nonRegular) {
    path_ = path;
    if (stream.error != 0) {
      errno = stream.error;
      return Fail("cannot write " + path);
    }
    fd_ = stream.fd;
    stream_ = true;
    blockDevice_ = stream.blockDevice;
    return true;
  }
  // Through symbolic links, so that a link stays a link.
  path_ = corvane::FollowLinks(path);
  const std::size_t slash = path_.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  std::string pattern = dir + "." + base + ".telecode-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  {
    // Made and named for the signal handler at once, so that an interrupt
    // never leaves it behind.
    const QuitSignalsHeld held;
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Fail("cannot write " + path);
    fd_ = fd;
    temp_ = name.data();
    RemoveOnQuitSignal(temp_.c_str());
  }
  // The mode a new file would get, or the one the file being replaced has.
  struct stat existing;
  mode_t mode;
  if (::stat(path_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    mode = existing.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd_, mode) != 0) return Fail("cannot write " + path);
  return true;
}

bool Output::Write(std::string_view bytes) {
  if (holding_) {
    if (held_.size() + bytes.size() <= kHold) {
      held_.Append(bytes);
      return true;
    }
    holding_ = false;
    // The held bytes came first, so they go out before the new ones.
    if (!WriteNow(held_.View())) return false;
    held_ = corvane::ByteBuffer();
  }
  return WriteNow(bytes);
}

bool Output::WriteNow(std::string_view bytes) {
  if (stream_) {
    if (const int err = corvane::WriteStream(fd_, bytes)) {
      errno = err;
      return Fail("cannot write " + path_);
    }
    return true;
  }
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(path_.empty() ? std::string("cannot write standard output") : "cannot write " + path_);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool Output::Commit() {
  if (holding_) {
    holding_ = false;
    if (!WriteNow(held_.View())) return false;
  }
  if (stream_) {
    stream_ = false;
    const int fd = fd_;
    fd_ = -1;
    if (const int err = corvane::CloseStream(fd, blockDevice_)) {
      errno = err;
      return Fail("cannot write " + path_);
    }
    return true;
  }
  if (temp_.empty()) return true;
  const std::string what = "cannot write " + path_;
  const int fd = fd_;
  fd_ = -1;
  if (::fsync(fd) != 0) {
    const int saved = errno;
    ::close(fd);
    RemoveTemp();
    errno = saved;
    return Fail(what);
  }
  if (::close(fd) != 0) {
    const int saved = errno;
    RemoveTemp();
    errno = saved;
    return Fail(what);
  }
  // Renamed and forgotten at once, so that a signal never removes a name
  // the file no longer has.
  const QuitSignalsHeld held;
  if (::rename(temp_.c_str(), path_.c_str()) != 0) {
    const int saved = errno;
    RemoveTemp();
    errno = saved;
    return Fail(what);
  }
  RemoveOnQuitSignal(nullptr);
  temp_.clear();
  return true;
}

}  // namespace telecode
