// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "edge/state_keeper.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>

namespace corvane {
namespace {

constexpr char kMagic[] = "CORVANE KEPT STATE\n";
constexpr qsizetype kMagicSize = sizeof kMagic - 1;
constexpr qsizetype kHeaderSize = kMagicSize + 4 + 8;
constexpr qsizetype kHashSize = 32;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// True when no running window holds the lock beside a copy.
bool OwnerGone(const QString& lockPath) {
  const int fd = ::open(Native(lockPath).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return true;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);  // releases it again
  return free;
}

QString LockPathOf(const QString& statePath) {
  return statePath.left(statePath.size() - static_cast<qsizetype>(sizeof ".state" - 1)) + QStringLiteral(".lock");
}

bool WriteAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

}  // namespace

QString StateKeeper::Folder() {
  QString home = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative path is no base directory; XDG says to ignore it.
  if (home.isEmpty() || QDir::isRelativePath(home)) home = QDir::homePath() + QStringLiteral("/.local/state");
  return home + QStringLiteral("/corvane");
}

StateKeeper::StateKeeper(const QString& program, QObject* parent)
    : QObject(parent), folder_(Folder()), program_(program) {
  // Process, start time and a counter: no other window, of this process or
  // of one whose process number came round again, has the same name.
  static std::atomic<int> counter{0};
  base_ = QStringLiteral("%1-%2-%3-%4")
              .arg(program_)
              .arg(::getpid())
              .arg(QDateTime::currentMSecsSinceEpoch(), 0, 36)
              .arg(counter++);
  path_ = folder_ + QLatin1Char('/') + base_ + QStringLiteral(".state");
  if (QDir().mkpath(folder_)) ::chmod(Native(folder_).constData(), 0700);
  lockFd_ = ::open(Native(folder_ + QLatin1Char('/') + base_ + QStringLiteral(".lock")).constData(),
                   O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ >= 0) ::flock(lockFd_, LOCK_EX | LOCK_NB);

  idle_.setSingleShot(true);
  idle_.setInterval(kIdleDelayMs);
  most_.setSingleShot(true);
  most_.setInterval(kMostDelayMs);
  connect(&idle_, &QTimer::timeout, this, &StateKeeper::StartBackgroundWrite);
  connect(&most_, &QTimer::timeout, this, &StateKeeper::StartBackgroundWrite);
}

StateKeeper::~StateKeeper() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  if (lockFd_ >= 0) {
    // The file goes first: a start that finds the lock file free then
    // finds the copy of a window gone, as it is.
    ::unlink(Native(folder_ + QLatin1Char('/') + base_ + QStringLiteral(".lock")).constData());
    ::close(lockFd_);
  }
}

QStringList StateKeeper::DeadCopies() const {
  QStringList dead;
  const QFileInfoList copies = QDir(folder_).entryInfoList({program_ + QStringLiteral("-*.state")},
                                                          QDir::Files | QDir::Hidden, QDir::Time);
  for (const QFileInfo& copy : copies) {
    const QString path = copy.absoluteFilePath();
    if (path != path_ && OwnerGone(LockPathOf(path))) dead << path;
  }
  return dead;
}

StateKeeper::Found StateKeeper::TakeNewest() {
  Found found;
  for (const QString& copy : DeadCopies()) {
    // Renaming is the claim: of two starts, only one gets a copy.
    if (::rename(Native(copy).constData(), Native(path_).constData()) != 0) continue;
    ::unlink(Native(LockPathOf(copy)).constData());
    found.what = Found::What::Copy;
    break;
  }
  // Lock files of windows gone that left no copy.
  for (const QFileInfo& lock : QDir(folder_).entryInfoList({program_ + QStringLiteral("-*.lock")}, QDir::Files)) {
    const QString lockPath = lock.absoluteFilePath();
    const QString statePath = lockPath.left(lockPath.size() - 5) + QStringLiteral(".state");
    if (!QFileInfo::exists(statePath) && lock.baseName() != base_ && OwnerGone(lockPath))
      ::unlink(Native(lockPath).constData());
  }
  if (found.what == Found::What::Nothing) return found;

  QFile file(path_);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  file.close();
  const auto damaged = [&] {
    found.what = Found::What::Damaged;
    found.setAside = SetAside();
    return found;
  };
  if (bytes.size() < kHeaderSize + kHashSize || !bytes.startsWith(QByteArrayView(kMagic, kMagicSize)))
    return damaged();
  const auto version = qFromBigEndian<quint32>(bytes.constData() + kMagicSize);
  const auto size = qFromBigEndian<quint64>(bytes.constData() + kMagicSize + 4);
  if (version > kVersion) {
    found.what = Found::What::Newer;
    found.setAside = SetAside();
    return found;
  }
  if (version == 0 || size != static_cast<quint64>(bytes.size() - kHeaderSize - kHashSize)) return damaged();
  QByteArray payload = bytes.mid(kHeaderSize, static_cast<qsizetype>(size));
  if (QCryptographicHash::hash(payload, QCryptographicHash::Blake2b_256) != bytes.right(kHashSize)) return damaged();
  found.payload = std::move(payload);
  return found;
}

QString StateKeeper::SetAside() {
  const QString aside = path_ + QStringLiteral(".unreadable");
  ::rename(Native(path_).constData(), Native(aside).constData());
  return aside;
}

void StateKeeper::NoteChange() {
  if (!enabled_) return;
  idle_.start();
  if (!most_.isActive()) most_.start();
}

