// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Saves standard input to the file named by its argument, as the pane's
// save does, so that a test can run a save as another user. On a file
// error it prints the error's text and ends with 1.
#include <QString>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "files/byte_file.h"
#include "files/file_exception.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string bytes((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  try {
    corvane::ByteFile::Save(QString::fromLocal8Bit(argv[1]), bytes);
  } catch (const corvane::FileException& error) {
    std::fputs(error.ErrorMessage().toUtf8().constData(), stdout);
    return 1;
  }
  return 0;
}
