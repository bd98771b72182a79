// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "desktop/window_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "desktop/keep_folder.h"

namespace corvane {
namespace {

// A start holds another window's lock only for as long as it looks at that
// window's files: a few milliseconds at most.
constexpr int kTries = 1000;
constexpr auto kPause = std::chrono::microseconds(500);

}  // namespace

bool WindowLock::Take(const KeepFolder& folder, const std::string& name) {
  Release();
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int fd = folder.OpenFile(name, O_RDONLY | O_CREAT, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      // A start is testing whether this window runs; it lets go at once.
      if (error != EWOULDBLOCK) {
        errno = error;
        return false;
      }
      std::this_thread::sleep_for(kPause);
      continue;
    }
    if (folder.Is(fd, name)) {
      folder_ = &folder;
      name_ = name;
      fd_ = fd;
      return true;
    }
    // Removed as a lock of a window gone before it was held: anew.
    ::close(fd);
  }
  errno = EWOULDBLOCK;
  return false;
}

WindowLock::Owner WindowLock::HoldIfGone(const KeepFolder& folder, const std::string& name, bool make) {
  Release();
  for (int attempt = 0; attempt < kTries; ++attempt) {
    int fd = folder.OpenFile(name, O_RDONLY | (make ? O_CREAT : 0), 0600);
    // Where none can be made (a read-only or full disk), one that is there.
    if (fd < 0 && make && errno != ENOENT) fd = folder.OpenFile(name, O_RDONLY);
    if (fd < 0) return errno == ENOENT ? Owner::Gone : Owner::Running;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // Its window runs, or another start works on its files.
      ::close(fd);
      return Owner::Running;
    }
    if (folder.Is(fd, name)) {
      folder_ = &folder;
      name_ = name;
      fd_ = fd;
      return Owner::Gone;
    }
    // Removed or made anew since it was opened: look again.
    ::close(fd);
  }
  return Owner::Running;
}

void WindowLock::Remove() {
  if (fd_ < 0) return;
  folder_->Remove(name_);
  Release();
}

void WindowLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace corvane
