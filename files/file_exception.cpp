// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "files/file_exception.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <array>
#include <cerrno>

namespace corvane {

namespace {

// Indexed by cause - 1; translated where they are shown.
constexpr std::array<const char*, 14> kTexts = {
    QT_TRANSLATE_NOOP("corvane::FileException", "在对 %1 进行访问时发生了一个不明错误。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "没有找到 %1。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "%1 中包含无效的路径。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "无法打开 %1 因为太多文件已被打开。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "对 %1 的存取被拒绝。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "一个无效的文件柄与 %1 相关联。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "无法删除 %1 因为它是当前目录。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "该目录已满，无法创建 %1。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "对 %1 进行查找失败。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "在存取 %1 时一个硬件输入/输出错误被报告。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "在存取 %1 时发生共享违例。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "在存取 %1 时发生锁违例。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "在存取 %1 时磁盘已满。"),
    QT_TRANSLATE_NOOP("corvane::FileException", "试图越过其尾端对 %1 进行读写。"),
};

// ENOENT means a missing directory when the path's parent is not there.
bool ParentMissing(const QString& path) {
  // For a bare name path() gives ".", so the working folder is the one looked at.
  const QString parent = QFileInfo(path).path();
  struct stat st {};
  // A parent that exists but is not a folder counts as missing too, as does one that stat cannot
  // reach.
  return ::stat(QFile::encodeName(parent).constData(), &st) != 0 || !S_ISDIR(st.st_mode);
}

}  // namespace

FileException::FileException(FileCause cause, int systemError, QString fileName)
    : cause_(cause), systemError_(systemError), fileName_(std::move(fileName)) {
  // what() is noexcept and hands out a pointer, so its text is built once here and kept in the
  // object.
  what_ = ErrorMessage().toStdString();
}

FileCause FileException::CauseForErrno(int systemError, const QString& pathForEnoent) {
  switch (systemError) {
    case ENOENT:
      // With "docs/a.txt" and no docs folder the cause is 3; with the folder there it is 2. An
      // empty path skips the look at the disk and gives 2.
      return !pathForEnoent.isEmpty() && ParentMissing(pathForEnoent) ? FileCause::BadPath
                                                                       : FileCause::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return FileCause::BadPath;
    case EMFILE:
    case ENFILE:
      return FileCause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileCause::AccessDenied;
    case EBADF:
      return FileCause::InvalidFile;
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:  // a lock held by another process
      return FileCause::SharingViolation;
    case EIO:
      return FileCause::HardIO;
    case ENOSPC:
    case EDQUOT:
      return FileCause::DiskFull;
    default:
      // An errno with no case of its own still shows a message, the first of kTexts; SystemError()
      // keeps the number.
      return FileCause::Generic;
  }
}

FileException FileException::FromErrno(int systemError, const QString& fileName) {
  // The name serves twice: to look for the parent folder on ENOENT, and as the name shown in the
  // text.
  return FileException(CauseForErrno(systemError, fileName), systemError, fileName);
}

FileException FileException::NotRegularFile(const QString& fileName, unsigned mode) {
  // No system call failed here, so the system error is 0.
  FileException error(FileCause::Generic, 0, fileName);
  if (S_ISFIFO(mode)) {
    error.text_ = QT_TRANSLATE_NOOP("corvane::FileException", "%1 是命名管道，不是普通文件，没有读取。");
  } else if (S_ISSOCK(mode)) {
    error.text_ = QT_TRANSLATE_NOOP("corvane::FileException", "%1 是套接字，不是普通文件，没有读取。");
  } else {
    error.text_ = QT_TRANSLATE_NOOP("corvane::FileException", "%1 是设备，不是普通文件，没有读取。");
  }
  // The constructor filled what_ before text_ was set, with the generic text; without this line
  // what() and ErrorMessage() would differ.
  error.what_ = error.ErrorMessage().toStdString();
  return error;
}

QString FileException::ErrorMessage() const {
  // Causes count from 1 and the array from 0: DiskFull, 13, reads kTexts[12]. A number outside 1
  // to 14 falls back to the first text, and text_ goes before either.
  const int index = static_cast<int>(cause_) - 1;
  const char* text = text_ != nullptr                                         ? text_
                     : index >= 0 && index < static_cast<int>(kTexts.size()) ? kTexts[index]
                                                                             : kTexts[0];
  const QString name = fileName_.isEmpty() ? QCoreApplication::translate("corvane::FileException", "一未命名文件")
                                           : fileName_;
  // The name is put in after the translation, since the untranslated text with its %1 is the key
  // that is looked up.
  return QCoreApplication::translate("corvane::FileException", text).arg(name);
}

}  // namespace corvane
