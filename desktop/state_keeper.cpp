// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "desktop/state_keeper.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QIODevice>
#include <QProcess>
#include <QThread>
#include <QtEndian>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <utility>

#include "desktop/memory_room.h"
#include "files/file_exception.h"

namespace corvane {
namespace {

constexpr std::string_view kCopy = ".state";
constexpr std::string_view kLock = ".lock";
constexpr std::string_view kTemp = ".state.tmp";
constexpr std::string_view kAside = ".unreadable";
// Names the copy a window is started for (OpenWindowFor).
constexpr char kCopyVariable[] = "CORVANE_KEPT_COPY";

// The window a file of the folder belongs to: its name without the ending.
std::string Owner(const std::string& name, std::string_view ending) {
  return name.substr(0, name.size() - ending.size());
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

// The bytes of a file, or nullopt with errno; std::bad_alloc when they do
// not fit.
std::optional<QByteArray> ReadAll(int fd, qint64 size) {
  QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;  // cut short meanwhile: the check finds it damaged
    done += n;
  }
  bytes.truncate(static_cast<qsizetype>(done));
  return bytes;
}

}  // namespace

void StateKeeper::StartProgramFor(const QString& copy) {
  QProcess process;
  process.setProgram(QCoreApplication::applicationFilePath());
  process.setWorkingDirectory(QDir::currentPath());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kCopyVariable), copy);
  process.setProcessEnvironment(environment);
  process.setStandardInputFile(QProcess::nullDevice());
  if (!process.startDetached()) qWarning("cannot start a window for the kept copy %s", qUtf8Printable(copy));
}

std::function<void(const QString& copy)> StateKeeper::OpenWindowFor;

QString StateKeeper::Folder() {
  QString home = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative path is no base directory; XDG says to ignore it.
  if (home.isEmpty() || QDir::isRelativePath(home)) home = QDir::homePath() + QStringLiteral("/.local/state");
  return home + QStringLiteral("/corvane");
}

StateKeeper::StateKeeper(const QString& program, QObject* parent) : QObject(parent), program_(program) {
  // Process, start time and a counter: no other window, of this process or
  // of one whose process number came round again, has the same name.
  static std::atomic<int> counter{0};
  prefix_ = program.toStdString() + '-';
  base_ = QStringLiteral("%1-%2-%3-%4")
              .arg(program)
              .arg(::getpid())
              .arg(QDateTime::currentMSecsSinceEpoch(), 0, 36)
              .arg(counter++)
              .toStdString();
  name_ = base_ + std::string(kCopy);
  path_ = Folder() + QLatin1Char('/') + QString::fromStdString(name_);
  // Only this window reads it: a window it starts starts afresh.
  const QString only = qEnvironmentVariable(kCopyVariable);
  qunsetenv(kCopyVariable);
  if (only.startsWith(program + QLatin1Char('-')) && only.endsWith(QLatin1String(kCopy.data())) &&
      !only.contains(QLatin1Char('/')))
    only_ = only.toStdString();
  {
    const std::lock_guard write(writeMutex_);
    Ready();
  }

  idle_.setParent(this);
  most_.setParent(this);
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
  // The lock file goes first: a start that finds it free then finds the
  // copy of a window gone, as it is.
  lock_.Remove();
}

bool StateKeeper::Ready() {
  if (!folder_.IsOpen()) {
    Trouble trouble;
    trouble.path = Folder();
    switch (folder_.Open(trouble.path)) {
      case KeepFolder::Problem::None: break;
      case KeepFolder::Problem::CannotOpen:
        trouble.what = Trouble::What::Folder;
        trouble.error = folder_.Error();
        break;
      case KeepFolder::Problem::NotAFolder: trouble.what = Trouble::What::NotAFolder; break;
      case KeepFolder::Problem::NotOwned:
        trouble.what = Trouble::What::NotOwned;
        trouble.owner = folder_.Owner();
        break;
    }
    if (trouble.what != Trouble::What::None) {
      SetTrouble(trouble);
      return false;
    }
  }
  if (!lock_.Held() && !lock_.Take(folder_, base_ + std::string(kLock))) {
    SetTrouble({Trouble::What::Lock, errno, folder_.PathOf(base_ + std::string(kLock))});
    return false;
  }
  return true;
}

StateKeeper::Trouble StateKeeper::Problem() const {
  const std::lock_guard lock(troubleMutex_);
  return trouble_;
}

void StateKeeper::SetTrouble(const Trouble& trouble) {
  {
    const std::lock_guard lock(troubleMutex_);
    if (trouble == trouble_) return;
    trouble_ = trouble;
  }
  if (trouble.what != Trouble::What::None)
    qWarning("cannot keep the window's state: %s", qUtf8Printable(TroubleText(trouble)));
  if (QThread::currentThread() == thread()) {
    emit TroubleChanged();
  } else {
    QMetaObject::invokeMethod(this, &StateKeeper::TroubleChanged, Qt::QueuedConnection);
  }
}

