// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Keeping the panes when the state folder is unkind: a copy that cannot be
// written is shown and closing asks first; a copy too big for memory stays
// where it is; links and another user's folder are not followed or used;
// leftovers of interrupted writes go. The full and read-only disks are
// mounts of run_with_mounts.sh; without them those rows are skipped.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "box_answer.h"
#include "desktop/kept_copy.h"
#include "desktop/state_keeper.h"
#include "files/data_files.h"
#include "open_window.h"
#include "test_files.h"

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

struct stat Lstat(const QString& path) {
  struct stat st {};
  ::lstat(Native(path).constData(), &st);
  return st;
}

// Fills the file system of folder until nothing more fits.
void Fill(const QString& folder) {
  QFile filler(folder + QStringLiteral("/filler"));
  QVERIFY(filler.open(QIODevice::WriteOnly));
  const QByteArray block(4096, 'x');
  while (filler.write(block) == block.size() && filler.flush()) {
  }
}

const QString kFailing = QString::fromUtf8("无法保留窗口的内容");

}  // namespace

class KeepTroublesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void unwritableCopyIsShownAndClosingAsks_data();
  void unwritableCopyIsShownAndClosingAsks();
  void keptCopyTooBigForMemoryIsLeftWithABox();
  void plantedLinksAreNotFollowed();
  void linkedOrForeignFolderIsRefusedWithABox_data();
  void linkedOrForeignFolderIsRefusedWithABox();
  void leftoversOfInterruptedWritesAreRemoved();

 private:
  QString Path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }
  void UseStateHome(const QString& home) { qputenv("XDG_STATE_HOME", Native(home)); }
  QString Copies() const { return qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/corvane"); }
  QStringList Files(const char* pattern) const {
    return QDir(Copies()).entryList({QString::fromUtf8(pattern)}, QDir::Files | QDir::System | QDir::Hidden);
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QTemporaryDir> settings_;
  QString oldCwd_;
  QByteArray oldStateHome_;
};

void KeepTroublesTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  oldCwd_ = QDir::currentPath();
  oldStateHome_ = qgetenv("XDG_STATE_HOME");
  QVERIFY(QDir::setCurrent(dir_->path()));
  WriteFile(Path("telex.dat"), SmallTable());
  corvane::SetInstalledDataFolder(Path("installed"));
  settings_ = std::make_unique<QTemporaryDir>();
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
  UseStateHome(Path("state"));
}

void KeepTroublesTest::cleanup() {
  corvane::SetInstalledDataFolder({});
  QDir::setCurrent(oldCwd_);
  qputenv("XDG_STATE_HOME", oldStateHome_);
  dir_.reset();
  settings_.reset();
}

void KeepTroublesTest::unwritableCopyIsShownAndClosingAsks_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("full disk") << QStringLiteral("full");
  QTest::newRow("read-only disk") << QStringLiteral("read-only");
  // Holds for root too, as modes do not.
  QTest::newRow("a file where a folder should be") << QStringLiteral("file");
}

