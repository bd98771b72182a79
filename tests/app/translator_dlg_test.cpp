// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The main window driven through its real widgets, files and clipboard.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/pane_edit.h"
#include "app/pump.h"
#include "app/translator_dlg.h"
#include "box_watcher.h"
#include "files/data_files.h"
#include "open_window.h"
#include "state_folder.h"
#include "test_files.h"
#include "tests/files/special_nodes.h"
#include "translate/codes_to_text.h"
#include "translate/text_to_codes.h"

namespace {

// Object names of the push buttons, looked up with findChild. The geometry test picks the distance
// a button moves down from the prefix of its name, and several loops use the lookup result without
// a null check, so an entry that names no button crashes them.
const char* const kButtonIds[] = {
    "IDC_HANZI_LOAD", "IDC_HANZI_PASTE", "IDC_HANZI_COPY", "IDC_HANZI_SAVE", "IDC_HANZI_PRINT",
    "IDC_CODE_LOAD",  "IDC_CODE_PASTE",  "IDC_CODE_COPY",  "IDC_CODE_SAVE",  "IDC_CODE_PRINT",
    "IDC_HELP_TEXT",  "IDC_PRINT_BOTH",  "IDC_EXIT",
};

// The text the hint line has to show whenever no translation runs and no encoding is being named.
// It is compared whole, so a change of wording in the window needs the same change here.
QString StandingHint() {
  return QString::fromUtf8(
      "提示：在汉字码窗口输入汉字信息或在电报码窗口输入电报码，翻译后的电报码或汉字内容将在对应的窗口显示。"
      "并可存盘或打印译报后的汉字内容或电报码内容。");
}

// The Taiwan book's table: other codes for 中 and 丁.
std::string SmallTaiwanTable() { return Gbk("中8888\n丁0022\n七0003\n"); }

// Finds a window menu entry by object name. The result is null for an unknown name, and callers
// trigger it unchecked.
QAction* MenuItem(CTranslatorDlg& dlg, const char* id) {
  return dlg.SystemMenu()->findChild<QAction*>(QString::fromUtf8(id));
}

}  // namespace

// Qt Test runs each test slot between init() and cleanup(), and one with a _data twin once per
// row, again between the two. The usual path is to open a window, type into a pane or press a
// button, and compare the bytes of both panes. Assigning ChooseOpenPath and ChooseSavePath answers
// the file dialogs. With the small table that init() writes, 一 is 0001, 丁 is 0002, 七 is 0003 and 中
// is 0022, and the expected strings are built from those codes.
class TranslatorDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startsWithHanziPaneFocusedAndTabOrderOfTemplate();
  void windowGrowsAndKeepsItsSize();
  void typingTranslatesIntoOtherPaneOnly_data();
  void typingTranslatesIntoOtherPaneOnly();
  void deletingEverythingEmptiesBothPanes();
  void typingDuringTranslationIsTranslatedAfterIt_data();
  void typingDuringTranslationIsTranslatedAfterIt();
  void closeDuringTranslationEndsAfterResultIsWritten();
  void escAndExitEndAtOnceEnterDoesNot();
  void load_data();
  void load();
  void filesComeBackByteForByte_data();
  void filesComeBackByteForByte();
  void pastedCharactersCodePage936LacksAreSavedAsUtf8();
  void undoBringsBackTheReplacedText_data();
  void undoBringsBackTheReplacedText();
  void saveWritesExactBytesAndLoadsBack();
  void saveIntoANamedPipeFeedsItsReader();
  void cancelledFileDialogChangesNothing();
  void copyThenPasteThroughClipboard();
  void helpText();
  void missingHelpTextShowsBoxAndKeepsPanes();
  void tableLoad_data();
  void tableLoad();
  void windowMenuOpensAboutBox();
  void codeBookRetranslatesFromPaneChangedLast_data();
  void codeBookRetranslatesFromPaneChangedLast();
  void codeBookSurvivesRestart();
  void missingBookTableShowsBoxAndKeepsTable();

 private:
  // Not released in cleanup(): it lives until the next init() or the end of the test object.
  std::unique_ptr<StateFolder> stateFolder_;
  // Usable only between init() and cleanup(), because dir_ is null outside that span.
  QString Path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }

  // Also the current folder of the process while a test runs, so files named without a path are
  // looked for here.
  std::unique_ptr<QTemporaryDir> dir_;
  // Holds the user settings of one test. Windows opened one after another within a test share it,
  // which is what the restart tests rely on.
  std::unique_ptr<QTemporaryDir> settings_;
  // Where the process was before init() moved it into dir_; cleanup() goes back there.
  QString oldCwd_;
};

// Builds the surroundings that the window reads when it opens: working folder, table file, data
// folder and settings. All of it has to be in place before a test opens its first window.
void TranslatorDlgTest::init() {
  stateFolder_.reset();  // gives the environment back before the next takes it
  // Assignment alone would build the new object first and destroy the old one afterwards, hence
  // the separate reset.
  stateFolder_ = std::make_unique<StateFolder>();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  oldCwd_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir_->path()));
  // This file counts in the tests that list the folder: a test that writes nothing else finds
  // exactly one file.
  WriteFile(Path("telex.dat"), SmallTable());
  // Nothing to find there: the working folder is all these tests use.
  corvane::SetInstalledDataFolder(Path("installed"));
  // Each test starts with no choice of book saved.
  settings_ = std::make_unique<QTemporaryDir>();
  QVERIFY(settings_->isValid());
  // setPath() has no effect on QSettings objects that already exist, so it has to come before a
  // window is made.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
  // Two tests set the interval to zero, and setting it here keeps that from reaching the tests
  // after them.
  corvane::SetPumpInterval(std::chrono::milliseconds(5));
}

// Runs after a failed test too, so the working folder and the data folder do not leak into the
// next one.
void TranslatorDlgTest::cleanup() {
  corvane::SetInstalledDataFolder({});
  // Leave the folder before dir_ deletes it; otherwise the process would stand in a folder that no
  // longer exists.
  QDir::setCurrent(oldCwd_);
  dir_.reset();
  settings_.reset();
}

