// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The main window as a desktop program: its data files found from any
// working folder, file dialogs that start where the user keeps files, and
// the usual keys on the pane with the focus.
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "box_watcher.h"
#include "files/data_files.h"
#include "open_window.h"
#include "state_folder.h"
#include "test_files.h"

namespace {

// Object names of the window's buttons. The key test counts the clicks of every one, so a key that
// also presses a wrong button is noticed. Each name must belong to a button in the window, since
// the test uses what it finds at once.
const char* const kButtonIds[] = {
    "IDC_HANZI_LOAD", "IDC_HANZI_PASTE", "IDC_HANZI_COPY", "IDC_HANZI_SAVE", "IDC_HANZI_PRINT",
    "IDC_CODE_LOAD",  "IDC_CODE_PASTE",  "IDC_CODE_COPY",  "IDC_CODE_SAVE",  "IDC_CODE_PRINT",
    "IDC_HELP_TEXT",  "IDC_PRINT_BOTH",  "IDC_EXIT",
};

// Answers the next file dialog as a user does, typing the file's full path
// into its name field and pressing Enter, and tells where it started.
class FileDialogAnswer : public QObject {
 public:
  // Must be made before the command that opens the dialog: that call does not return until the
  // dialog closes, and the timer fires from the event loop the dialog runs meanwhile.
  explicit FileDialogAnswer(QString file) : file_(std::move(file)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      // No modal window yet, or one of another kind, gives null here, and the next tick tries
      // again.
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      // Stopped before any key is sent, so one object answers one dialog and a later tick cannot
      // type into it again.
      timer_.stop();
      // Read before the name is typed, while the dialog still shows the folder it opened in.
      startedIn = dialog->directory().absolutePath();
      // This is the name field of Qt's own dialog; a native dialog of the platform has no such
      // child widget.
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      name->setText(file_);
      QTest::keyClick(name, Qt::Key_Return);
    });
    timer_.start();
  }
  // Stays empty if no dialog was answered, so comparing it with a folder then fails.
  QString startedIn;

 private:
  QString file_;
  QTimer timer_;
};

}  // namespace

// Each test runs in a temporary folder of its own, with "work" as the working folder and "data" as
// the installed data folder. The tests add what else they need.
class DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void dataFilesFromWorkingFolderThenDataFolder_data();
  void dataFilesFromWorkingFolderThenDataFolder();
  void fileDialogsStartInDocumentsThenLastFolder_data();
  void fileDialogsStartInDocumentsThenLastFolder();
  void keysPressThePaneButtons_data();
  void keysPressThePaneButtons();
  void ctrlOLoadsAndCtrlQExits();

 private:
  std::unique_ptr<StateFolder> stateFolder_;
  // Usable only between init and cleanup, while dir_ holds a folder.
  QString Path(const QString& name) const { return dir_->filePath(name); }

  std::unique_ptr<QTemporaryDir> dir_;
  QString oldCwd_;
  QByteArray oldHome_;
  QByteArray oldConfig_;
};

void DesktopTest::init() {
  stateFolder_.reset();  // gives the environment back before the next takes it
  // If the old object were still there, the new one would save the old folder as the value to
  // restore, and the old one's destructor would then overwrite the new setting.
  stateFolder_ = std::make_unique<StateFolder>();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("work")));
  QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("data")));
  oldCwd_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(Path(QStringLiteral("work"))));
  corvane::SetInstalledDataFolder(Path(QStringLiteral("data")));
  // The table lies only in the data folder, so a test that adds none to "work" translates 中 to
  // 0022 from here.
  WriteFile(Path(QStringLiteral("data/telex.dat")), SmallTable());
  // Kept for every test, though only the file dialog test changes these variables, so that cleanup
  // can put them back without asking which test ran.
  oldHome_ = qgetenv("HOME");
  oldConfig_ = qgetenv("XDG_CONFIG_HOME");
}

void DesktopTest::cleanup() {
  qputenv("HOME", oldHome_);
  qputenv("XDG_CONFIG_HOME", oldConfig_);
  corvane::SetInstalledDataFolder({});
  // Leaves the temporary folder before it is deleted on the next line.
  QDir::setCurrent(oldCwd_);
  dir_.reset();
}

