// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// File errors made for real and shown in the window's file error box.
// Run by run_with_mounts.sh, which mounts a small tmpfs (CORVANE_FULL_DIR)
// and a read-only tmpfs holding existing.txt (CORVANE_RO_DIR) in a mount
// namespace of the test's own; rows that need them are skipped without.
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "box_watcher.h"
#include "test_files.h"
#include "state_folder.h"

namespace {

// Every data row prepares one path, clicks the window's real load or save button on it and expects
// exactly one error box. Afterwards both panes must hold what they held before the click, and no
// temporary file may remain beside the target. Setup says what is made at the path beforehand,
// Command which button is pressed. Locks are held by a child process, and a test waits until the
// lock can be seen before it opens the window. A separate test covers a locked code table, which
// fails while the window initialises instead of at a click.
enum class Command { Load, Save };
enum class Setup { None, OldFile, HardLinkedOldFile, ReadOnlyFile, LockedFile, NamedPipe };

// Asks for a shared lock without waiting, which fails while another open of the file holds an
// exclusive one. If the request succeeds, closing the descriptor drops the lock again, so polling
// leaves nothing behind. A file that can't be opened counts as not locked.
bool LockedElsewhere(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
  ::close(fd);
  return locked;
}

// Another process holding an exclusive lock on a file until the test ends.
class LockHolder {
 public:
  // start() returns before the child has taken the lock, so a caller must poll LockedElsewhere
  // before relying on it. The sleep bounds the hold to 60 seconds.
  explicit LockHolder(const QString& path) {
    process_.start(QStringLiteral("flock"), {QStringLiteral("-x"), path, QStringLiteral("sleep"), QStringLiteral("60")});
  }
  ~LockHolder() {
    process_.kill();
    // Waits for the killed child to be reaped, so that process_ is not destroyed while it still
    // runs.
    process_.waitForFinished();
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

 private:
  QProcess process_;
};

}  // namespace

// QTest can carry the two enums as column types only once they are known to the meta-type system.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Setup)

class FileErrorsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void commandShowsFileError_data();
  void commandShowsFileError();
  void lockedTableShowsSharingViolation();

 private:
  std::unique_ptr<StateFolder> stateFolder_;
  std::unique_ptr<QTemporaryDir> dir_;
  QString oldCwd_;
};

void FileErrorsTest::init() {
  stateFolder_.reset();  // gives the environment back before the next takes it
  stateFolder_ = std::make_unique<StateFolder>();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  // Remembered before the change below, so that cleanup() can go back to it.
  oldCwd_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir_->path()));
  // The window opens its table by the bare name telex.dat, so the file must be in the current
  // folder before OnInitDialog runs.
  WriteFile(dir_->filePath(QStringLiteral("telex.dat")), SmallTable());
}

void FileErrorsTest::cleanup() {
  // Leaves the temporary folder before it is deleted; otherwise the process would stand in a
  // folder that no longer exists.
  QDir::setCurrent(oldCwd_);
  dir_.reset();
}

void FileErrorsTest::commandShowsFileError_data() {
  QTest::addColumn<Command>("command");
  QTest::addColumn<QString>("base");  // "tmp", or the variable naming a mount
  QTest::addColumn<QString>("name");
  QTest::addColumn<Setup>("setup");
  QTest::addColumn<QString>("text");  // %1: the full path

  const QString tmp = QStringLiteral("tmp");
  const QString ro = QStringLiteral("CORVANE_RO_DIR");
  const QString full = QStringLiteral("CORVANE_FULL_DIR");
  QTest::newRow("load: missing file (2)") << Command::Load << tmp << QStringLiteral("none.txt") << Setup::None
                                          << QString::fromUtf8("没有找到 %1。");
  QTest::newRow("load: missing directory (3)") << Command::Load << tmp << QStringLiteral("nodir/a.txt") << Setup::None
                                               << QString::fromUtf8("%1 中包含无效的路径。");
  QTest::newRow("save: missing directory (3)") << Command::Save << tmp << QStringLiteral("nodir/a.txt") << Setup::None
                                               << QString::fromUtf8("%1 中包含无效的路径。");
  QTest::newRow("save: read-only file (5)") << Command::Save << tmp << QStringLiteral("ro.txt") << Setup::ReadOnlyFile
                                            << QString::fromUtf8("对 %1 的存取被拒绝。");
  QTest::newRow("save: new file on read-only mount (5)") << Command::Save << ro << QStringLiteral("new.txt")
                                                         << Setup::None << QString::fromUtf8("对 %1 的存取被拒绝。");
  QTest::newRow("save: existing file on read-only mount (5)") << Command::Save << ro << QStringLiteral("existing.txt")
                                                              << Setup::None << QString::fromUtf8("对 %1 的存取被拒绝。");
  QTest::newRow("load: file locked by another process (11)") << Command::Load << tmp << QStringLiteral("locked.txt")
                                                             << Setup::LockedFile
                                                             << QString::fromUtf8("在存取 %1 时发生共享违例。");
  QTest::newRow("save: file locked by another process (11)") << Command::Save << tmp << QStringLiteral("locked.txt")
                                                             << Setup::LockedFile
                                                             << QString::fromUtf8("在存取 %1 时发生共享违例。");
  QTest::newRow("save: full disk keeps the old file (13)") << Command::Save << full << QStringLiteral("old.txt")
                                                           << Setup::OldFile << QString::fromUtf8("在存取 %1 时磁盘已满。");
  // Opening one waited for a writer that never came, the window frozen.
  QTest::newRow("load: named pipe is refused, not waited on") << Command::Load << tmp << QStringLiteral("pipe")
                                                              << Setup::NamedPipe
                                                              << QString::fromUtf8("%1 是命名管道，不是普通文件，没有读取。");
  // Written in place, to keep the other link: the space is reserved first.
  QTest::newRow("save: full disk keeps a hard-linked old file (13)")
      << Command::Save << full << QStringLiteral("linked.txt") << Setup::HardLinkedOldFile
      << QString::fromUtf8("在存取 %1 时磁盘已满。");
}

