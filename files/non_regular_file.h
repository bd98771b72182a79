// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Saving to what is not a regular file. A device, a named pipe or a socket
// has no content that a new file could replace: renaming one over it would
// turn /dev/null into a plain file and leave a pipe's reader waiting. Every
// save asks OpenNonRegular first and writes such a target in place, as a
// stream. Plain POSIX, shared by all three programs' saves.

#include <string>
#include <string_view>

namespace corvane {

struct NonRegularTarget {
  // Whether the path (links followed) names an existing file that is
  // neither a regular file nor a directory. When false, the caller's usual
  // save applies and fd and error are unset.
  bool nonRegular = false;
  int fd = -1;     // open for writing when nonRegular and error is 0
  int error = 0;   // errno of a failed open (ENXIO: a pipe with no reader, a socket)
  bool blockDevice = false;
};

enum class PipeReader { Wait, DontWait };

// A pipe with no reader blocks the open until one comes (as a shell's
// redirection does) or fails at once with ENXIO, for a window that must not hang.
NonRegularTarget OpenNonRegular(const std::string& path, PipeReader reader);

// Writes every byte in order; 0 or the errno of the failure. A reader that
// went away is EPIPE, not a signal that ends the process.
int WriteStream(int fd, std::string_view bytes);

// Flushes a block device and closes; 0 or errno.
int CloseStream(int fd, bool blockDevice);

// The file a path names once every symbolic link on its end is followed; a
// link whose target is missing names that target. A regular file's safe save
// replaces this one, so the links stay links.
std::string FollowLinks(std::string path);

}  // namespace corvane