void KeepTroublesTest::unwritableCopyIsShownAndClosingAsks() {
  QFETCH(QString, how);
  if (how == QStringLiteral("file")) {
    WriteFile(Path("state"), "not a folder");
    UseStateHome(Path("state"));
  } else {
    const QString mount = qEnvironmentVariable(how == QStringLiteral("full") ? "CORVANE_FULL_DIR" : "CORVANE_RO_DIR");
    if (mount.isEmpty()) QSKIP("needs the mounts of run_with_mounts.sh");
    UseStateHome(mount);
    if (how == QStringLiteral("full")) Fill(mount);
  }
  // The mounts serve the other rows too.
  const auto emptied = qScopeGuard([] {
    QFile::remove(qEnvironmentVariable("CORVANE_FULL_DIR") + QStringLiteral("/filler"));
    QDir(qEnvironmentVariable("CORVANE_FULL_DIR") + QStringLiteral("/corvane")).removeRecursively();
  });

  auto dlg = OpenWindow();
  Type(dlg->CodeEdit, QStringLiteral("0022 0001"));
  // Seen from the first failed copy on, without closing.
  QTRY_VERIFY2(dlg->Hint->text().contains(kFailing), qPrintable(dlg->Hint->text()));
  const std::string hanzi = dlg->HanziEdit->Bytes();
  const std::string code = dlg->CodeEdit->Bytes();

  {
    BoxAnswer answer(QStringLiteral("IDC_KEEP_OPEN"));
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    QVERIFY(answer.seen);
    QCOMPARE(answer.name, QStringLiteral("IDD_CLOSE_UNKEPT"));
    QVERIFY2(answer.informative.contains(kFailing), qPrintable(answer.informative));
  }
  QVERIFY(dlg->isVisible());
  QCOMPARE(dlg->CodeEdit->toPlainText(), QStringLiteral("0022 0001"));

  // Saved elsewhere, pane by pane, then closed.
  QStringList chosen = {Path("hanzi.txt"), Path("code.txt")};
  dlg->ChooseSavePath = [&] { return chosen.isEmpty() ? QString() : chosen.takeFirst(); };
  {
    BoxAnswer answer(QStringLiteral("IDC_SAVE_ELSEWHERE"));
    dlg->OnExit();
    QVERIFY(answer.seen);
  }
  QVERIFY(!dlg->isVisible());
  QCOMPARE(ReadFile(Path("hanzi.txt")), hanzi);
  QCOMPARE(ReadFile(Path("code.txt")), code);

  // Closed anyway, by the close box.
  dlg = OpenWindow();
  Type(dlg->CodeEdit, QStringLiteral("0003"));
  {
    BoxAnswer answer(QStringLiteral("IDC_CLOSE_ANYWAY"));
    dlg->close();
    QVERIFY(answer.seen);
  }
  QVERIFY(!dlg->isVisible());

  // A signal cannot ask: it keeps what it can and closes.
  dlg = OpenWindow();
  Type(dlg->CodeEdit, QStringLiteral("0002"));
  ::raise(SIGTERM);
  QTRY_VERIFY(!dlg->isVisible());

  // With keeping off, nothing is lost that the user meant to keep.
  dlg = OpenWindow();
  Type(dlg->CodeEdit, QStringLiteral("0002"));
  dlg->SystemMenu()->findChild<QAction*>(QStringLiteral("IDM_KEEP_ON_CLOSE"))->trigger();
  QVERIFY(!dlg->Hint->text().contains(kFailing));
  QTest::keyClick(dlg.get(), Qt::Key_Escape);
  QVERIFY(!dlg->isVisible());
}

void KeepTroublesTest::keptCopyTooBigForMemoryIsLeftWithABox() {
  // A copy whose header claims a terabyte, as a sparse file: no memory
  // holds it, and no disk is needed for it.
  QVERIFY(QDir().mkpath(Copies()));
  const QString copy = Copies() + QStringLiteral("/brannic-1-big-0.state");
  {
    QFile file(copy);
    QVERIFY(file.open(QIODevice::WriteOnly));
    constexpr qint64 kSize = qint64{1} << 40;
    file.write(corvane::KeptCopy::Header(kSize - corvane::KeptCopy::kHeaderSize - corvane::KeptCopy::kHashSize));
    QVERIFY(file.resize(kSize));
  }
  for (int start = 0; start < 2; ++start) {
    BoxAnswer answer(QMessageBox::Ok);
    auto dlg = OpenWindow();
    QVERIFY(answer.seen);
    QVERIFY2(answer.text.contains(copy), qPrintable(answer.text));
    QVERIFY(dlg->isVisible() && dlg->HanziEdit->document()->isEmpty());
    // Left where it was, for a start with more memory.
    QCOMPARE(QFileInfo(copy).size(), qint64{1} << 40);
    QCOMPARE(Files("*.state"), QStringList{QFileInfo(copy).fileName()});
    Type(dlg->CodeEdit, QStringLiteral("0022"));
    dlg->Keeper()->WriteNow();
    QVERIFY(!dlg->Keeper()->Failing());
    dlg->CodeEdit->clear();
    dlg->HanziEdit->clear();
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
  }
}