void TranslatorDlgTest::startsWithHanziPaneFocusedAndTabOrderOfTemplate() {
  auto dlg = OpenWindow();
  // Focus arrives through the event loop after the window is shown, so this waits for it instead
  // of checking once.
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg->HanziEdit));
  // The title carries the name of the book in use, and with no saved choice that is the mainland
  // one.
  QCOMPARE(dlg->windowTitle(), QStringLiteral("Corvane - 大陆码本"));
  // The template's size is the least; the window may grow from it.
  QCOMPARE(dlg->minimumSize(), dlg->size());
  QVERIFY(dlg->maximumSize().width() > dlg->width());
  QVERIFY(dlg->windowFlags() & Qt::WindowMaximizeButtonHint);
  QCOMPARE(dlg->Hint->text(), StandingHint());

  // Save comes before Copy here, unlike in kButtonIds, and Exit follows straight after the two
  // panes. The two lists therefore can't be made from one another.
  const QStringList expected = {
      QStringLiteral("IDC_HANZI_EDIT"), QStringLiteral("IDC_CODE_EDIT"),   QStringLiteral("IDC_EXIT"),
      QStringLiteral("IDC_HANZI_LOAD"), QStringLiteral("IDC_HANZI_PASTE"), QStringLiteral("IDC_HANZI_SAVE"),
      QStringLiteral("IDC_HANZI_COPY"), QStringLiteral("IDC_HANZI_PRINT"), QStringLiteral("IDC_CODE_LOAD"),
      QStringLiteral("IDC_CODE_PASTE"), QStringLiteral("IDC_CODE_SAVE"),   QStringLiteral("IDC_CODE_COPY"),
      QStringLiteral("IDC_CODE_PRINT"), QStringLiteral("IDC_PRINT_BOTH"),  QStringLiteral("IDC_HELP_TEXT"),
      // The row under the template's controls.
      QStringLiteral("IDC_BOOK"),       QStringLiteral("IDC_READING"),
  };
  QStringList order;
  // The focus chain is a ring, so the walk starts at the hanzi pane and stops when it is back
  // there. The do loop is needed because the start is also the end condition.
  QWidget* w = dlg->HanziEdit;
  do {
    // The chain also holds widgets that Tab skips, such as labels. Testing the bit, not the whole
    // policy, lets StrongFocus and WheelFocus count as well.
    if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
    w = w->nextInFocusChain();
  } while (w != dlg->HanziEdit);
  QCOMPARE(order, expected);

  for (const char* id : kButtonIds) {
    auto* button = dlg->findChild<QPushButton*>(QString::fromUtf8(id));
    QVERIFY2(button != nullptr, id);
    // A push button in a QDialog is autoDefault unless told otherwise, and Enter would then press
    // it. The test of the Return key below depends on this being off.
    QVERIFY2(!button->isDefault() && !button->autoDefault(), id);
  }
  QCOMPARE(dlg->HanziEdit->lineWrapMode(), QPlainTextEdit::NoWrap);
}

// The panes share the extra height and take the extra width; each pane's
// buttons and label keep beside it at the right, the last two buttons and
// the hint line at the foot; the size and a maximized window come back at
// the next start.
void TranslatorDlgTest::windowGrowsAndKeepsItsSize() {
  // Geometry is relative to the parent widget. The lookup is not checked, so the id has to exist.
  const auto at = [](const CTranslatorDlg& dlg, const char* id) {
    return dlg.findChild<QWidget*>(QLatin1String(id))->geometry();
  };
  // Finds a pane's label through its buddy link, without needing an object name. If none is linked
  // the result is a null rectangle, and the later comparison fails, since a null rectangle moved
  // by 201 no longer equals a null one.
  const auto label = [](const CTranslatorDlg& dlg, QWidget* pane) {
    for (auto* l : dlg.findChildren<QLabel*>()) {
      if (l->buddy() == pane) return l->geometry();
    }
    return QRect();
  };
  // Odd on purpose: the panes' halves of the extra height round apart.
  const QSize extra(201, 101);
  // Declared outside the blocks because the size set in the first window is checked again in the
  // second and the third.
  QSize grown;
  {
    auto dlg = OpenWindow();
    const QSize base = dlg->size();
    QMap<QByteArray, QRect> before;
    for (const char* id : kButtonIds) before[id] = at(*dlg, id);
    // Positions at the least size. The checks after the resize are written as offsets from these,
    // so they hold whatever the layout's own coordinates are.
    const QRect hanzi = dlg->HanziEdit->geometry(), code = dlg->CodeEdit->geometry(), hint = dlg->Hint->geometry(),
                hanziLabel = label(*dlg, dlg->HanziEdit), codeLabel = label(*dlg, dlg->CodeEdit);
    grown = base + extra;
    dlg->resize(grown);
    QTRY_COMPARE(dlg->size(), grown);
    // Of the 101 extra pixels the upper pane gets 50 and the lower one 51: its top moves down by
    // 50 and its bottom by 101. Both panes take the whole 201 of extra width.
    QCOMPARE(dlg->HanziEdit->geometry(), hanzi.adjusted(0, 0, 201, 50));
    QCOMPARE(dlg->CodeEdit->geometry(), code.adjusted(0, 50, 201, 101));
    // The hint line keeps its height: top and bottom both move by 101, and only the width grows.
    QCOMPARE(dlg->Hint->geometry(), hint.adjusted(0, 101, 201, 101));
    QCOMPARE(label(*dlg, dlg->HanziEdit), hanziLabel.translated(201, 0));
    QCOMPARE(label(*dlg, dlg->CodeEdit), codeLabel.translated(201, 50));
    for (const char* id : kButtonIds) {
      const QByteArray name(id);
      // Hanzi buttons stay at their height, code buttons and the help button go down with the
      // lower pane by 50, and the two at the foot, print both and exit, go down by the full 101.
      const int down = name.startsWith("IDC_HANZI_")                                  ? 0
                       : name.startsWith("IDC_CODE_") || name == "IDC_HELP_TEXT" ? 50
                                                                                      : 101;
      QCOMPARE(at(*dlg, id), before[name].translated(201, down));
    }
    // Smaller than the template is refused.
    dlg->resize(base - QSize(50, 50));
    QTRY_COMPARE(dlg->size(), base);
    // Back to the grown size before closing, as the next window is expected to open with it.
    dlg->resize(grown);
    QTRY_COMPARE(dlg->size(), grown);
    dlg->reject();
  }
  {
    auto dlg = OpenWindow();
    QCOMPARE(dlg->size(), grown);
    QVERIFY(!dlg->isMaximized());
    dlg->showMaximized();
    QTRY_VERIFY(dlg->isMaximized());
    dlg->reject();
  }
  auto dlg = OpenWindow();
  // The maximized state is expected as soon as the window is open, without waiting.
  QVERIFY(dlg->isMaximized());
  // Leaving the maximized state goes back to the size it had before.
  dlg->showNormal();
  // The size kept from the first window has to outlive the maximized session: were the full-screen
  // size saved in its place, this would fail.
  QTRY_COMPARE(dlg->size(), grown);
}

