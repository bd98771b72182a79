// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "files/non_regular_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>

namespace corvane {

namespace {

bool IsNonRegular(mode_t mode) { return !S_ISREG(mode) && !S_ISDIR(mode); }

// Holds SIGPIPE back on this thread while a write runs, and swallows one the
// write raised, so that a pipe whose reader left is an error to report.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe, &old_);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;
  ~SigpipeHeld() {
    if (!wasPending_) {
      sigset_t pipe;
      sigemptyset(&pipe);
      sigaddset(&pipe, SIGPIPE);
      const timespec none{0, 0};
      while (sigtimedwait(&pipe, nullptr, &none) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }

 private:
  sigset_t old_;
  bool wasPending_ = false;
};

}  // namespace

NonRegularTarget OpenNonRegular(const std::string& path, PipeReader reader) {
  NonRegularTarget target;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !IsNonRegular(st.st_mode)) return target;
  target.nonRegular = true;
  const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (reader == PipeReader::DontWait ? O_NONBLOCK : 0);
  int fd;
  do {
    fd = ::open(path.c_str(), flags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    target.error = errno;
    return target;
  }
  // Replaced by a regular file meanwhile: the usual save takes it.
  if (::fstat(fd, &st) != 0 || !IsNonRegular(st.st_mode)) {
    ::close(fd);
    return NonRegularTarget{};
  }
  // Writes then wait for a slow reader instead of failing with EAGAIN.
  if (flags & O_NONBLOCK) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  target.fd = fd;
  target.blockDevice = S_ISBLK(st.st_mode);
  return target;
}

int WriteStream(int fd, std::string_view bytes) {
  SigpipeHeld held;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int CloseStream(int fd, bool blockDevice) {
  int err = 0;
  if (blockDevice && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
  return err;
}

std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0) return path;
    link.resize(static_cast<std::size_t>(n));
    if (link.empty() || link[0] != '/') {
      const std::size_t slash = path.rfind('/');
      if (slash != std::string::npos) link.insert(0, path, 0, slash + 1);
    }
    path = std::move(link);
  }
  return path;  // a loop of links: the open reports it
}

}  // namespace corvane