void KeepTroublesTest::plantedLinksAreNotFollowed() {
  WriteFile(Path("precious"), "precious");
  QVERIFY(::chmod(Native(Path("precious")).constData(), 0644) == 0);
  auto dlg = OpenWindow();
  const QString copy = dlg->Keeper()->FilePath();
  // At the temporary name the lock file gives away, and at the copy's own.
  for (const QString& planted : {copy + QStringLiteral(".tmp"), copy})
    QVERIFY(QFile::link(Path("precious"), planted));
  Type(dlg->CodeEdit, QStringLiteral("0022"));
  dlg->Keeper()->WriteNow();
  QVERIFY(!dlg->Keeper()->Failing());
  QCOMPARE(ReadFile(Path("precious")), std::string("precious"));
  QCOMPARE(Lstat(Path("precious")).st_mode & 07777, 0644u);
  QVERIFY(S_ISREG(Lstat(copy).st_mode));
  QCOMPARE(Lstat(copy).st_mode & 07777, 0600u);
  QTest::keyClick(dlg.get(), Qt::Key_Escape);
  dlg.reset();
  dlg = OpenWindow();
  QCOMPARE(dlg->CodeEdit->toPlainText(), QStringLiteral("0022"));
}

void KeepTroublesTest::linkedOrForeignFolderIsRefusedWithABox_data() {
  QTest::addColumn<bool>("link");
  QTest::newRow("a link to a folder") << true;
  QTest::newRow("another user's folder") << false;
}

void KeepTroublesTest::linkedOrForeignFolderIsRefusedWithABox() {
  QFETCH(bool, link);
  const QString elsewhere = Path("elsewhere");
  QVERIFY(QDir().mkpath(elsewhere));
  QVERIFY(::chmod(Native(elsewhere).constData(), 0755) == 0);
  QVERIFY(QDir().mkpath(Path("state")));
  if (link) {
    QVERIFY(QFile::link(elsewhere, Copies()));
  } else {
    if (::geteuid() != 0) QSKIP("needs root to give the folder to another user");
    QVERIFY(QDir().mkpath(Copies()));
    QVERIFY(::chown(Native(Copies()).constData(), 65534, 65534) == 0);
    QVERIFY(::chmod(Native(Copies()).constData(), 0777) == 0);
  }
  const QString folder = link ? elsewhere : Copies();
  std::unique_ptr<CTranslatorDlg> dlg;
  {
    BoxAnswer answer(QMessageBox::Ok);
    dlg = OpenWindow();
    QVERIFY(answer.seen);
    QVERIFY2(answer.text.contains(Copies()), qPrintable(answer.text));
  }
  // The window works, keeps nothing there and leaves the folder as it was.
  Type(dlg->CodeEdit, QStringLiteral("0022"));
  QVERIFY(!dlg->HanziEdit->document()->isEmpty());
  dlg->Keeper()->WriteNow();
  QVERIFY(dlg->Keeper()->Failing());
  QVERIFY(dlg->Hint->text().contains(kFailing));
  QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden).isEmpty());
  QCOMPARE(Lstat(folder).st_mode & 07777, link ? 0755u : 0777u);
  BoxAnswer answer(QStringLiteral("IDC_CLOSE_ANYWAY"));
  QTest::keyClick(dlg.get(), Qt::Key_Escape);
  QVERIFY(answer.seen);
}

void KeepTroublesTest::leftoversOfInterruptedWritesAreRemoved() {
  QVERIFY(QDir().mkpath(Copies()));
  auto running = OpenWindow();
  const QString ofRunning = running->Keeper()->FilePath() + QStringLiteral(".tmp");
  const QString ofGone = Copies() + QStringLiteral("/brannic-1-gone-0.state.tmp");
  WriteFile(ofRunning, "part of a copy");
  WriteFile(ofGone, "part of a copy");
  {
    auto dlg = OpenWindow();
    QVERIFY(!QFileInfo::exists(ofGone));
    QVERIFY(QFileInfo::exists(ofRunning));
    // And by the off switch.
    WriteFile(ofGone, "part of a copy");
    dlg->SystemMenu()->findChild<QAction*>(QStringLiteral("IDM_KEEP_ON_CLOSE"))->trigger();
    QVERIFY(!QFileInfo::exists(ofGone));
    QVERIFY(QFileInfo::exists(ofRunning));
  }
}

QTEST_MAIN(KeepTroublesTest)
#include "keep_troubles_test.moc"