void DesktopTest::dataFilesFromWorkingFolderThenDataFolder_data() {
  QTest::addColumn<std::string>("workTable");  // empty: none in the working folder
  QTest::addColumn<std::string>("workHelp");
  QTest::addColumn<std::string>("code");
  QTest::addColumn<std::string>("help");
  const std::string dataHelp = Gbk("一丁");
  // The code 0022 can only come from the table init wrote to the data folder.
  QTest::newRow("empty working folder: the data folder's files")
      << std::string() << std::string() << std::string("0022 ") << dataHelp;
  // Here both folders have both files, with different contents: 9999 and 七 show that the working
  // folder won.
  QTest::newRow("the working folder's files come first")
      << Gbk("中9999\r\n") << Gbk("七") << std::string("9999 ") << Gbk("七");
}

void DesktopTest::dataFilesFromWorkingFolderThenDataFolder() {
  QFETCH(std::string, workTable);
  QFETCH(std::string, workHelp);
  QFETCH(std::string, code);
  QFETCH(std::string, help);
  WriteFile(Path(QStringLiteral("data/HELP.TXT")), Gbk("一丁"));
  if (!workTable.empty()) WriteFile(Path(QStringLiteral("work/telex.dat")), workTable);
  if (!workHelp.empty()) WriteFile(Path(QStringLiteral("work/HELP.TXT")), workHelp);

  // Watches from before the window opens, so a message box during start-up counts as well as one
  // from the help button.
  BoxWatcher box;
  auto dlg = OpenWindow();
  QVERIFY(!box.seen);
  Type(dlg->HanziEdit, QString::fromUtf8("中"));
  // Nothing waits here: the translation is done by the time the typed character has been handled.
  QCOMPARE(dlg->CodeEdit->Bytes(), code);
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HELP_TEXT"))->click();
  QVERIFY(!box.seen);
  // The help text takes the place of the 中 typed before.
  QCOMPARE(dlg->HanziEdit->Bytes(), help);
}

void DesktopTest::fileDialogsStartInDocumentsThenLastFolder_data() {
  QTest::addColumn<bool>("documentsExists");
  QTest::newRow("documents folder") << true;
  QTest::newRow("no documents folder: home") << false;
}

void DesktopTest::fileDialogsStartInDocumentsThenLastFolder() {
  QFETCH(bool, documentsExists);
  const QString home = Path(QStringLiteral("home"));
  QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
  if (documentsExists) QVERIFY(QDir().mkpath(home + QStringLiteral("/Documents")));
  // Both variables point into the test's folder, so neither the real home nor its own setting for
  // the documents folder has a say. With no such setting, the documents folder is Documents under
  // the home folder.
  qputenv("HOME", QFile::encodeName(home));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
  const QString elsewhere = Path(QStringLiteral("elsewhere"));
  QVERIFY(QDir().mkpath(elsewhere));
  WriteFile(elsewhere + QStringLiteral("/in.txt"), Gbk("中"));

  auto dlg = OpenWindow();
  {
    // Lives in a block of its own, so that it is gone before the next dialog gets its answer.
    FileDialogAnswer answer(elsewhere + QStringLiteral("/in.txt"));
    dlg->OnHanziLoad();
    QCOMPARE(answer.startedIn, documentsExists ? home + QStringLiteral("/Documents") : home);
  }
  QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("中"));
  {
    // The save dialog of the other pane starts where the last file was chosen.
    FileDialogAnswer answer(elsewhere + QStringLiteral("/out.txt"));
    // Loading was done from the other pane, so the remembered folder is shared by the two panes
    // and by loading and saving.
    dlg->OnCodeSave();
    QCOMPARE(answer.startedIn, elsewhere);
  }
  // The code pane was never typed in: its text is the translation of the 中 that was loaded.
  QCOMPARE(ReadFile(elsewhere + QStringLiteral("/out.txt")), std::string("0022 "));
}

