// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "files/file_exception.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>

namespace corvane {
namespace {

// Checks how an errno value becomes a FileCause and how a FileException words its message.
// ErrnoCase rows feed one parameterised test that passes the errno alone; the plain tests after it
// add a path, which can change the answer for ENOENT, and build exceptions to compare their text.
struct ErrnoCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  int error;
  FileCause cause;
};

class CauseForErrnoTest : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(CauseForErrnoTest, MapsToCause) {
  EXPECT_EQ(FileException::CauseForErrno(GetParam().error), GetParam().cause);
}

INSTANTIATE_TEST_SUITE_P(
    Errno, CauseForErrnoTest,
    ::testing::ValuesIn(std::vector<ErrnoCase>{
        {"ENOENT", ENOENT, FileCause::FileNotFound},
        {"ENOTDIR", ENOTDIR, FileCause::BadPath},
        {"ENAMETOOLONG", ENAMETOOLONG, FileCause::BadPath},
        {"EMFILE", EMFILE, FileCause::TooManyOpenFiles},
        {"ENFILE", ENFILE, FileCause::TooManyOpenFiles},
        {"EACCES", EACCES, FileCause::AccessDenied},
        {"EPERM", EPERM, FileCause::AccessDenied},
        {"EROFS", EROFS, FileCause::AccessDenied},
        {"EBADF", EBADF, FileCause::InvalidFile},
        {"EBUSY", EBUSY, FileCause::SharingViolation},
        {"ETXTBSY", ETXTBSY, FileCause::SharingViolation},
        {"EWOULDBLOCK", EWOULDBLOCK, FileCause::SharingViolation},
        {"EIO", EIO, FileCause::HardIO},
        {"ENOSPC", ENOSPC, FileCause::DiskFull},
        {"EDQUOT", EDQUOT, FileCause::DiskFull},
        {"EINVAL", EINVAL, FileCause::Generic},
        {"EISDIR", EISDIR, FileCause::Generic},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileException, EnoentIsBadPathOnlyWhenTheDirectoryIsMissing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The folder exists and a.txt was never made in it, so only the file is missing.
  EXPECT_EQ(FileException::CauseForErrno(ENOENT, dir.filePath(QStringLiteral("a.txt"))), FileCause::FileNotFound);
  // Here the parent folder "no" is missing too, so the same errno gives BadPath.
  EXPECT_EQ(FileException::CauseForErrno(ENOENT, dir.filePath(QStringLiteral("no/a.txt"))), FileCause::BadPath);
  // A bare name is looked for in the working directory, which exists.
  EXPECT_EQ(FileException::CauseForErrno(ENOENT, QStringLiteral("telex.dat")), FileCause::FileNotFound);
}

TEST(FileException, MessageNamesTheFileOrAnUnnamedOne) {
  EXPECT_EQ(FileException(FileCause::FileNotFound, ENOENT, QStringLiteral("HELP.TXT")).ErrorMessage(),
            QString::fromUtf8("没有找到 HELP.TXT。"));
  // With an empty path the message puts a phrase for an unnamed file where the name would stand.
  EXPECT_EQ(FileException(FileCause::HardIO, EIO, {}).ErrorMessage(),
            QString::fromUtf8("在存取 一未命名文件 时一个硬件输入/输出错误被报告。"));
  const FileException error(FileCause::DiskFull, ENOSPC, QStringLiteral("/a/b.txt"));
  EXPECT_EQ(error.SystemError(), ENOSPC);
  // what() is a narrow string, so this compares the message's bytes, not a QString.
  EXPECT_STREQ(error.what(), "在存取 /a/b.txt 时磁盘已满。");
}

}  // namespace
}  // namespace corvane