void FileErrorsTest::commandShowsFileError() {
  QFETCH(Command, command);
  QFETCH(QString, base);
  QFETCH(QString, name);
  QFETCH(Setup, setup);
  QFETCH(QString, text);

  QString baseDir = dir_->path();
  // Any base but "tmp" is the name of an environment variable holding the mount's path. When it is
  // unset or empty, QSKIP returns here, before anything is created.
  if (base != QLatin1String("tmp")) {
    baseDir = qEnvironmentVariable(base.toLatin1().constData());
    if (baseDir.isEmpty()) QSKIP("no mount given: run through run_with_mounts.sh");
  }
  const QString path = baseDir + QLatin1Char('/') + name;
  const std::string old = "old content";
  std::unique_ptr<LockHolder> lock;
  switch (setup) {
    case Setup::None:
      break;
    case Setup::OldFile:
      WriteFile(path, old);
      break;
    case Setup::HardLinkedOldFile:
      WriteFile(path, old);
      // The second name is on the same mount, as a hard link requires, and raises the file's link
      // count to two.
      QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(path + QLatin1String(".link")).constData()) == 0);
      break;
    case Setup::ReadOnlyFile:
      WriteFile(path, old);
      QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
      break;
    case Setup::LockedFile:
      WriteFile(path, old);
      lock = std::make_unique<LockHolder>(path);
      // Without this wait the click could come before the child has its lock, and the command
      // would succeed.
      QTRY_VERIFY(LockedElsewhere(path));
      break;
    case Setup::NamedPipe:
      QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
      break;
  }
  // A pipe is not read here either.
  const std::string before = setup == Setup::NamedPipe ? std::string() : ReadFile(path);

  CTranslatorDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  Type(dlg.HanziEdit, QString::fromUtf8("中丁"));
  // Large enough to overflow the small tmpfs.
  const std::string code = std::string(256 * 1024, '7');
  // Comes after the typing, because typing in the hanzi pane writes its translation into this one.
  // The 262144 digits are what the save rows try to write.
  dlg.CodeEdit->SetBytes(code);
  // Both choosers answer with the row's path, so no file dialog opens.
  dlg.ChooseOpenPath = [&] { return path; };
  dlg.ChooseSavePath = [&] { return path; };

  // Must exist before the click, since click() returns only when the whole command, its error box
  // included, is over.
  BoxWatcher box;
  // Loads go through the hanzi pane and saves through the code pane, which holds the large text.
  dlg.findChild<QPushButton*>(command == Command::Load ? QStringLiteral("IDC_HANZI_LOAD")
                                                       : QStringLiteral("IDC_CODE_SAVE"))
      ->click();

  QVERIFY(box.seen);
  // For nodir/a.txt in a folder /tmp/x, the box must read "/tmp/x/nodir/a.txt 中包含无效的路径。".
  QCOMPARE(box.text, text.arg(path));
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.title, QCoreApplication::applicationName());
  QCOMPARE(box.buttons, 1);
  QCOMPARE(box.ownedBy, static_cast<QWidget*>(&dlg));
  // What the command had not done stays undone, and the window carries on.
  QCOMPARE(dlg.HanziEdit->Bytes(), Gbk("中丁"));
  QCOMPARE(dlg.CodeEdit->Bytes(), code);
  // The lock is advisory, so the file can be read here even in the locked rows.
  if (setup != Setup::NamedPipe) QCOMPARE(ReadFile(path), before);
  QVERIFY(dlg.isVisible());
  // Names starting with a dot are listed only with QDir::Hidden; without it this check would pass
  // whatever was left.
  const QStringList left = QDir(QFileInfo(path).path()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
  QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

void FileErrorsTest::lockedTableShowsSharingViolation() {
  LockHolder lock(dir_->filePath(QStringLiteral("telex.dat")));
  QTRY_VERIFY(LockedElsewhere(dir_->filePath(QStringLiteral("telex.dat"))));
  CTranslatorDlg dlg;
  // The error comes up inside OnInitDialog, so the watcher has to be ready before that call.
  BoxWatcher box;
  dlg.OnInitDialog();
  QVERIFY(box.seen);
  // The table is named as it was opened, by its relative name, unlike the full paths in the load
  // and save boxes.
  QCOMPARE(box.text, QString::fromUtf8("无法打开文件：telex.dat\n在存取 telex.dat 时发生共享违例。"));
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  // A table that could not be read leaves the window with no codes at all.
  QVERIFY(dlg.TelegraphTable.Empty());
}

QTEST_MAIN(FileErrorsTest)
#include "file_errors_test.moc"
