// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Whole files as byte strings. Both operations throw FileException.

#include <QString>

#include <string>
#include <string_view>

namespace corvane {

class ByteFile {
 public:
  // Every byte of the file. Fails with a sharing violation when another
  // process holds a lock on it.
  static std::string Read(const QString& path);

  // Replaces the file with exactly these bytes. The bytes go to a temporary
  // file beside it that is renamed over it only when all are on disk, so a
  // failed save leaves the old file as it was.
  static void Save(const QString& path, std::string_view bytes);
};

}  // namespace corvane
