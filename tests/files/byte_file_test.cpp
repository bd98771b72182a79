// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Saving in place of a file: through symbolic links, keeping hard links,
// owner, group and mode, and as a user who may write the file but not its
// folder. The saves as another user run save_bytes under setpriv and need
// root; they are skipped without.
#include "files/byte_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <string>

#include "files/file_exception.h"
#include "tests/files/special_nodes.h"

namespace corvane {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

void Write(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll().toStdString();
}

struct stat Lstat(const QString& path) {
  struct stat st {};
  ::lstat(Native(path).constData(), &st);
  return st;
}

class ByteFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Other users must reach the files of the setpriv saves.
    ASSERT_EQ(::chmod(Native(dir_.path()).constData(), 0755), 0);
  }
  QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

  // Runs save_bytes as nobody; false when that cannot be done here.
  bool SaveAsNobody(const QString& path, const std::string& bytes, QString* error) {
    if (::geteuid() != 0) return false;
    // A copy that nobody may run, wherever the build tree is.
    const QString program = Path("save_bytes");
    if (!QFile::exists(program) && !QFile::copy(QStringLiteral(CORVANE_SAVE_BYTES), program)) return false;
    QProcess process;
    process.start(QStringLiteral("setpriv"),
                  {QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNogroup),
                   QStringLiteral("--clear-groups"), program, path});
    process.write(bytes.data(), static_cast<qint64>(bytes.size()));
    process.closeWriteChannel();
    process.waitForFinished(30000);
    *error = QString::fromUtf8(process.readAllStandardOutput()) + QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }

  QTemporaryDir dir_;
};

// The link stays a link, and the file it names gets the text.
TEST_F(ByteFileTest, SavesThroughSymbolicLinks) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("sub")));
  Write(Path("sub/target.txt"), "old");
  struct Case {
    const char* name;
    const char* link;
    const char* linkText;  // as stored in the link
    const char* target;
  } const cases[] = {
      {"relative link into another folder", "rel.txt", "sub/target.txt", "sub/target.txt"},
      {"link to a link", "chain.txt", "rel.txt", "sub/target.txt"},
      {"link whose target is missing", "dangling.txt", "sub/new.txt", "sub/new.txt"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(::symlink(c.linkText, Native(Path(c.link)).constData()), 0) << c.name;
    const std::string text = std::string("saved through ") + c.name;
    ByteFile::Save(Path(c.link), text);
    EXPECT_TRUE(S_ISLNK(Lstat(Path(c.link)).st_mode)) << c.name;
    EXPECT_EQ(Read(Path(c.target)), text) << c.name;
  }
  EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(ByteFileTest, KeepsHardLinks) {
  Write(Path("a.txt"), "old text, longer than the new");
  ASSERT_EQ(::link(Native(Path("a.txt")).constData(), Native(Path("b.txt")).constData()), 0);
  const ino_t inode = Lstat(Path("a.txt")).st_ino;
  ByteFile::Save(Path("a.txt"), "new");
  EXPECT_EQ(Read(Path("b.txt")), "new");
  EXPECT_EQ(Lstat(Path("a.txt")).st_ino, inode);
  EXPECT_EQ(Lstat(Path("b.txt")).st_nlink, 2u);
}

TEST_F(ByteFileTest, KeepsModeOwnerAndGroup) {
  Write(Path("a.txt"), "old");
  ASSERT_EQ(::chmod(Native(Path("a.txt")).constData(), 0640), 0);
  const bool root = ::geteuid() == 0;
  if (root) ASSERT_EQ(::chown(Native(Path("a.txt")).constData(), kNobody, kNogroup), 0);
  ByteFile::Save(Path("a.txt"), "new");
  const struct stat st = Lstat(Path("a.txt"));
  EXPECT_EQ(Read(Path("a.txt")), "new");
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
  }
}

