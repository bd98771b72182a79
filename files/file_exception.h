// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The error of a file operation: a cause from 1 to 14, the system's error
// code and the file name as the operation received it (empty when the
// failing step names no file). Every command shows its text in the same box.

#include <QString>

#include <exception>
#include <string>

namespace corvane {

enum class FileCause : int {
  Generic = 1,
  FileNotFound = 2,
  BadPath = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidFile = 6,
  RemoveCurrentDir = 7,
  DirectoryFull = 8,
  BadSeek = 9,
  HardIO = 10,
  SharingViolation = 11,
  LockViolation = 12,
  DiskFull = 13,
  EndOfFile = 14,
};

class FileException : public std::exception {
 public:
  FileException(FileCause cause, int systemError, QString fileName);

  // The cause that errno gives; pathForEnoent tells a missing file (2) from
  // a missing directory on its path (3). Empty: no path to look at.
  static FileCause CauseForErrno(int systemError, const QString& pathForEnoent = {});
  // The error for errno after an operation on fileName (empty: unnamed).
  static FileException FromErrno(int systemError, const QString& fileName);
  // A named pipe, a device or a socket offered where a file is read (st_mode
  // tells which): refused before it is opened, since opening one may wait
  // for a writer or act on the device. Its text says what it is.
  static FileException NotRegularFile(const QString& fileName, unsigned mode);

  FileCause Cause() const { return cause_; }
  int SystemError() const { return systemError_; }
  const QString& FileName() const { return fileName_; }

  // The text of the cause with the file name, or "一未命名文件", at %1.
  QString ErrorMessage() const;
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  FileCause cause_;
  int systemError_;
  QString fileName_;
  const char* text_ = nullptr;  // in place of the cause's own text
  std::string what_;
};

}  // namespace corvane