QString StateKeeper::TroubleText(const Trouble& trouble) {
  switch (trouble.what) {
    case Trouble::What::None: return {};
    case Trouble::What::NotAFolder:
      return tr("无法保留窗口的内容：%1 不是文件夹，而是一个链接或文件，不会使用。").arg(trouble.path);
    case Trouble::What::NotOwned:
      return tr("无法保留窗口的内容：文件夹 %1 属于另一个用户（%2），不会使用。").arg(trouble.path).arg(trouble.owner);
    case Trouble::What::Folder:
    case Trouble::What::Lock:
    case Trouble::What::Write:
      return tr("无法保留窗口的内容：%1").arg(FileException::FromErrno(trouble.error, trouble.path).ErrorMessage());
  }
  return {};
}

QString StateKeeper::FoundText(const Found& found) {
  switch (found.what) {
    case Found::What::Newer:
      return tr("上次关闭时保留的内容无法读取：它来自较新的版本，已移到\n%1").arg(found.path);
    case Found::What::Damaged:
      return tr("上次关闭时保留的内容无法读取：它已损坏，已移到\n%1").arg(found.path);
    case Found::What::TooBig:
      return tr("上次关闭时保留的内容太大（%1），可用内存不够，没有读取。它仍在\n%2\n下次启动时会再读取。")
          .arg(FormatBytes(static_cast<std::uint64_t>(found.size)), found.path);
  }
  return {};
}

std::vector<std::string> StateKeeper::DeadCopies() {
  std::vector<std::string> dead;
  for (const KeepFolder::Entry& entry : folder_.List(prefix_, kCopy)) {
    if (entry.name == name_) continue;
    WindowLock owner;
    if (owner.HoldIfGone(folder_, Owner(entry.name, kCopy) + std::string(kLock), false) == WindowLock::Owner::Gone)
      dead.push_back(entry.name);
  }
  return dead;
}

StateKeeper::Restored StateKeeper::Restore(const Reader& read) {
  Restored result;
  std::vector<std::string> dead;
  {
    const std::lock_guard write(writeMutex_);
    if (!Ready()) return result;
    RemoveLeftovers();
    dead = only_.empty() ? DeadCopies() : std::vector<std::string>{std::exchange(only_, {})};
  }
  // The reader may show a box, whose event loop may write this window's
  // copy: the folder stays open from here on, unguarded.
  for (const std::string& name : dead) {
    if (!result.restored) {
      TryCopy(name, read, result);
    } else {
      result.others << QString::fromStdString(name);
    }
  }
  return result;
}

void StateKeeper::TryCopy(const std::string& name, const Reader& read, Restored& result) {
  // Held while the copy is read, so that no other start reads it too.
  WindowLock owner;
  if (owner.HoldIfGone(folder_, Owner(name, kCopy) + std::string(kLock), true) == WindowLock::Owner::Running) return;
  const int fd = folder_.OpenFile(name, O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    owner.Remove();  // taken by another start meanwhile
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    SetAside(name, Found::What::Damaged, result);
    owner.Remove();
    return;
  }
  const auto tooBig = [&] {
    result.problems.push_back({Found::What::TooBig, folder_.PathOf(name), static_cast<qint64>(st.st_size)});
    owner.Remove();
  };
  // The bytes and the stream's copies of them.
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (!FitsIn({2 * size, 2 * size}, MemoryRoom())) {
    ::close(fd);
    return tooBig();
  }
  std::optional<QByteArray> bytes;
  try {
    bytes = ReadAll(fd, st.st_size);
  } catch (const std::bad_alloc&) {
    ::close(fd);
    return tooBig();
  }
  ::close(fd);
  if (!bytes) {
    owner.Remove();
    return;
  }
  const KeptCopy::Checked checked = KeptCopy::Check(*bytes);
  if (checked.verdict != KeptCopy::Verdict::Whole) {
    SetAside(name, checked.verdict == KeptCopy::Verdict::Newer ? Found::What::Newer : Found::What::Damaged, result);
    owner.Remove();
    return;
  }
  bool readable = false;
  try {
    QDataStream in(QByteArray::fromRawData(checked.payload.data(), checked.payload.size()));
    SetUp(in);
    readable = read(in);
  } catch (const std::bad_alloc&) {
    return tooBig();
  }
  if (!readable) {
    SetAside(name, Found::What::Damaged, result);
    owner.Remove();
    return;
  }
  result.restored = true;
  // The window holds it now: its copy from here on, or, with keeping off,
  // none.
  const std::lock_guard write(writeMutex_);
  if (enabled_ ? !folder_.Rename(name, name_) : !folder_.Remove(name))
    qWarning("cannot take over the kept copy %s: %s", name.c_str(), std::strerror(errno));
  owner.Remove();
}

void StateKeeper::SetAside(const std::string& name, Found::What what, Restored& result) {
  const std::string aside = name + std::string(kAside);
  const bool moved = folder_.Rename(name, aside);
  result.problems.push_back({what, folder_.PathOf(moved ? aside : name), 0});
}