// nobody may write the file through its group, and create files in the
// folder: a new file in its place would be nobody's.
TEST_F(ByteFileTest, FileOfAnotherUserStaysTheirs) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of other users";
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("shared")));
  ASSERT_EQ(::chmod(Native(Path("shared")).constData(), 0777), 0);
  Write(Path("shared/a.txt"), "old");
  ASSERT_EQ(::chown(Native(Path("shared/a.txt")).constData(), 0, kNogroup), 0);
  ASSERT_EQ(::chmod(Native(Path("shared/a.txt")).constData(), 0664), 0);
  QString error;
  ASSERT_TRUE(SaveAsNobody(Path("shared/a.txt"), "new", &error)) << error.toStdString();
  const struct stat st = Lstat(Path("shared/a.txt"));
  EXPECT_EQ(Read(Path("shared/a.txt")), "new");
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_gid, kNogroup);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(QDir(Path("shared")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The user's own file in a folder they may not write: written in place.
// A new file there is still refused.
TEST_F(ByteFileTest, WritableFileInReadOnlyFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to save as another user";
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ro")));
  Write(Path("ro/a.txt"), "old text");
  ASSERT_EQ(::chown(Native(Path("ro/a.txt")).constData(), kNobody, kNogroup), 0);
  ASSERT_EQ(::chmod(Native(Path("ro")).constData(), 0555), 0);
  QString error;
  ASSERT_TRUE(SaveAsNobody(Path("ro/a.txt"), "new", &error)) << error.toStdString();
  EXPECT_EQ(Read(Path("ro/a.txt")), "new");
  EXPECT_EQ(Lstat(Path("ro/a.txt")).st_uid, kNobody);

  EXPECT_FALSE(SaveAsNobody(Path("ro/b.txt"), "new", &error));
  EXPECT_EQ(error, QString::fromUtf8("对 %1 的存取被拒绝。").arg(Path("ro/b.txt")));
  ASSERT_EQ(::chmod(Native(Path("ro")).constData(), 0755), 0);  // so the folder can be removed
}

// A device, a pipe or a socket is written as it stands or refused, and is
// never replaced by a regular file.
TEST_F(ByteFileTest, WritesWhatIsNotARegularFileInPlace) {
  using test::NodeKind;
  struct Case {
    const char* name;
    NodeKind kind;
    std::size_t readerStopsAfter;  // 0: no reader on the pipe
    std::string bytes;
    FileCause error;  // Generic with errorExpected false: saved
    bool errorExpected;
  } const cases[] = {
      {"device that takes everything", NodeKind::NullDevice, 0, "text", FileCause::Generic, false},
      {"device that is always full", NodeKind::FullDevice, 0, "text", FileCause::DiskFull, true},
      {"pipe with a reader", NodeKind::Fifo, std::string::npos, "text\r\n for the reader", FileCause::Generic, false},
      {"pipe whose reader leaves", NodeKind::Fifo, 1, std::string(1 << 20, 'x'), FileCause::Generic, true},
      {"pipe with no reader", NodeKind::Fifo, 0, "text", FileCause::Generic, true},
      {"socket", NodeKind::Socket, 0, "text", FileCause::Generic, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Path(c.name) + QStringLiteral(".txt");
    const std::string native = Native(path).toStdString();
    int socketFd = -1;
    if (!test::MakeNode(c.kind, native, &socketFd)) {
      ASSERT_NE(::geteuid(), 0u) << "cannot make the node";
      continue;  // devices need root
    }
    const mode_t type = test::NodeType(native);
    std::optional<test::FifoReader> reader;
    if (c.kind == NodeKind::Fifo && c.readerStopsAfter > 0) reader.emplace(native, c.readerStopsAfter);
    bool failed = false;
    try {
      ByteFile::Save(path, c.bytes);
    } catch (const FileException& e) {
      failed = true;
      EXPECT_EQ(e.Cause(), c.error) << e.what();
    }
    EXPECT_EQ(failed, c.errorExpected);
    if (reader && c.readerStopsAfter == std::string::npos) EXPECT_EQ(reader->Received(), c.bytes);
    EXPECT_EQ(test::NodeType(native), type);
    if (socketFd >= 0) ::close(socketFd);
  }
  EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden).size(), 0);
}

// A link to a pipe reaches the pipe and stays a link; a folder is refused.
TEST_F(ByteFileTest, FollowsALinkToAPipeAndRefusesAFolder) {
  const std::string fifo = Native(Path("pipe")).toStdString();
  ASSERT_TRUE(test::MakeNode(test::NodeKind::Fifo, fifo));
  ASSERT_EQ(::symlink("pipe", Native(Path("link.txt")).constData()), 0);
  test::FifoReader reader(fifo);
  ByteFile::Save(Path("link.txt"), "through the link");
  EXPECT_EQ(reader.Received(), "through the link");
  EXPECT_TRUE(S_ISLNK(Lstat(Path("link.txt")).st_mode));
  EXPECT_EQ(test::NodeType(fifo), static_cast<mode_t>(S_IFIFO));

  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.txt")));
  EXPECT_THROW(ByteFile::Save(Path("folder.txt"), "text"), FileException);
  EXPECT_TRUE(S_ISDIR(Lstat(Path("folder.txt")).st_mode));
}

// Reading a named pipe waited in open for a writer that never came, and a
// device such as /dev/zero never ends: what is not a regular file is
// refused, with a text that says what it is, and is never opened.
TEST_F(ByteFileTest, ReadingAPipeOrADeviceBlocked) {
  using test::NodeKind;
  struct Case {
    const char* name;
    NodeKind kind;
    const char* text;
  } const cases[] = {
      {"pipe", NodeKind::Fifo, "%1 是命名管道，不是普通文件，没有读取。"},
      {"socket", NodeKind::Socket, "%1 是套接字，不是普通文件，没有读取。"},
      {"device", NodeKind::NullDevice, "%1 是设备，不是普通文件，没有读取。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Path(c.name);
    int socketFd = -1;
    if (!test::MakeNode(c.kind, Native(path).toStdString(), &socketFd)) {
      ASSERT_NE(::geteuid(), 0u) << "cannot make the node";
      continue;  // devices need root
    }
    auto reading = std::async(std::launch::async, [&] {
      try {
        ByteFile::Read(path);
      } catch (const FileException& e) {
        return e.ErrorMessage();
      }
      return QStringLiteral("read");
    });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ::close(::open(Native(path).constData(), O_WRONLY | O_NONBLOCK));  // lets the blocked open go
      FAIL() << "the read waits";
    }
    EXPECT_EQ(reading.get(), QString::fromUtf8(c.text).arg(path));
    if (socketFd >= 0) ::close(socketFd);
  }
}

// A save made as it comes: many pieces, into a new file, over a file with
// another link (written in place) and into a pipe, each whole and in order.
TEST_F(ByteFileTest, SavesPiecesAsTheyCome) {
  std::string whole;
  for (int i = 0; i < 5000; ++i) whole += std::to_string(i) + (i % 7 == 0 ? "\r\n" : " ");
  const auto pieces = [&whole] {
    return [&whole, at = std::size_t{0}, size = std::size_t{1}]() mutable {
      const std::string_view piece = std::string_view(whole).substr(std::min(at, whole.size()), size);
      at += piece.size();
      size = size * 3 % 1021 + 1;
      return piece;
    };
  };
  ByteFile::Save(Path("new.txt"), whole.size(), pieces());
  EXPECT_EQ(Read(Path("new.txt")), whole);

  Write(Path("a.txt"), std::string(100000, 'o'));
  ASSERT_EQ(::link(Native(Path("a.txt")).constData(), Native(Path("b.txt")).constData()), 0);
  ByteFile::Save(Path("a.txt"), whole.size(), pieces());
  EXPECT_EQ(Read(Path("b.txt")), whole);

  const std::string fifo = Native(Path("pipe")).toStdString();
  ASSERT_TRUE(test::MakeNode(test::NodeKind::Fifo, fifo));
  test::FifoReader reader(fifo);
  ByteFile::Save(Path("pipe"), whole.size(), pieces());
  EXPECT_EQ(reader.Received(), whole);
}

}  // namespace
}  // namespace corvane
