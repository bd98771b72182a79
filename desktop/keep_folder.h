// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The folder of the recovery copies, opened once and never through a link,
// and only when it is the user's own; every file in it is then made, read,
// renamed and removed relative to that opened folder, without following
// links, so that nothing planted on a path can send a write elsewhere.

#include <QString>

#include <sys/types.h>

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class KeepFolder {
 public:
  enum class Problem { None, CannotOpen, NotAFolder, NotOwned };

  KeepFolder() = default;
  ~KeepFolder();
  KeepFolder(const KeepFolder&) = delete;
  KeepFolder& operator=(const KeepFolder&) = delete;

  // Opens path, making it (0700) when missing; its parent is taken as it
  // is, the user's own tree. A folder of the user's with a wider mode is
  // made 0700. On a problem the folder stays closed and Error() says why.
  Problem Open(const QString& path);
  bool IsOpen() const { return fd_ >= 0; }
  const QString& Path() const { return path_; }
  int Error() const { return error_; }
  uid_t Owner() const { return owner_; }  // of a folder not the user's

  struct Entry {
    std::string name;
    timespec modified{};
  };
  // The regular files whose names start with prefix and end with suffix,
  // the newest first.
  std::vector<Entry> List(std::string_view prefix, std::string_view suffix) const;

  // openat without following a link; the descriptor is closed on exec.
  int OpenFile(const std::string& name, int flags, mode_t mode = 0600) const;
  // An unnamed file in the folder, for Link once it is written; -1 (errno)
  // where the file system has none.
  int OpenUnnamed() const;
  bool Link(int fd, const std::string& name) const;
  bool Rename(const std::string& from, const std::string& to) const;
  // True when it is gone, also when it was not there.
  bool Remove(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // True while fd is the file named name.
  bool Is(int fd, const std::string& name) const;
  QString PathOf(const std::string& name) const;

 private:
  int fd_ = -1;
  QString path_;
  int error_ = 0;
  uid_t owner_ = 0;
};

}  // namespace corvane