void StateKeeper::RemoveLeftovers() {
  for (const KeepFolder::Entry& entry : folder_.List(prefix_, kTemp)) {
    const std::string owner = Owner(entry.name, kTemp);
    if (owner == base_) continue;
    WindowLock lock;
    if (lock.HoldIfGone(folder_, owner + std::string(kLock), false) == WindowLock::Owner::Gone)
      folder_.Remove(entry.name);
  }
  // Lock files of windows gone that left no copy.
  for (const KeepFolder::Entry& entry : folder_.List(prefix_, kLock)) {
    const std::string owner = Owner(entry.name, kLock);
    if (owner == base_ || folder_.Exists(owner + std::string(kCopy))) continue;
    WindowLock lock;
    if (lock.HoldIfGone(folder_, entry.name, false) == WindowLock::Owner::Gone &&
        !folder_.Exists(owner + std::string(kCopy)))
      lock.Remove();
  }
}

int StateKeeper::OthersKept() {
  const std::lock_guard write(writeMutex_);
  if (!folder_.IsOpen()) return 0;
  return static_cast<int>(DeadCopies().size() + folder_.List(prefix_, kAside).size());
}

void StateKeeper::RemoveOthers() {
  const std::lock_guard write(writeMutex_);
  if (!folder_.IsOpen()) return;
  for (const KeepFolder::Entry& entry : folder_.List(prefix_, kCopy)) {
    if (entry.name == name_) continue;
    WindowLock owner;
    if (owner.HoldIfGone(folder_, Owner(entry.name, kCopy) + std::string(kLock), true) == WindowLock::Owner::Gone) {
      folder_.Remove(entry.name);
      owner.Remove();
    }
  }
  for (const KeepFolder::Entry& entry : folder_.List(prefix_, kAside)) folder_.Remove(entry.name);
  RemoveLeftovers();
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
    SetTrouble({Trouble::What::Write, ENOMEM, path_});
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
      WriteFile(job);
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
  Job job;
  try {
    job = Take();
  } catch (const std::bad_alloc&) {
    // The last copy written stays.
    SetTrouble({Trouble::What::Write, ENOMEM, path_});
    return;
  }
  WriteFile(job);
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
  int error = 0;
  QByteArray Hash() const { return hash_.result(); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (error != 0) return -1;
    if (!WriteAll(fd_, data, size)) {
      error = errno;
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
  // The job may have been taken before the keeping was turned off.
  if (job && !enabled_) return;
  if (!Ready()) return;
  if (!job) {
    if (!folder_.Remove(name_)) return SetTrouble({Trouble::What::Write, errno, path_});
    return SetTrouble({});
  }
  int error = 0;
  bool written = false;
  try {
    written = WriteCopy(job, &error);
  } catch (const std::bad_alloc&) {
    error = ENOMEM;  // before the file was opened
  }
  if (!written) return SetTrouble({Trouble::What::Write, error, path_});
  SetTrouble({});
}

bool StateKeeper::WriteCopy(const Job& job, int* error) {
  // A crash part way leaves the last whole copy, and, where the file system
  // has unnamed files, nothing of the new one.
  const std::string temp = base_ + std::string(kTemp);
  bool named = false;
  int fd = folder_.OpenUnnamed();
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    named = true;
    folder_.Remove(temp);  // of an earlier write of this window cut short
    fd = folder_.OpenFile(temp, O_WRONLY | O_CREAT | O_EXCL, 0600);
  }
  if (fd < 0) {
    *error = errno;
    return false;
  }
  ::fchmod(fd, 0600);
  QByteArray header = KeptCopy::Header(0);
  bool ok = WriteAll(fd, header.constData(), header.size());
  *error = errno;
  if (ok) {
    HashingFile payload(fd);
    QDataStream out(&payload);
    SetUp(out);
    try {
      job(out);
    } catch (const std::bad_alloc&) {
      payload.error = ENOMEM;
    }
    // The size, known now, into the header.
    qToBigEndian<quint64>(static_cast<quint64>(payload.written), header.data() + KeptCopy::kSizeOffset);
    const QByteArray hash = payload.Hash();
    ok = payload.error == 0 && out.status() == QDataStream::Ok &&
         ::pwrite(fd, header.constData() + KeptCopy::kSizeOffset, 8, KeptCopy::kSizeOffset) == 8 &&
         WriteAll(fd, hash.constData(), hash.size()) && ::fdatasync(fd) == 0;
    *error = payload.error != 0 ? payload.error : errno;
  }
  if (ok && !named) {
    folder_.Remove(temp);
    ok = folder_.Link(fd, temp);
    *error = errno;
  }
  ::close(fd);
  if (ok) {
    ok = folder_.Rename(temp, name_);
    *error = errno;
  }
  if (!ok) folder_.Remove(temp);
  return ok;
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
  if (folder_.IsOpen()) {
    folder_.Remove(name_);
    folder_.Remove(base_ + std::string(kTemp));
  }
  SetTrouble({});
}

}  // namespace corvane
