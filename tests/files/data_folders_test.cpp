// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "files/data_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

namespace corvane {
namespace {

// The folders are named as brannic names them through Qt.
TEST(DataFolders, CleansPathsAsQtDoes) {
  for (const char* path : {"", ".", "./", "/", "/./", "//a", "a//b/", "./a", "a/.", "a/./b", "a/..", "/a/..", "./..",
                           "..", "../..", "../a", "a/../../b", "a/b/../../../c", "a/b/c/../../..", "/..", "/../..",
                           "/a/../..", "/a/b/../../..", "//../share", "/usr/bin/../share/corvane", "...", "a/.../b"}) {
    EXPECT_EQ(CleanPath(path), QDir::cleanPath(QString::fromUtf8(path)).toStdString()) << path;
  }
}

}  // namespace
}  // namespace corvane
