// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "desktop/keep_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace corvane {

// Resolves the folder's path once, in Open, and from then on works through the descriptor fd_,
// which the later methods share as their base for relative names. Open has to succeed first: until
// it does, fd_ is -1, List comes back empty and the two open calls fail with EBADF. Methods that
// report failure by false or -1 leave the cause in errno for the caller to read at once. A new
// file goes from OpenUnnamed through Link to a temporary name, then by Rename onto its final one.
KeepFolder::~KeepFolder() {
  if (fd_ >= 0) ::close(fd_);
}

KeepFolder::Problem KeepFolder::Open(const QString& path) {
  // A second Open drops the earlier folder before anything can fail, so a problem leaves the
  // object closed, not on the old folder.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_ = path;
  const QFileInfo info(path);
  const QString parentPath = info.path();
  const QByteArray name = QFile::encodeName(info.fileName());
  QDir().mkpath(parentPath);
  const int parent = ::open(QFile::encodeName(parentPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0) {
    error_ = errno;
    return Problem::CannotOpen;
  }
  // Tried without looking first; EEXIST is the ordinary case. Making and opening both go through
  // parent, so they act in the same directory even if its path changes in between.
  const bool made = ::mkdirat(parent, name.constData(), 0700) == 0;
  const int madeError = errno;
  const int fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  error_ = errno;
  ::close(parent);
  if (fd < 0) {
    // A link, or a file where the folder should be.
    if (error_ == ELOOP || error_ == ENOTDIR) return Problem::NotAFolder;
    // When the folder could not be made, the open fails with a mere ENOENT; the error of mkdirat,
    // say EACCES, tells the real cause.
    if (!made && madeError != EEXIST) error_ = madeError;
    return Problem::CannotOpen;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error_ = errno;
    ::close(fd);
    return Problem::CannotOpen;
  }
  if (st.st_uid != ::geteuid()) {
    owner_ = st.st_uid;
    ::close(fd);
    return Problem::NotOwned;
  }
  // On the opened folder: a path could have been swapped for a link since.
  if ((st.st_mode & 07777) != 0700) ::fchmod(fd, 0700);
  fd_ = fd;
  // The errno stored after openat may be a stale one even on success.
  error_ = 0;
  return Problem::None;
}

std::vector<KeepFolder::Entry> KeepFolder::List(std::string_view prefix, std::string_view suffix) const {
  std::vector<Entry> entries;
  if (fd_ < 0) return entries;
  // A fresh open has a read position of its own, which dup would share with fd_, and closedir can
  // close it without closing the folder.
  const int copy = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (copy < 0) return entries;
  DIR* dir = ::fdopendir(copy);
  if (dir == nullptr) {
    ::close(copy);
    return entries;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    // The length test keeps prefix and suffix from overlapping: with "a-" and "-b", the name "a-b"
    // has 3 characters, fewer than 4, and is skipped.
    if (name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) continue;
    struct stat st {};
    // Also skips a file removed since readdir named it.
    if (::fstatat(fd_, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    entries.push_back({std::string(name), st.st_mtim});
  }
  ::closedir(dir);
  // Equal times fall back to the name, so the order does not depend on how the directory lists its
  // files.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.modified.tv_sec != b.modified.tv_sec) return a.modified.tv_sec > b.modified.tv_sec;
    if (a.modified.tv_nsec != b.modified.tv_nsec) return a.modified.tv_nsec > b.modified.tv_nsec;
    return a.name < b.name;
  });
  return entries;
}

int KeepFolder::OpenFile(const std::string& name, int flags, mode_t mode) const {
  if (fd_ < 0) {
    errno = EBADF;
    return -1;
  }
  return ::openat(fd_, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}

int KeepFolder::OpenUnnamed() const {
  if (fd_ < 0) {
    errno = EBADF;
    return -1;
  }
  return ::openat(fd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

bool KeepFolder::Link(int fd, const std::string& name) const {
  // Without the capability that AT_EMPTY_PATH needs, through /proc.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  // Fails with EEXIST when name is taken, unlike Rename, so the caller clears the name first.
  return ::linkat(AT_FDCWD, self.c_str(), fd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool KeepFolder::Rename(const std::string& from, const std::string& to) const {
  // Replaces an existing file at to in one step: a reader finds the old file or the new one, not a
  // gap.
  return ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0;
}

bool KeepFolder::Remove(const std::string& name) const {
  return ::unlinkat(fd_, name.c_str(), 0) == 0 || errno == ENOENT;
}

bool KeepFolder::Exists(const std::string& name) const {
  struct stat st {};
  // A link counts as existing even when its target is gone.
  return ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool KeepFolder::Is(int fd, const std::string& name) const {
  struct stat held {};
  struct stat named {};
  // Device and inode together identify a file, so this turns false once name is removed or
  // replaced, though fd stays open.
  return ::fstat(fd, &held) == 0 && ::fstatat(fd_, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

QString KeepFolder::PathOf(const std::string& name) const {
  return path_ + QLatin1Char('/') + QFile::decodeName(QByteArray::fromStdString(name));
}

}  // namespace corvane