void TranslatorDlgTest::typingTranslatesIntoOtherPaneOnly_data() {
  QTest::addColumn<bool>("intoHanzi");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<std::string>("other");
  // Each code ends with a space and the typed space is kept, so 中丁 followed by a space and a gives
  // 0022, 0002 and then two spaces before the a.
  QTest::newRow("hanzi to codes") << true << QString::fromUtf8("中丁 a") << std::string("0022 0002  a");
  // The full-width comma becomes a plain one, and 汉, which the small table lacks, becomes a
  // question mark. Neither is followed by a space.
  QTest::newRow("unknown hanzi folds") << true << QString::fromUtf8("中，汉") << std::string("0022 ,?");
  // In this direction the result ends with a CR LF that the typed codes did not have.
  QTest::newRow("codes to hanzi") << false << QStringLiteral("0022 0003") << Gbk("中七\r\n");
}

// One body serves both directions: the row decides which pane is typed into and which one has to
// hold the result.
void TranslatorDlgTest::typingTranslatesIntoOtherPaneOnly() {
  QFETCH(bool, intoHanzi);
  QFETCH(QString, typed);
  QFETCH(std::string, other);
  auto dlg = OpenWindow();
  corvane::PaneEdit* source = intoHanzi ? dlg->HanziEdit : dlg->CodeEdit;
  corvane::PaneEdit* target = intoHanzi ? dlg->CodeEdit : dlg->HanziEdit;
  Type(source, typed);
  QCOMPARE(target->Bytes(), other);
  // The result never comes back into the pane that was typed into.
  QCOMPARE(source->toPlainText(), typed);
  QCOMPARE(dlg->Hint->text(), StandingHint());
}

void TranslatorDlgTest::deletingEverythingEmptiesBothPanes() {
  auto dlg = OpenWindow();
  Type(dlg->CodeEdit, QStringLiteral("0022 0001"));
  QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("中一\r\n"));
  dlg->CodeEdit->selectAll();
  // The deletion is one edit that leaves the source empty, and the other pane has to be emptied
  // too instead of keeping its last result.
  QTest::keyClick(dlg->CodeEdit, Qt::Key_Delete);
  QCOMPARE(dlg->CodeEdit->Bytes(), std::string());
  QCOMPARE(dlg->HanziEdit->Bytes(), std::string());
}

// The typed strings are appended to what the panes hold. codeLast sets the order of typing and
// with it which pane has to win. An empty string means that nothing is typed into that pane.
void TranslatorDlgTest::typingDuringTranslationIsTranslatedAfterIt_data() {
  QTest::addColumn<QString>("intoHanzi");
  QTest::addColumn<QString>("intoCode");
  QTest::addColumn<bool>("codeLast");
  QTest::newRow("into the pane being translated") << QString::fromUtf8("一") << QString() << false;
  QTest::newRow("into the other pane") << QString() << QStringLiteral("0003 ") << true;
  QTest::newRow("into both, the other pane last") << QString::fromUtf8("一") << QStringLiteral("0003 ") << true;
  QTest::newRow("into both, the pane being translated last")
      << QString::fromUtf8("一") << QStringLiteral("0003 ") << false;
}

