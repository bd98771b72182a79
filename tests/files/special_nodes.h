// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Devices, named pipes and sockets made in a test's own folder, and a
// reader for a pipe, for the saves that must write them in place.

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

namespace corvane::test {

enum class NodeKind { NullDevice, FullDevice, Fifo, Socket };

// The node's type as lstat sees it, for checking that a save left it alone.
inline mode_t NodeType(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & S_IFMT;
}

// Makes the node; false when this user may not (devices need root). A
// socket stays bound while its descriptor, returned in socketFd, is open.
inline bool MakeNode(NodeKind kind, const std::string& path, int* socketFd = nullptr) {
  switch (kind) {
    case NodeKind::NullDevice:
      return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case NodeKind::FullDevice:
      return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    case NodeKind::Fifo:
      return ::mkfifo(path.c_str(), 0666) == 0;
    case NodeKind::Socket: {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
      ::listen(fd, 1);
      if (socketFd) *socketFd = fd;
      return true;
    }
  }
  return false;
}

// Reads a named pipe on a thread of its own. The pipe is opened for reading
// at once, so that a writer that will not wait for a reader finds one.
// After stopAfter bytes the reader closes its end, so the writer meets a
// pipe nobody reads.
class FifoReader {
 public:
  explicit FifoReader(const std::string& path, std::size_t stopAfter = std::string::npos)
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), thread_([this, stopAfter] { Run(stopAfter); }) {}
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;
  ~FifoReader() { Join(); }
  bool Opened() const { return fd_ >= 0; }
  // What the writer sent, once it closed its end.
  const std::string& Received() {
    Join();
    return received_;
  }

 private:
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  void Run(std::size_t stopAfter) {
    if (fd_ < 0) return;
    // A pipe that no writer has opened yet polls as quiet, not as ended.
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 60000) <= 0) break;
      char buffer[4096];
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n < 0 && errno == EAGAIN) continue;
      if (n <= 0) break;
      received_.append(buffer, static_cast<std::size_t>(n));
      if (received_.size() >= stopAfter) break;
    }
    ::close(fd_);
  }

  int fd_;
  std::string received_;
  std::thread thread_;
};

}  // namespace corvane::test
