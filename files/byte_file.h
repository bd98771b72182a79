// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Whole files as byte strings. Both operations throw FileException.

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace corvane {

class ByteFile {
 public:
  // Every byte of the file. Fails with a sharing violation when another
  // process holds a lock on it; a named pipe, a device or a socket is
  // refused without being opened.
  static std::string Read(const QString& path);

  // Replaces the file with exactly these bytes. The bytes go to a temporary
  // file beside it that is renamed over it only when all are on disk, so a
  // failed save leaves the old file as it was. A symbolic link is followed
  // to the file it names, and the file keeps its owner, group and mode. A
  // file with other hard links, one whose owner the user cannot give a new
  // file, and one in a folder the user cannot write are written in place
  // instead, after their space is reserved. What is not a regular file (a
  // device, a named pipe) is written in place as a stream and never
  // replaced; a pipe with no reader fails at once instead of waiting.
  static void Save(const QString& path, std::string_view bytes);

  // The next piece of a save made as it is written (a long sound); empty at
  // the end. A piece stays valid until the next call.
  using ByteSource = std::function<std::string_view()>;
  // Saves as above, the pieces written as they come, so that the bytes are
  // never held whole; size is their total, reserved first where the file is
  // written in place.
  static void Save(const QString& path, std::uint64_t size, const ByteSource& next);
};

}  // namespace corvane