// O, S and P go to the button of the pane with the focus; Q leads to the same button from both.
void DesktopTest::keysPressThePaneButtons_data() {
  QTest::addColumn<bool>("inHanzi");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("button");
  QTest::newRow("Ctrl+O in the hanzi pane") << true << int(Qt::Key_O) << QStringLiteral("IDC_HANZI_LOAD");
  QTest::newRow("Ctrl+S in the hanzi pane") << true << int(Qt::Key_S) << QStringLiteral("IDC_HANZI_SAVE");
  QTest::newRow("Ctrl+P in the hanzi pane") << true << int(Qt::Key_P) << QStringLiteral("IDC_HANZI_PRINT");
  QTest::newRow("Ctrl+Q in the hanzi pane") << true << int(Qt::Key_Q) << QStringLiteral("IDC_EXIT");
  QTest::newRow("Ctrl+O in the code pane") << false << int(Qt::Key_O) << QStringLiteral("IDC_CODE_LOAD");
  QTest::newRow("Ctrl+S in the code pane") << false << int(Qt::Key_S) << QStringLiteral("IDC_CODE_SAVE");
  QTest::newRow("Ctrl+P in the code pane") << false << int(Qt::Key_P) << QStringLiteral("IDC_CODE_PRINT");
  QTest::newRow("Ctrl+Q in the code pane") << false << int(Qt::Key_Q) << QStringLiteral("IDC_EXIT");
}

void DesktopTest::keysPressThePaneButtons() {
  QFETCH(bool, inHanzi);
  QFETCH(int, key);
  QFETCH(QString, button);
  auto dlg = OpenWindow();
  corvane::PaneEdit* pane = inHanzi ? dlg->HanziEdit : dlg->CodeEdit;
  // Counted, not run: what each button does is tested on its own.
  std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
  for (const char* id : kButtonIds) {
    auto* b = dlg->findChild<QPushButton*>(QString::fromUtf8(id));
    // Takes away only the window's own connections. The button still sends its signal, which the
    // spy then counts, and no dialog opens or window closes.
    QObject::disconnect(b, &QPushButton::clicked, dlg.get(), nullptr);
    clicks[b->objectName()] = std::make_unique<QSignalSpy>(b, &QPushButton::clicked);
  }
  pane->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pane));

  // While a translation runs the buttons are disabled, and so are the keys.
  dlg->DisableCommands();
  QTest::keyClick(pane, Qt::Key(key), Qt::ControlModifier);
  dlg->EnableCommands();
  QTest::keyClick(pane, Qt::Key(key), Qt::ControlModifier);
  // The key was pressed twice but counts once, as the first press met disabled buttons. The count
  // of 0 for the others shows that no second button reacted.
  for (const auto& [id, spy] : clicks) QVERIFY2(spy->count() == (id == button ? 1 : 0), qPrintable(id));
  QCOMPARE(pane->toPlainText(), QString());  // the key typed nothing

  // With the focus on a button, no pane is meant: only Ctrl+Q still acts.
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HELP_TEXT"))->setFocus();
  QTRY_VERIFY(!pane->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
  // Ctrl+Q comes to 2, one press from the pane and one from the help button. The other keys stay
  // at the 1 from the pane.
  QCOMPARE(clicks[button]->count(), key == Qt::Key_Q ? 2 : 1);
}

// Unlike the test above, this one leaves the buttons connected and follows two keys through to
// their effect.
void DesktopTest::ctrlOLoadsAndCtrlQExits() {
  WriteFile(Path(QStringLiteral("in.txt")), "0022 ");
  auto dlg = OpenWindow();
  // Gives the path directly, so no file dialog opens.
  dlg->ChooseOpenPath = [&] { return Path(QStringLiteral("in.txt")); };
  dlg->CodeEdit->setFocus();
  QTRY_VERIFY(dlg->CodeEdit->hasFocus());
  QTest::keyClick(dlg->CodeEdit, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0022 "));
  QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("中"));

  QTest::keyClick(dlg->CodeEdit, Qt::Key_Q, Qt::ControlModifier);
  // The window is hidden but not destroyed, since dlg owns it, so its result can still be read.
  QVERIFY(!dlg->isVisible());
  QCOMPARE(dlg->result(), int(QDialog::Rejected));
}

QTEST_MAIN(DesktopTest)
#include "translator_dlg_desktop_test.moc"