void StateKeeper::StartBackgroundWrite() {
  idle_.stop();
  most_.stop();
  if (!enabled_) return;
  if (Prepare) {
    if (preparing_) return;  // the state it takes is newer still
    preparing_ = true;
    const int generation = generation_;
    Prepare([this, generation](Job job) {
      if (generation != generation_) return;
      preparing_ = false;
      if (enabled_) QueueJob(std::move(job));
    });
    return;
  }
  if (!Take) return;
  Job job;
  try {
    job = Take();
  } catch (const std::bad_alloc&) {
    // Short of memory for the copies: the next change tries again, and
    // the last copy written stays.
    return;
  }
  QueueJob(std::move(job));
}

void StateKeeper::QueueJob(Job job) {
  // Started by the first background write: a window that is only opened
  // and closed costs no thread.
  if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
  {
    const std::lock_guard lock(mutex_);
    pending_ = std::move(job);
    hasPending_ = true;
  }
  wake_.notify_one();
}

void StateKeeper::WorkerLoop() {
  // Typing comes first: the window's thread wins the processor from this one.
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || hasPending_; });
    if (!hasPending_) return;
    Job job = std::move(pending_);
    pending_ = nullptr;
    hasPending_ = false;
    writing_ = true;
    {
      // Under writeMutex_ from taking the job on: WriteNow, which takes the
      // newer state, cannot be overtaken by this older one.
      const std::lock_guard write(writeMutex_);
      lock.unlock();
      try {
        WriteFile(job);
      } catch (const std::bad_alloc&) {
        qWarning("not enough memory to keep the window's state");
      }
    }
    lock.lock();
    writing_ = false;
    done_.notify_all();
    QMetaObject::invokeMethod(this, &StateKeeper::Written, Qt::QueuedConnection);
  }
}

void StateKeeper::WaitForWrites() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return !hasPending_ && !writing_; });
}

void StateKeeper::WriteNow() {
  idle_.stop();
  most_.stop();
  ++generation_;
  preparing_ = false;
  if (!enabled_ || !Take) return;
  {
    const std::lock_guard lock(mutex_);
    pending_ = nullptr;
    hasPending_ = false;
  }
  const std::lock_guard write(writeMutex_);
  try {
    WriteFile(Take());
  } catch (const std::bad_alloc&) {
    // The last copy written stays.
    qWarning("not enough memory to keep the window's state");
  }
}

void StateKeeper::SetUp(QDataStream& stream) {
  stream.setVersion(QDataStream::Qt_6_4);
  // The host's order on this platform: a long text goes out as it is held,
  // without a swapped copy of it.
  stream.setByteOrder(QDataStream::LittleEndian);
}

namespace {

// The payload's way into the file: written through, and hashed on the way.
class HashingFile : public QIODevice {
 public:
  explicit HashingFile(int fd) : fd_(fd), hash_(QCryptographicHash::Blake2b_256) { open(WriteOnly | Unbuffered); }
  qint64 written = 0;
  bool failed = false;
  QByteArray Hash() const { return hash_.result(); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (failed || !WriteAll(fd_, data, size)) {
      failed = true;
      return -1;
    }
    hash_.addData(QByteArrayView(data, size));
    written += size;
    return size;
  }

 private:
  int fd_;
  QCryptographicHash hash_;
};

}  // namespace

void StateKeeper::WriteFile(const Job& job) {
  const QByteArray target = Native(path_);
  if (!job) {
    ::unlink(target.constData());
    return;
  }
  // The job may have been taken before the keeping was turned off.
  if (!enabled_) return;
  if (QDir().mkpath(folder_)) ::chmod(Native(folder_).constData(), 0700);

  // A crash part way leaves the last whole copy.
  const QByteArray temp = target + ".tmp";
  const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    qWarning("cannot keep the window's state in %s: %s", temp.constData(), std::strerror(errno));
    return;
  }
  ::fchmod(fd, 0600);
  QByteArray header(kHeaderSize, '\0');
  std::memcpy(header.data(), kMagic, kMagicSize);
  qToBigEndian<quint32>(kVersion, header.data() + kMagicSize);
  bool written = WriteAll(fd, header.constData(), header.size());
  if (written) {
    HashingFile payload(fd);
    QDataStream out(&payload);
    SetUp(out);
    job(out);
    // The size, known now, into the header.
    qToBigEndian<quint64>(static_cast<quint64>(payload.written), header.data() + kMagicSize + 4);
    const QByteArray hash = payload.Hash();
    written = !payload.failed && out.status() == QDataStream::Ok &&
              ::pwrite(fd, header.constData() + kMagicSize + 4, 8, kMagicSize + 4) == 8 &&
              WriteAll(fd, hash.constData(), hash.size()) && ::fdatasync(fd) == 0;
  }
  const int error = errno;
  ::close(fd);
  if (!written || ::rename(temp.constData(), target.constData()) != 0) {
    qWarning("cannot keep the window's state in %s: %s", target.constData(), std::strerror(written ? errno : error));
    ::unlink(temp.constData());
  }
}

void StateKeeper::SetEnabled(bool on) {
  if (on == enabled_) return;
  if (on) {
    enabled_ = true;
    NoteChange();
    return;
  }
  idle_.stop();
  most_.stop();
  ++generation_;
  preparing_ = false;
  {
    const std::lock_guard lock(mutex_);
    pending_ = nullptr;
    hasPending_ = false;
  }
  const std::lock_guard write(writeMutex_);
  enabled_ = false;
  ::unlink(Native(path_).constData());
  for (const QString& copy : DeadCopies()) {
    ::unlink(Native(copy).constData());
    ::unlink(Native(LockPathOf(copy)).constData());
  }
}

}  // namespace corvane
