// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "files/byte_file.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "files/file_exception.h"
#include "files/non_regular_file.h"

namespace corvane {

namespace {

// Closes on every path out, the error path included.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  void Release() { fd_ = -1; }
  // Closes now and reports the error that a destructor would swallow.
  int Close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

// Removes the temporary file unless the rename has taken it.
class TempGuard {
 public:
  explicit TempGuard(QByteArray path) : path_(std::move(path)) {}
  TempGuard(const TempGuard&) = delete;
  TempGuard& operator=(const TempGuard&) = delete;
  ~TempGuard() {
    if (!path_.isEmpty()) ::unlink(path_.constData());
  }
  void Release() { path_.clear(); }

 private:
  QByteArray path_;
};

bool IsOther(mode_t mode) { return !S_ISREG(mode) && !S_ISDIR(mode); }

[[noreturn]] void Throw(int err, const QString& name) { throw FileException::FromErrno(err, name); }

// A failed write names the full path, and a disk that takes no more is cause 13.
[[noreturn]] void ThrowWrite(int err, const QString& fullPath) {
  if (err == 0 || err == ENOSPC || err == EDQUOT)
    throw FileException(FileCause::DiskFull, err, fullPath);
  Throw(err, fullPath);
}

// A temporary file beside the target, named after it.
int OpenTemporary(const QByteArray& target, QByteArray& tempPath, mode_t mode) {
  static std::atomic<unsigned> counter{0};
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray dir = slash >= 0 ? target.left(slash + 1) : QByteArray();
  const QByteArray name = target.mid(slash + 1);
  for (;;) {
    tempPath = dir + '.' + name + '.' + QByteArray::number(::getpid()) + '.' + QByteArray::number(counter++) + ".tmp";
    const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// Every piece the source gives, in order; the number of bytes written.
std::uint64_t WriteAll(int fd, const ByteFile::ByteSource& next, const QString& fullPath) {
  std::uint64_t done = 0;
  for (std::string_view piece = next(); !piece.empty(); piece = next()) {
    while (!piece.empty()) {
      const ssize_t n = ::pwrite(fd, piece.data(), piece.size(), static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ThrowWrite(n < 0 ? errno : 0, fullPath);
      piece.remove_prefix(static_cast<std::size_t>(n));
      done += static_cast<std::uint64_t>(n);
    }
  }
  return done;
}

// Overwrites the file itself, which keeps its inode, links and owner. The
// space is reserved first, so that a full disk fails before the old text is
// touched.
void WriteInPlace(int fd, std::uint64_t size, const ByteFile::ByteSource& next, const QString& fullPath) {
  if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 &&
      (errno == ENOSPC || errno == EDQUOT))
    ThrowWrite(errno, fullPath);
  const std::uint64_t written = WriteAll(fd, next, fullPath);
  if (::ftruncate(fd, static_cast<off_t>(written)) != 0) ThrowWrite(errno, fullPath);
  if (::fsync(fd) != 0) ThrowWrite(errno, fullPath);
}

}  // namespace

std::string ByteFile::Read(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  // A named pipe would hold the open until a writer comes, and a device may
  // never end: neither is opened. Opening without waiting covers what is put
  // in the file's place meanwhile.
  struct stat st {};
  if (::stat(name.constData(), &st) == 0 && IsOther(st.st_mode)) throw FileException::NotRegularFile(path, st.st_mode);
  Fd fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.Get() < 0) Throw(errno, path);
  if (::fstat(fd.Get(), &st) != 0) Throw(errno, {});
  if (IsOther(st.st_mode)) throw FileException::NotRegularFile(path, st.st_mode);
  if (S_ISDIR(st.st_mode)) Throw(EISDIR, path);
  ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
  // Opening is refused while another process has the file locked.
  if (::flock(fd.Get(), LOCK_SH | LOCK_NB) != 0) Throw(errno, path);

  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Throw(errno, {});
    if (n == 0) break;  // the file shrank meanwhile: keep what was there
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  if (fd.Close() != 0) Throw(errno, {});
  return bytes;
}

void ByteFile::Save(const QString& path, std::string_view bytes) {
  bool given = false;
  Save(path, bytes.size(), [&]() -> std::string_view {
    if (given) return {};
    given = true;
    return bytes;
  });
}

void ByteFile::Save(const QString& path, std::uint64_t size, const ByteSource& next) {
  const QString fullPath = QFileInfo(path).absoluteFilePath();
  const QByteArray name = QFile::encodeName(path);
  // A device or a pipe is written as it stands; a rename would replace it.
  const NonRegularTarget stream = OpenNonRegular(name.toStdString(), PipeReader::DontWait);
  if (stream.nonRegular) {
    if (stream.error != 0) Throw(stream.error, path);
    Fd fd(stream.fd);
    for (std::string_view piece = next(); !piece.empty(); piece = next()) {
      if (const int err = WriteStream(fd.Get(), piece)) ThrowWrite(err, fullPath);
    }
    fd.Release();
    if (const int err = CloseStream(stream.fd, stream.blockDevice)) ThrowWrite(err, fullPath);
    return;
  }
  const QByteArray target = QByteArray::fromStdString(FollowLinks(name.toStdString()));

  mode_t mode = 0666;  // umask applies to a new file
  struct stat st {};
  // Held to the end so that no other process uses the old file meanwhile.
  Fd existing(::open(target.constData(), O_WRONLY | O_CLOEXEC));
  if (existing.Get() >= 0) {
    if (::fstat(existing.Get(), &st) != 0) Throw(errno, {});
    // A file without write permission stays read-only for root as well.
    if ((st.st_mode & 0222) == 0) Throw(EACCES, path);
    if (::flock(existing.Get(), LOCK_EX | LOCK_NB) != 0) Throw(errno, path);
    mode = st.st_mode & 07777;
    // A new file in its place would leave the other links with the old text.
    if (st.st_nlink > 1) return WriteInPlace(existing.Get(), size, next, fullPath);
  } else if (errno != ENOENT) {
    Throw(errno, path);
  }

  QByteArray tempPath;
  Fd temp(OpenTemporary(target, tempPath, mode));
  if (temp.Get() < 0) {
    const int err = errno;
    // A file the user may write in a folder they may not: only then in place.
    if (existing.Get() >= 0 && (err == EACCES || err == EPERM)) return WriteInPlace(existing.Get(), size, next, fullPath);
    Throw(err, path);
  }
  TempGuard guard(tempPath);
  if (existing.Get() >= 0) {
    // A file that is not the user's own stays its owner's: written in place.
    if (::fchown(temp.Get(), st.st_uid, st.st_gid) != 0) return WriteInPlace(existing.Get(), size, next, fullPath);
    ::fchmod(temp.Get(), mode);  // after fchown, which may clear the set-id bits
  }

  WriteAll(temp.Get(), next, fullPath);
  if (::fsync(temp.Get()) != 0) ThrowWrite(errno, fullPath);
  if (temp.Close() != 0) Throw(errno, {});
  if (::rename(tempPath.constData(), target.constData()) != 0) Throw(errno, path);
  guard.Release();

  // Make the rename itself durable; a failure here loses nothing that was asked for.
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray dirPath = slash > 0 ? target.left(slash) : slash == 0 ? QByteArray("/") : QByteArray(".");
  Fd dir(::open(dirPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}

}  // namespace corvane