// The translation lets events in while OnHanziChange() is still running, so a timer armed
// beforehand fires in the middle of it. The timer acts as the user and records what it sees; the
// checks follow once the call has returned.
void TranslatorDlgTest::typingDuringTranslationIsTranslatedAfterIt() {
  QFETCH(QString, intoHanzi);
  QFETCH(QString, intoCode);
  QFETCH(bool, codeLast);
  auto dlg = OpenWindow();
  corvane::SetPumpInterval(std::chrono::microseconds(0));  // let events in at every pump
  std::string text;
  // Each round adds 8 bytes, three hanzi of two bytes and CR LF, so the text has 160,000 bytes and
  // the translation gets many chances to pump events.
  for (int i = 0; i < 20000; ++i) text += Gbk("中丁七\r\n");
  // A marker: if it is still there during the translation, the result has not been written early.
  dlg->CodeEdit->SetBytes("old ");
  WriteFile(Path("HELP.TXT"), Gbk("七"));  // a click that got through would load it

  // The start values of -1 can't pass the checks below, so a timer that never fired during the
  // translation shows up as a failure. The values are compared outside the lambda because a
  // failing QCOMPARE returns only from the function it stands in.
  struct Seen {
    int busy = -1;
    QString hint;
    int enabledButtons = -1;
    std::string codeDuring;
  } seen;
  // Has to be armed before the translation starts, since the call below does not return until it
  // is over.
  QTimer::singleShot(0, dlg.get(), [&] {
    seen.busy = dlg->Busy;
    seen.hint = dlg->Hint->text();
    seen.enabledButtons = 0;
    for (const char* id : kButtonIds)
      seen.enabledButtons += dlg->findChild<QPushButton*>(QString::fromUtf8(id))->isEnabled() ? 1 : 0;
    // Read before anything is typed, so that only a write by the program could have changed it.
    seen.codeDuring = dlg->CodeEdit->Bytes();
    // The user types into the panes and clicks a button meanwhile.
    dlg->HanziEdit->moveCursor(QTextCursor::End);
    // Both cursors go to the end so that the typing appends, which is what the expected texts
    // below assume.
    dlg->CodeEdit->moveCursor(QTextCursor::End);
    if (codeLast) Type(dlg->HanziEdit, intoHanzi);
    Type(dlg->CodeEdit, intoCode);
    if (!codeLast) Type(dlg->HanziEdit, intoHanzi);
    // The click lands on a disabled button. Had it worked, the hanzi pane would hold just the
    // single character of the help text.
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("IDC_HELP_TEXT")), Qt::LeftButton);
  });
  dlg->HanziEdit->SetBytes(text);
  // SetBytes() starts no translation by itself, so the change handler is called directly.
  dlg->OnHanziChange();

  QCOMPARE(seen.busy, 1);
  QCOMPARE(seen.hint, QString::fromUtf8("正在翻译，请稍候..."));
  QCOMPARE(seen.enabledButtons, 0);
  QCOMPARE(seen.codeDuring, std::string("old "));
  // The pane changed last keeps what the user made of it; the other one is
  // its translation.
  const corvane::TelegraphTable table(SmallTable());
  // With the code pane last, its text is the marker plus the typed codes, and the hanzi pane is
  // overwritten by the translation of that, including any character typed there meanwhile.
  if (codeLast) {
    QCOMPARE(dlg->CodeEdit->Bytes(), "old " + intoCode.toStdString());
    QCOMPARE(dlg->HanziEdit->Bytes(), corvane::CodesToText(table, dlg->CodeEdit->Bytes()));
  } else {
    // With the hanzi pane last, the long text keeps the character typed at its end, and codes
    // typed into the other pane are replaced.
    QCOMPARE(dlg->HanziEdit->Bytes(), text + Gbk(intoHanzi.toUtf8().constData()));
    QCOMPARE(dlg->CodeEdit->Bytes(), corvane::TextToCodes(table, dlg->HanziEdit->Bytes()));
  }
  // OnHanziChange() returns only when the translation of the text typed meanwhile is finished too,
  // so the buttons and the hint are back without any waiting.
  QCOMPARE(dlg->Busy, 0);
  QCOMPARE(dlg->Hint->text(), StandingHint());
  for (const char* id : kButtonIds) QVERIFY2(dlg->findChild<QPushButton*>(QString::fromUtf8(id))->isEnabled(), id);
}

void TranslatorDlgTest::closeDuringTranslationEndsAfterResultIsWritten() {
  auto dlg = OpenWindow();
  corvane::SetPumpInterval(std::chrono::microseconds(0));
  std::string text;
  for (int i = 0; i < 5000; ++i) text += Gbk("中");
  // Stays false if the timer does not fire during the translation, which then fails the test.
  bool visibleAfterEsc = false;
  QTimer::singleShot(0, dlg.get(), [&] {
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    // Esc is taken but the window remains for now; it closes once the result has been written.
    visibleAfterEsc = dlg->isVisible();
  });
  dlg->HanziEdit->SetBytes(text);
  dlg->OnHanziChange();
  QVERIFY(visibleAfterEsc);
  QVERIFY(!dlg->isVisible());
  QCOMPARE(dlg->result(), int(QDialog::Rejected));
  // Each of the 5000 characters gives four digits and a space, so a complete result has 25,000
  // bytes. A translation cut short by Esc would have fewer.
  QCOMPARE(dlg->CodeEdit->Bytes().size(), std::size_t{5000 * 5});
}

void TranslatorDlgTest::escAndExitEndAtOnceEnterDoesNot() {
  auto dlg = OpenWindow();
  Type(dlg->HanziEdit, QString::fromUtf8("中"));
  // With focus in a pane, Return would be typed as a line break there. Here it goes to the dialog
  // itself, which would press a default button if it had one.
  dlg->HanziEdit->clearFocus();
  QTest::keyClick(dlg.get(), Qt::Key_Return);  // no pane and no button to act on
  QVERIFY(dlg->isVisible());
  dlg->HanziEdit->setFocus();
  // Alt+X has to reach the exit button although the focus is in a text pane.
  QTest::keyClick(dlg->HanziEdit, Qt::Key_X, Qt::AltModifier);
  QTRY_VERIFY(!dlg->isVisible());  // a mnemonic animates the click first

  auto again = OpenWindow();
  // Esc pressed inside a pane has to get through to the dialog, and it closes the window without a
  // delay.
  QTest::keyClick(again->HanziEdit, Qt::Key_Escape);
  QVERIFY(!again->isVisible());
}

void TranslatorDlgTest::load_data() {
  QTest::addColumn<std::string>("file");
  QTest::addColumn<std::string>("hanzi");
  QTest::addColumn<std::string>("code");
  QTest::newRow("empty file empties both panes") << std::string() << std::string() << std::string();
  QTest::newRow("lone LF reads back as CR LF") << Gbk("丁") + "\n" + Gbk("七") << Gbk("丁\r\n七")
                                               << std::string("0002 \r\n0003 ");
}

