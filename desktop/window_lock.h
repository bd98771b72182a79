// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The lock file beside a window's copy, held (flock) for the window's life,
// so that a start tells the files of windows still running from those of
// windows gone. Taking and testing are one step each: a lock file is only
// ever removed by whoever holds it, and holding counts only while the file
// held is still the one under its name, so a start that finds a lock free
// has it, and a window whose new lock file was removed before it held it
// makes another.

#include <string>

namespace corvane {

class KeepFolder;

class WindowLock {
 public:
  WindowLock() = default;
  ~WindowLock() { Release(); }
  WindowLock(const WindowLock&) = delete;
  WindowLock& operator=(const WindowLock&) = delete;

  // This window's own, made and held; false (errno) when it cannot be.
  bool Take(const KeepFolder& folder, const std::string& name);

  enum class Owner { Running, Gone };
  // Another window's. Gone: that window is not running, and the lock is
  // held here until Remove or Release, unless it has no lock file and none
  // was made. make gives a window gone without one a lock file for the
  // while, so that of two starts only one works on its files.
  Owner HoldIfGone(const KeepFolder& folder, const std::string& name, bool make);

  bool Held() const { return fd_ >= 0; }
  // Removes the lock file, then lets it go.
  void Remove();
  void Release();

 private:
  const KeepFolder* folder_ = nullptr;
  std::string name_;
  int fd_ = -1;
};

}  // namespace corvane