void TranslatorDlgTest::load() {
  QFETCH(std::string, file);
  QFETCH(std::string, hanzi);
  QFETCH(std::string, code);
  auto dlg = OpenWindow();
  // Puts something into both panes first, so the row with the empty file really has something to
  // empty.
  Type(dlg->HanziEdit, QStringLiteral("x"));
  WriteFile(Path("in.txt"), file);
  // Takes the place of the file dialog. click() then runs the whole load and translation before it
  // returns.
  dlg->ChooseOpenPath = [&] { return Path("in.txt"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_LOAD"))->click();
  QCOMPARE(dlg->HanziEdit->Bytes(), hanzi);
  QCOMPARE(dlg->CodeEdit->Bytes(), code);
}

void TranslatorDlgTest::filesComeBackByteForByte_data() {
  QTest::addColumn<std::string>("file");
  QTest::addColumn<QString>("codes");  // null: not text, so no translation to check
  // This file ends with a line break and so do its codes; the one for the other rows stops after
  // 七.
  const QString utf8Lf = QStringLiteral("0022 0002 \r\n0003 \r\n");
  const QString crLf = QStringLiteral("0022 0002 \r\n0003 ");
  QTest::newRow("UTF-8, LF") << std::string("中丁\n七\n") << utf8Lf;
  QTest::newRow("UTF-8, CR LF") << std::string("中丁\r\n七") << crLf;
  QTest::newRow("UTF-8 with BOM") << std::string("\xEF\xBB\xBF中丁\r\n七") << crLf;
  // The length is given because the text contains zero bytes, at which the literal would otherwise
  // end: a mark and five characters of two bytes each make 12.
  QTest::newRow("UTF-16LE with BOM") << std::string("\xFF\xFE\x2D\x4E\x01\x4E\r\0\n\0\x03\x4E", 12) << crLf;
  QTest::newRow("GBK") << Gbk("中丁\r\n七") << crLf;
  // The stray byte turns into a question mark in the codes, yet the saved file has to contain the
  // byte itself.
  QTest::newRow("GBK with a stray byte") << Gbk("中丁") + "\xFF\r\n" + Gbk("七") << QStringLiteral("0022 0002 ?\r\n0003 ");
  QTest::newRow("lone lead byte at the end") << Gbk("中丁") + "\xB5" << QString();
  QTest::newRow("zero byte in the middle") << Gbk("中") + std::string("\0", 1) + Gbk("丁") << QString();
  QTest::newRow("mixed line breaks") << Gbk("中\r\n丁\n七\r") << QString();
  // The content differs from one system to another, so only the round trip can be checked.
  QTest::newRow("executable") << ReadFile(QStringLiteral("/bin/true")) << QString();
}

// A file loaded, translated and saved unedited comes back byte for byte.
void TranslatorDlgTest::filesComeBackByteForByte() {
  QFETCH(std::string, file);
  QFETCH(QString, codes);
  auto dlg = OpenWindow();
  WriteFile(Path("in.bin"), file);
  dlg->ChooseOpenPath = [&] { return Path("in.bin"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_LOAD"))->click();
  if (!codes.isNull()) QCOMPARE(dlg->CodeEdit->Bytes(), codes.toLatin1().toStdString());
  // The code pane shows any lone CR or LF of the result as a line break.
  const std::string result = corvane::TextToCodes(corvane::TelegraphTable(SmallTable()), dlg->HanziEdit->Bytes());
  QCOMPARE(dlg->CodeEdit->Bytes(), corvane::GbkText::ToBytes(corvane::GbkText::FromBytes(result)));
  dlg->ChooseSavePath = [&] { return Path("out.bin"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_SAVE"))->click();
  // Compared with the original file and not with the pane, whose bytes may differ, for example for
  // UTF-8 input or lone line feeds.
  QCOMPARE(ReadFile(Path("out.bin")), file);
  // The hint names an encoding other than GBK that the file was read in.
  const corvane::TextEncoding encoding = dlg->HanziEdit->Format().encoding;
  if (encoding == corvane::TextEncoding::Cp936) {
    QCOMPARE(dlg->Hint->text(), StandingHint());
  } else {
    QVERIFY2(dlg->Hint->text().contains(QString::fromUtf8(corvane::EncodingName(encoding))),
             qPrintable(dlg->Hint->text()));
  }
}

// Pasted characters that code page 936 lacks: folded or '?' for the
// translation, kept as they are in the pane and in the saved file.
void TranslatorDlgTest::pastedCharactersCodePage936LacksAreSavedAsUtf8() {
  auto dlg = OpenWindow();
  // A no-break space, a superscript two, a hyphenation point and an emoji, none of which code page
  // 936 has, followed by a full-width comma, which it does have.
  const QString pasted = QString::fromUtf8("中\u00A0\u00B2\u2027\U0001F600，丁");
  QGuiApplication::clipboard()->setText(pasted);
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_PASTE"))->click();
  QCOMPARE(dlg->HanziEdit->Text(), pasted);
  // The space and the 2 are folded forms; the hyphenation point and the emoji give one question
  // mark each, although the emoji takes two QChars. The full-width comma stays here and becomes a
  // plain one only in the codes.
  QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("中 2??，丁"));
  QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0022  2??,0002 "));

  dlg->ChooseSavePath = [&] { return Path("out.txt"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_SAVE"))->click();
  // Plain UTF-8 without a byte order mark, since the file has to equal the encoded text exactly.
  QCOMPARE(ReadFile(Path("out.txt")), pasted.toUtf8().toStdString());
  QVERIFY2(dlg->Hint->text().contains(QStringLiteral("UTF-8")), qPrintable(dlg->Hint->text()));

  // Held text in a new pane stays code page 936, and the hint is not repeated.
  Type(dlg->CodeEdit, QStringLiteral(" 0001"));
  QCOMPARE(dlg->Hint->text(), StandingHint());
  dlg->ChooseSavePath = [&] { return Path("codes.txt"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_SAVE"))->click();
  // The hanzi pane now holds a translation of the code pane, so the pasted characters are gone and
  // the file is written as the pane's code page 936 bytes.
  QCOMPARE(ReadFile(Path("codes.txt")), dlg->HanziEdit->Bytes());
  QCOMPARE(dlg->Hint->text(), StandingHint());
}

void TranslatorDlgTest::undoBringsBackTheReplacedText_data() {
  // The rows are named after the button captions. Each button replaces the pane's text from
  // another source: help file, chosen file or clipboard.
  QTest::addColumn<QString>("button");
  QTest::newRow("使用说明") << QStringLiteral("IDC_HELP_TEXT");
  QTest::newRow("<< 文件") << QStringLiteral("IDC_HANZI_LOAD");
  QTest::newRow("<< 粘贴") << QStringLiteral("IDC_HANZI_PASTE");
}

// Ctrl+Z after a replacement brings the typed text back, and the code pane
// follows it by translation.
void TranslatorDlgTest::undoBringsBackTheReplacedText() {
  QFETCH(QString, button);
  auto dlg = OpenWindow();
  WriteFile(Path("HELP.TXT"), Gbk("一"));
  // In UTF-8 on purpose: loading it changes the pane's format, and undo has to take that back as
  // well.
  WriteFile(Path("in.txt"), "\xE4\xB8\x80");  // 一 in UTF-8
  QGuiApplication::clipboard()->setText(QString::fromUtf8("一"));
  dlg->ChooseOpenPath = [&] { return Path("in.txt"); };
  Type(dlg->HanziEdit, QString::fromUtf8("丁七"));
  // A paste replaces only the selection, so everything is selected for the row with the paste
  // button.
  dlg->HanziEdit->selectAll();
  dlg->findChild<QPushButton*>(button)->click();
  QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("一"));
  QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0001 "));

  QTest::keyClick(dlg->HanziEdit, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("丁七"));
  QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0002 0003 "));
  // The format has to return with the text; otherwise a later save would write the old text in the
  // encoding of the file that was undone.
  QCOMPARE(dlg->HanziEdit->Format(), corvane::TextFormat{});
}

void TranslatorDlgTest::saveWritesExactBytesAndLoadsBack() {
  auto dlg = OpenWindow();
  const std::string text = Gbk("中丁 abc\r\n\r\n七 ") + "\x80";  // 0x80 is the euro sign
  dlg->CodeEdit->SetBytes(text);
  // Longer than the new text, so remains of the old content would show if the file were not cut to
  // length.
  WriteFile(Path("out.txt"), "a longer old content that must go");
  dlg->ChooseSavePath = [&] { return Path("out.txt"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_CODE_SAVE"))->click();
  QCOMPARE(ReadFile(Path("out.txt")), text);
  QCOMPARE(dlg->CodeEdit->Bytes(), text);

  // Emptied first, so the comparison after loading can't pass on text that was left over.
  dlg->CodeEdit->SetBytes({});
  dlg->ChooseOpenPath = [&] { return Path("out.txt"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_CODE_LOAD"))->click();
  QCOMPARE(dlg->CodeEdit->Bytes(), text);

  dlg->HanziEdit->SetBytes({});
  dlg->ChooseSavePath = [&] { return Path("empty.txt"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_SAVE"))->click();
  QCOMPARE(ReadFile(Path("empty.txt")), std::string());
  // The three are the table file, out.txt and empty.txt. Hidden files are listed too, so that a
  // leftover temporary with a leading dot would be counted.
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).size(), 3);  // no temporary left
}

// The pipe stays a pipe: its reader gets the pane's bytes, as the dialog
// would have named it (with .txt added).
void TranslatorDlgTest::saveIntoANamedPipeFeedsItsReader() {
  auto dlg = OpenWindow();
  const std::string text = Gbk("中丁 abc\r\n七 ");
  dlg->HanziEdit->SetBytes(text);
  const std::string fifo = QFile::encodeName(Path("pipe.txt")).toStdString();
  QVERIFY(corvane::test::MakeNode(corvane::test::NodeKind::Fifo, fifo));
  // The reader has to exist before the click, because opening a named pipe for writing normally
  // waits until someone reads from it.
  corvane::test::FifoReader reader(fifo);
  dlg->ChooseSavePath = [&] { return Path("pipe.txt"); };
  BoxWatcher box;
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_SAVE"))->click();
  QVERIFY(!box.seen);
  QCOMPARE(reader.Received(), text);
  // Saving through a temporary file and a rename would put a regular file in place of the pipe,
  // and this would catch it.
  QCOMPARE(corvane::test::NodeType(fifo), static_cast<mode_t>(S_IFIFO));
}

void TranslatorDlgTest::cancelledFileDialogChangesNothing() {
  auto dlg = OpenWindow();
  Type(dlg->HanziEdit, QString::fromUtf8("中"));
  // An empty path is what a cancelled dialog gives.
  dlg->ChooseOpenPath = [] { return QString(); };
  dlg->ChooseSavePath = [] { return QString(); };
  dlg->OnHanziLoad();
  dlg->OnCodeSave();
  QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("中"));
  QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0022 "));
  // Just the table file from init(): the cancelled save has created nothing.
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TranslatorDlgTest::copyThenPasteThroughClipboard() {
  auto dlg = OpenWindow();
  QClipboard* clipboard = QGuiApplication::clipboard();
  dlg->HanziEdit->SetBytes(Gbk("中\r\n丁"));
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_COPY"))->click();
  QCOMPARE(clipboard->text(), QString::fromUtf8("中\n丁"));
  // Three characters: the two hanzi and the separator that Qt puts between lines in selected text.
  QCOMPARE(dlg->HanziEdit->textCursor().selectedText().size(), 3);
  QVERIFY(dlg->HanziEdit->textCursor().atEnd());
  QCOMPARE(dlg->CodeEdit->Bytes(), std::string());  // a copy translates nothing

  // The whole pane is still selected, so the paste replaces it.
  clipboard->setText(QString::fromUtf8("七\r\n一"));
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_PASTE"))->click();
  QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("七\r\n一"));
  QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0003 \r\n0001 "));

  clipboard->setText(QStringLiteral("0022"));
  dlg->CodeEdit->moveCursor(QTextCursor::End);
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_CODE_PASTE"))->click();
  // Pasted at the cursor without replacing anything, as nothing is selected in this pane.
  QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0003 \r\n0001 0022"));
  QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("七\r\n一中\r\n"));
}

void TranslatorDlgTest::helpText() {
  auto dlg = OpenWindow();
  WriteFile(Path("HELP.TXT"), Gbk("一丁\r\n中"));
  // The second press has to replace the text again; appending it would double the content.
  for (int press = 0; press < 2; ++press) {
    dlg->findChild<QPushButton*>(QStringLiteral("IDC_HELP_TEXT"))->click();
    QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("一丁\r\n中"));
    QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0001 0002 \r\n0022 "));
  }
}

void TranslatorDlgTest::missingHelpTextShowsBoxAndKeepsPanes() {
  auto dlg = OpenWindow();
  Type(dlg->HanziEdit, QString::fromUtf8("中"));
  // Set up before the click, because the box comes and goes while click() is still running.
  BoxWatcher box;
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HELP_TEXT"))->click();
  QVERIFY(box.seen);
  QCOMPARE(box.text, QString::fromUtf8("没有找到 HELP.TXT。"));
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.title, QCoreApplication::applicationName());
  QCOMPARE(box.buttons, 1);
  // The box belongs to the open window. The next checks show that the failed load has touched
  // neither pane.
  QCOMPARE(box.ownedBy, static_cast<QWidget*>(dlg.get()));
  QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("中"));
  QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0022 "));
}

void TranslatorDlgTest::tableLoad_data() {
  QTest::addColumn<bool>("present");
  QTest::addColumn<std::string>("content");
  QTest::addColumn<QString>("boxText");
  QTest::addColumn<std::string>("table");
  // %1 the working folder, %2 the data folder.
  QTest::newRow("missing in both folders: box naming them, empty table")
      << false << std::string()
      << QString::fromUtf8("无法打开文件：telex.dat\n没有找到 telex.dat。\n已查找的文件夹：\n%1\n%2") << std::string();
  QTest::newRow("empty file: no box") << true << std::string() << QString() << std::string();
  // Only the line before the zero byte is expected in the table; what follows it is dropped.
  QTest::newRow("zero byte ends the table")
      << true << Gbk("中0022\r\n") + std::string("\0丁0002", 7) << QString() << Gbk("中0022\r\n");
}

void TranslatorDlgTest::tableLoad() {
  QFETCH(bool, present);
  QFETCH(std::string, content);
  QFETCH(QString, boxText);
  QFETCH(std::string, table);
  if (present) {
    WriteFile(Path("telex.dat"), content);
  } else {
    // init() has already written the table, so the row for a missing file has to remove it.
    QVERIFY(QFile::remove(Path("telex.dat")));
  }
  // Made directly and started by calling OnInitDialog(), so that the watcher is in place before
  // the table is read.
  CTranslatorDlg dlg;
  BoxWatcher box;
  dlg.OnInitDialog();
  QCOMPARE(box.seen, !boxText.isEmpty());
  if (box.seen) {
    // Both folders have to be named, the working folder first and the data folder second.
    QCOMPARE(box.text, boxText.arg(dir_->path(), Path("installed")));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.title, QCoreApplication::applicationName());
    QCOMPARE(box.buttons, 1);
  }
  QVERIFY(!dlg.isVisible());  // the box comes before the window
  QCOMPARE(dlg.TelegraphTable.Bytes(), table);
}

void TranslatorDlgTest::windowMenuOpensAboutBox() {
  auto dlg = OpenWindow();
  QMenu* menu = dlg->SystemMenu();
  const QList<QAction*> actions = menu->actions();
  // Guards the index below, which counts back from the end of the list.
  QVERIFY(actions.size() >= 2);
  QVERIFY(actions.at(actions.size() - 2)->isSeparator());
  QCOMPARE(actions.last()->text(), QString::fromUtf8("关于 brannic(&A)..."));

  QString title;
  QString text;
  // Armed before the trigger because the About box is modal and trigger() returns only once it is
  // closed; the Esc sent from here does that.
  QTimer::singleShot(0, dlg.get(), [&] {
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QWidget* about = QApplication::activeModalWidget();
    title = about->windowTitle();
    // Of several labels with text, the last one found is kept.
    for (QLabel* label : about->findChildren<QLabel*>())
      if (!label->text().isEmpty()) text = label->text();
    QTest::keyClick(about, Qt::Key_Escape);
  });
  actions.last()->trigger();
  QCOMPARE(title, QString::fromUtf8("关于Corvane"));
  QCOMPARE(text, QString::fromUtf8("Corvane1.0 版"));
  // The Esc closed just the About box and not the window behind it.
  QVERIFY(dlg->isVisible());
}

void TranslatorDlgTest::codeBookRetranslatesFromPaneChangedLast_data() {
  QTest::addColumn<bool>("typeIntoCodes");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<std::string>("otherBefore");
  QTest::addColumn<std::string>("otherAfter");
  // 中 is 0022 in the mainland table and 8888 in the Taiwan one, while 七 is 0003 in both, so just
  // the first code changes.
  QTest::newRow("hanzi pane changed last") << false << QString::fromUtf8("中七") << std::string("0022 0003 ")
                                           << std::string("8888 0003 ");
  // The codes stay and the reading changes: 0022 means 中 in the mainland table and 丁 in the Taiwan
  // one.
  QTest::newRow("code pane changed last") << true << QStringLiteral("0022 0003") << Gbk("中七\r\n") << Gbk("丁七\r\n");
}

void TranslatorDlgTest::codeBookRetranslatesFromPaneChangedLast() {
  QFETCH(bool, typeIntoCodes);
  QFETCH(QString, typed);
  QFETCH(std::string, otherBefore);
  QFETCH(std::string, otherAfter);
  WriteFile(Path("telex-tw.dat"), SmallTaiwanTable());
  auto dlg = OpenWindow();
  // Between the close item and the About item's separator, mainland first and
  // chosen, then the marks' item and the keeping item.
  const QList<QAction*> actions = dlg->SystemMenu()->actions();
  // Then the read-again submenu between separators, and About.
  QCOMPARE(actions.size(), 10);
  QCOMPARE(actions.at(2), MenuItem(*dlg, "IDM_BOOK_MAINLAND"));
  QCOMPARE(actions.at(3), MenuItem(*dlg, "IDM_BOOK_TAIWAN"));
  QCOMPARE(actions.at(2)->text(), QString::fromUtf8("大陆码本"));
  QCOMPARE(actions.at(3)->text(), QString::fromUtf8("台湾码本"));
  QCOMPARE(actions.at(4), MenuItem(*dlg, "IDM_MARK_DIFFERENT"));
  QCOMPARE(actions.at(5), MenuItem(*dlg, "IDM_KEEP_ON_CLOSE"));
  QVERIFY(actions.at(1)->isSeparator() && actions.at(6)->isSeparator());
  QVERIFY(actions.at(2)->isChecked() && !actions.at(3)->isChecked());

  corvane::PaneEdit* source = typeIntoCodes ? dlg->CodeEdit : dlg->HanziEdit;
  corvane::PaneEdit* other = typeIntoCodes ? dlg->HanziEdit : dlg->CodeEdit;
  Type(source, typed);
  QCOMPARE(other->Bytes(), otherBefore);
  // Kept to show that a change of book rewrites only the other pane and never the one the user
  // changed last.
  const std::string sourceBytes = source->Bytes();

  MenuItem(*dlg, "IDM_BOOK_TAIWAN")->trigger();
  QCOMPARE(other->Bytes(), otherAfter);
  QCOMPARE(source->Bytes(), sourceBytes);
  QVERIFY(MenuItem(*dlg, "IDM_BOOK_TAIWAN")->isChecked() && !MenuItem(*dlg, "IDM_BOOK_MAINLAND")->isChecked());

  // Going back gives the first result again, because the translation starts from the source pane
  // each time.
  MenuItem(*dlg, "IDM_BOOK_MAINLAND")->trigger();
  QCOMPARE(other->Bytes(), otherBefore);
}

void TranslatorDlgTest::codeBookSurvivesRestart() {
  WriteFile(Path("telex-tw.dat"), SmallTaiwanTable());
  {
    auto dlg = OpenWindow();
    QCOMPARE(dlg->Book(), corvane::CodeBook::Mainland);
    // Text put in by the program is no change of the user's: the hanzi pane is translated.
    dlg->HanziEdit->SetBytes(Gbk("中"));
    MenuItem(*dlg, "IDM_BOOK_TAIWAN")->trigger();
    QCOMPARE(dlg->CodeEdit->Bytes(), std::string("8888 "));
  }
  // A second window in the same settings folder stands for the restart, and it has to come up with
  // the book chosen in the first.
  auto again = OpenWindow();
  QCOMPARE(again->Book(), corvane::CodeBook::Taiwan);
  QVERIFY(MenuItem(*again, "IDM_BOOK_TAIWAN")->isChecked());
  QCOMPARE(again->TelegraphTable.Bytes(), SmallTaiwanTable());
  MenuItem(*again, "IDM_BOOK_MAINLAND")->trigger();
  // Destroyed before the next window opens, so that one reads its book from the settings alone.
  again.reset();
  QCOMPARE(OpenWindow()->TelegraphTable.Bytes(), SmallTable());
}

// Here the Taiwan table is never written. The first part switches to it in an open window; the
// second starts a window with that book already saved.
void TranslatorDlgTest::missingBookTableShowsBoxAndKeepsTable() {
  const QString boxText = QString::fromUtf8("无法打开文件：telex-tw.dat\n没有找到 telex-tw.dat。\n已查找的文件夹：\n%1\n%2")
                              .arg(dir_->path(), Path("installed"));
  {
    auto dlg = OpenWindow();
    Type(dlg->HanziEdit, QString::fromUtf8("中"));
    BoxWatcher box;
    MenuItem(*dlg, "IDM_BOOK_TAIWAN")->trigger();
    QVERIFY(box.seen);
    QCOMPARE(box.text, boxText);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.title, QCoreApplication::applicationName());
    QCOMPARE(box.ownedBy, static_cast<QWidget*>(dlg.get()));
    // The book in use stays, and so does what the panes show.
    QCOMPARE(dlg->Book(), corvane::CodeBook::Mainland);
    QVERIFY(MenuItem(*dlg, "IDM_BOOK_MAINLAND")->isChecked());
    QCOMPARE(dlg->TelegraphTable.Bytes(), SmallTable());
    QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0022 "));
  }
  // No key at all is expected, so the book that could not be loaded has not been saved as the
  // choice either.
  QCOMPARE(QSettings(QStringLiteral("Corvane"), QStringLiteral("brannic")).allKeys(), QStringList());

  // A saved choice whose table has gone: the box at start-up names that table.
  QSettings(QStringLiteral("Corvane"), QStringLiteral("brannic")).setValue(QStringLiteral("codeBook"), QStringLiteral("taiwan"));
  // Not opened through OpenWindow(), because the box appears during OnInitDialog() and the watcher
  // has to be there first.
  CTranslatorDlg dlg;
  BoxWatcher box;
  dlg.OnInitDialog();
  QCOMPARE(box.text, boxText);
  QVERIFY(!dlg.isVisible());
  // The mainland table is present in the folder, but it is not taken instead: the table stays
  // empty.
  QCOMPARE(dlg.TelegraphTable.Bytes(), std::string());
}

// Supplies main() with a QApplication and runs the test slots in the order of their declaration.
// The moc file has to be included after it because the Q_OBJECT class is declared in a source
// file.
QTEST_MAIN(TranslatorDlgTest)
#include "translator_dlg_test.moc"
