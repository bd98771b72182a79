// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Keeping the panes: what the window holds comes back at the next start,
// exactly, whether it was closed, lost without closing after the recovery
// copy was written, or ended by SIGTERM; each window keeps its own copy; an
// unreadable copy is set aside with a box; the window menu turns keeping
// off; and keys typed while a load fails are not lost.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <new>
#include <random>
#include <vector>
#include <sys/stat.h>

#include "app/code_book.h"
#include "app/pane_edit.h"
#include "app/pane_snapshot.h"
#include "app/pump.h"
#include "app/translator_dlg.h"
#include "box_answer.h"
#include "box_watcher.h"
#include "desktop/state_keeper.h"
#include "files/data_files.h"
#include "open_window.h"
#include "state_folder.h"
#include "test_files.h"

namespace {

QAction* MenuItem(CTranslatorDlg& dlg, const char* id) {
  return dlg.SystemMenu()->findChild<QAction*>(QString::fromUtf8(id));
}

int Mode(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

// A pane's text, format and view, as a restart must give them back.
struct PaneState {
  QString text;
  corvane::TextFormat format;
  corvane::PaneEdit::View view;
  bool operator==(const PaneState& o) const {
    return text == o.text && format == o.format && view.anchor == o.view.anchor &&
           view.position == o.view.position && view.horizontal == o.view.horizontal &&
           view.vertical == o.view.vertical;
  }
};

PaneState StateOf(const corvane::PaneEdit* pane) { return {pane->Text(), pane->Format(), pane->CurrentView()}; }

}  // namespace

namespace QTest {
template <>
inline char* toString(const PaneState& state) {
  return qstrdup(QStringLiteral("%1 chars, encoding %2, bom %3, break %4, cursor %5-%6")
                     .arg(state.text.size())
                     .arg(static_cast<int>(state.format.encoding))
                     .arg(state.format.bom)
                     .arg(static_cast<int>(state.format.lineBreak))
                     .arg(state.view.anchor)
                     .arg(state.view.position)
                     .toUtf8()
                     .constData());
}
}  // namespace QTest

class KeepPanesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void closedWindowComesBackExactly_data();
  void closedWindowComesBackExactly();
  void emptyWindowKeepsNothing();
  void recoveryCopyOutlivesAWindowNeverClosed();
  void quitSignalKeepsAndCloses();
  void eachWindowRestoresItsOwn();
  void unreadableCopyIsSetAsideWithABox_data();
  void unreadableCopyIsSetAsideWithABox();
  void keepingOffRemovesCopiesAndIsRemembered();
  void everyWindowGoneComesBack();
  void startWithKeepingOffBringsBackWhatWasKept();
  void typingDuringFailingLoadSurvives();
  void snapshotIsTheTextDespiteEdits_data();
  void snapshotIsTheTextDespiteEdits();
  void snapshotIsWholeWhileTypingGoesOn();
  void textInPiecesIsWrittenAsJoined_data();
  void textInPiecesIsWrittenAsJoined();

 private:
  QString Path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }
  QStringList Copies(const char* pattern = "*.state") const {
    return QDir(stateFolder_->Copies()).entryList({QString::fromUtf8(pattern)}, QDir::Files | QDir::Hidden);
  }
  // A window holding text, its copy written and the window closed.
  void KeepOne(const QString& typed);

  std::unique_ptr<StateFolder> stateFolder_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QTemporaryDir> settings_;
  QString oldCwd_;
};

void KeepPanesTest::init() {
  stateFolder_.reset();
  stateFolder_ = std::make_unique<StateFolder>();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  oldCwd_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir_->path()));
  WriteFile(Path("telex.dat"), SmallTable());
  corvane::SetInstalledDataFolder(Path("installed"));
  settings_ = std::make_unique<QTemporaryDir>();
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
}

void KeepPanesTest::cleanup() {
  corvane::SetProgressDelay(std::chrono::milliseconds(500));
  corvane::SetPumpInterval(std::chrono::milliseconds(5));
  corvane::SetInstalledDataFolder({});
  QDir::setCurrent(oldCwd_);
  dir_.reset();
  settings_.reset();
}

void KeepPanesTest::KeepOne(const QString& typed) {
  auto dlg = OpenWindow();
  Type(dlg->CodeEdit, typed);
  QTest::keyClick(dlg.get(), Qt::Key_Escape);
  QVERIFY(!dlg->isVisible());
}

void KeepPanesTest::closedWindowComesBackExactly_data() {
  QTest::addColumn<std::string>("file");
  // Byte escapes (a lone lead byte, a zero byte, a lone CR) in a code page
  // 936 file with LF breaks, and a UTF-8 file with its mark and CR breaks.
  QTest::newRow("code page 936, LF, byte escapes")
      << (Gbk("中七\n丁") + std::string("\x81\0x\r", 4) + Gbk("一\n"));
  QTest::newRow("UTF-8 with mark, CR") << std::string("\xEF\xBB\xBF\xE4\xB8\xAD\xE2\x82\xAC\r\xE4\xB8\x83\r");
}

void KeepPanesTest::closedWindowComesBackExactly() {
  QFETCH(std::string, file);
  WriteFile(Path("in.txt"), file);
  QString closed;
  PaneState hanzi;
  PaneState code;
  {
    auto dlg = OpenWindow();
    dlg->ChooseOpenPath = [&] { return Path("in.txt"); };
    dlg->OnHanziLoad();
    QTextCursor cursor = dlg->HanziEdit->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    dlg->HanziEdit->setTextCursor(cursor);
    hanzi = StateOf(dlg->HanziEdit);
    code = StateOf(dlg->CodeEdit);
    QVERIFY(!code.text.isEmpty());
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(Copies().size(), 1);
    closed = Copies().at(0);
    QCOMPARE(Mode(stateFolder_->Copies()), 0700);
    QCOMPARE(Mode(stateFolder_->Copies() + QLatin1Char('/') + Copies().at(0)), 0600);
  }
  auto dlg = OpenWindow();
  QCOMPARE(StateOf(dlg->HanziEdit), hanzi);
  QCOMPARE(StateOf(dlg->CodeEdit), code);
  QCOMPARE(dlg->Hint->text(), QString::fromUtf8(CTranslatorDlg::kRestoredHint));
  // The file name came back too: the pane reads it again; and saving writes
  // the file's own bytes.
  QVERIFY(dlg->SystemMenu()->findChild<QMenu*>(QStringLiteral("IDM_RELOAD"))->isEnabled());
  dlg->ChooseSavePath = [&] { return Path("out.txt"); };
  dlg->OnHanziSave();
  QCOMPARE(ReadFile(Path("out.txt")), file);
  // Taken over: the closed window's copy is now the new window's own.
  QCOMPARE(Copies(), QStringList{QFileInfo(dlg->Keeper()->FilePath()).fileName()});
  QVERIFY(Copies().at(0) != closed);
  // Typing again leaves an undo history of the restored text alone.
  QVERIFY(!dlg->HanziEdit->document()->isUndoAvailable());
}

void KeepPanesTest::emptyWindowKeepsNothing() {
  {
    auto dlg = OpenWindow();
    Type(dlg->CodeEdit, QStringLiteral("0022"));
    dlg->Keeper()->WriteNow();
    QCOMPARE(Copies().size(), 1);
    dlg->CodeEdit->selectAll();
    QTest::keyClick(dlg->CodeEdit, Qt::Key_Delete);
    QVERIFY(dlg->HanziEdit->document()->isEmpty());
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
  }
  QCOMPARE(Copies().size(), 0);
  auto dlg = OpenWindow();
  QVERIFY(dlg->Hint->text() != QString::fromUtf8(CTranslatorDlg::kRestoredHint));
}

void KeepPanesTest::recoveryCopyOutlivesAWindowNeverClosed() {
  QString typed;
  std::string translated;
  {
    auto dlg = OpenWindow();
    QSignalSpy written(dlg->Keeper(), &corvane::StateKeeper::Written);
    Type(dlg->CodeEdit, QStringLiteral("0001 0002"));
    // Written about a second after typing stopped, without closing.
    QVERIFY(written.wait(3000));
    QCOMPARE(Copies().size(), 1);
    // More typing, not yet written, is what a crash now would lose.
    Type(dlg->CodeEdit, QStringLiteral(" 0003"));
    typed = QStringLiteral("0001 0002");
    translated = dlg->HanziEdit->Bytes();
    // The window goes away as in a crash: nothing written at its end.
  }
  auto dlg = OpenWindow();
  QCOMPARE(dlg->CodeEdit->toPlainText(), typed);
  QVERIFY(!translated.empty());
  QVERIFY(dlg->HanziEdit->Bytes() != translated);  // translated from the longer text then
}

void KeepPanesTest::quitSignalKeepsAndCloses() {
  for (int signo : {SIGTERM, SIGHUP}) {
    {
      auto dlg = OpenWindow();
      Type(dlg->CodeEdit, QStringLiteral("0022"));
      QVERIFY(Copies().isEmpty());
      ::raise(signo);
      QTRY_VERIFY(!dlg->isVisible());
      QCOMPARE(Copies().size(), 1);
    }
    auto dlg = OpenWindow();
    QCOMPARE(dlg->CodeEdit->toPlainText(), QStringLiteral("0022"));
    dlg->HanziEdit->clear();
    dlg->CodeEdit->clear();
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    QCOMPARE(Copies().size(), 0);
  }
}

void KeepPanesTest::eachWindowRestoresItsOwn() {
  {
    auto first = OpenWindow();
    Type(first->CodeEdit, QStringLiteral("0001"));
    first->Keeper()->WriteNow();
    auto second = OpenWindow();
    Type(second->CodeEdit, QStringLiteral("0002"));
    second->Keeper()->WriteNow();
    // The copies of windows still running are theirs.
    {
      auto third = OpenWindow();
      QVERIFY(third->CodeEdit->document()->isEmpty());
      QCOMPARE(Copies().size(), 2);
    }
    QTest::keyClick(first.get(), Qt::Key_Escape);
    QTest::qWait(20);  // the copies' times tell which is newer
    QTest::keyClick(second.get(), Qt::Key_Escape);
  }
  QCOMPARE(Copies().size(), 2);
  auto newest = OpenWindow();
  QCOMPARE(newest->CodeEdit->toPlainText(), QStringLiteral("0002"));
  auto older = OpenWindow();
  QCOMPARE(older->CodeEdit->toPlainText(), QStringLiteral("0001"));
  auto none = OpenWindow();
  QVERIFY(none->CodeEdit->document()->isEmpty());
}

void KeepPanesTest::unreadableCopyIsSetAsideWithABox_data() {
  QTest::addColumn<int>("damage");
  QTest::addColumn<QString>("says");
  QTest::newRow("not a copy at all") << 0 << QString::fromUtf8("损坏");
  QTest::newRow("cut short") << 1 << QString::fromUtf8("损坏");
  QTest::newRow("a byte changed") << 2 << QString::fromUtf8("损坏");
  QTest::newRow("from a newer version") << 3 << QString::fromUtf8("较新的版本");
}

void KeepPanesTest::unreadableCopyIsSetAsideWithABox() {
  QFETCH(int, damage);
  QFETCH(QString, says);
  KeepOne(QStringLiteral("0022 0001"));
  QCOMPARE(Copies().size(), 1);
  const QString path = stateFolder_->Copies() + QLatin1Char('/') + Copies().at(0);
  std::string bytes = ReadFile(path);
  switch (damage) {
    case 0: bytes = "hello"; break;
    case 1: bytes.resize(bytes.size() - 7); break;
    case 2: bytes[bytes.size() / 2] ^= 0x20; break;
    case 3: bytes[std::string_view("CORVANE KEPT STATE\n").size() + 3] = 99; break;
  }
  WriteFile(path, bytes);
  BoxWatcher box;
  auto dlg = OpenWindow();
  QVERIFY(box.seen);
  QCOMPARE(box.icon, QMessageBox::Warning);
  QVERIFY2(box.text.contains(says), qPrintable(box.text));
  QVERIFY(dlg->HanziEdit->document()->isEmpty() && dlg->CodeEdit->document()->isEmpty());
  QCOMPARE(Copies().size(), 0);
  const QStringList aside = Copies("*.unreadable");
  QCOMPARE(aside.size(), 1);
  QVERIFY2(box.text.contains(aside.at(0)), qPrintable(box.text));
  QCOMPARE(ReadFile(stateFolder_->Copies() + QLatin1Char('/') + aside.at(0)), bytes);
}

void KeepPanesTest::keepingOffRemovesCopiesAndIsRemembered() {
  KeepOne(QStringLiteral("0001"));
  {
    QCOMPARE(Copies().size(), 1);
    // Holds its own copy until it is turned off.
    auto holder = OpenWindow();
    QCOMPARE(holder->CodeEdit->toPlainText(), QStringLiteral("0001"));
    auto other = OpenWindow();
    Type(other->CodeEdit, QStringLiteral("0002"));
    other->Keeper()->WriteNow();
    QTest::keyClick(other.get(), Qt::Key_Escape);
    other.reset();  // its program has ended
    QCOMPARE(Copies().size(), 2);
    QAction* keep = MenuItem(*holder, "IDM_KEEP_ON_CLOSE");
    QVERIFY(keep->isCheckable() && keep->isChecked());
    QCOMPARE(keep->text(), QString::fromUtf8("关闭时保留内容"));
    holder->Keeper()->WriteNow();
    QCOMPARE(Copies().size(), 2);
    // The other window's copy was never shown: not deleted unasked.
    for (const char* button : {"", "IDC_REMOVE_KEPT"}) {
      auto answer = *button == 0 ? std::make_unique<BoxAnswer>(QMessageBox::Cancel)
                                 : std::make_unique<BoxAnswer>(QString::fromUtf8(button));
      keep->trigger();
      QVERIFY(answer->seen);
      QCOMPARE(answer->name, QStringLiteral("IDD_REMOVE_KEPT"));
      QVERIFY2(answer->text.contains(QLatin1Char('1')), qPrintable(answer->text));
      QCOMPARE(keep->isChecked(), *button == 0);
      QCOMPARE(Copies().size(), *button == 0 ? 2 : 0);
    }
    Type(holder->CodeEdit, QStringLiteral(" 0003"));
    QTest::keyClick(holder.get(), Qt::Key_Escape);
    QCOMPARE(Copies().size(), 0);
  }
  {
    auto dlg = OpenWindow();
    QVERIFY(!MenuItem(*dlg, "IDM_KEEP_ON_CLOSE")->isChecked());
    Type(dlg->CodeEdit, QStringLiteral("0022"));
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    QCOMPARE(Copies().size(), 0);
  }
  auto dlg = OpenWindow();
  MenuItem(*dlg, "IDM_KEEP_ON_CLOSE")->trigger();
  QVERIFY(MenuItem(*dlg, "IDM_KEEP_ON_CLOSE")->isChecked());
  Type(dlg->CodeEdit, QStringLiteral("0022"));
  QTest::keyClick(dlg.get(), Qt::Key_Escape);
  QCOMPARE(Copies().size(), 1);
}

void KeepPanesTest::everyWindowGoneComesBack() {
  // Three windows lost at once; then one start.
  {
    std::vector<std::unique_ptr<CTranslatorDlg>> windows;
    for (const char* typed : {"0001", "0002", "0003"}) {
      windows.push_back(OpenWindow());
      Type(windows.back()->CodeEdit, QString::fromUtf8(typed));
      windows.back()->Keeper()->WriteNow();
    }
  }
  QCOMPARE(Copies().size(), 3);
  QStringList asked;
  corvane::StateKeeper::OpenWindowFor = [&](const QString& copy) { asked << copy; };
  const auto unset = qScopeGuard([] { corvane::StateKeeper::OpenWindowFor = nullptr; });
  auto first = OpenWindow();
  QCOMPARE(asked.size(), 2);
  // Each window asked for brings back its own copy, as a program started
  // for it would.
  std::vector<std::unique_ptr<CTranslatorDlg>> others;
  QStringList texts = {first->CodeEdit->toPlainText()};
  for (const QString& copy : asked) {
    qputenv("CORVANE_KEPT_COPY", QFile::encodeName(copy));
    others.push_back(OpenWindow());
    texts << others.back()->CodeEdit->toPlainText();
  }
  texts.sort();
  QCOMPARE(texts, (QStringList{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")}));
  // Nothing is left over for a later start.
  auto none = OpenWindow();
  QVERIFY(none->CodeEdit->document()->isEmpty());
  QCOMPARE(asked.size(), 2);
}

void KeepPanesTest::startWithKeepingOffBringsBackWhatWasKept() {
  KeepOne(QStringLiteral("0001"));
  corvane::SaveKeepOnClose(false);
  {
    auto dlg = OpenWindow();
    QCOMPARE(dlg->CodeEdit->toPlainText(), QStringLiteral("0001"));
    // Shown now, and, with keeping off, no longer kept.
    QCOMPARE(Copies().size(), 0);
  }
  corvane::SaveKeepOnClose(true);
}

void KeepPanesTest::typingDuringFailingLoadSurvives() {
  // A file long enough for the translation to pump events on its way, and
  // memory that runs out once keys typed meanwhile have arrived.
  std::string big;
  while (big.size() < 200000) big += Gbk("中一丁七中一丁七中一丁七\r\n");
  WriteFile(Path("big.txt"), big);
  auto dlg = OpenWindow();
  Type(dlg->CodeEdit, QStringLiteral("0022"));
  dlg->CodeEdit->setFocus();
  dlg->ChooseOpenPath = [&] { return Path("big.txt"); };

  corvane::SetPumpInterval(std::chrono::microseconds(0));
  corvane::SetProgressDelay(std::chrono::milliseconds(0));
  bool keysSent = false;
  bool ranOut = false;
  corvane::SetProgressDisplay([&](int percent) {
    // Typed by the user at the first pump of the load...
    if (!keysSent) {
      keysSent = true;
      for (char c : std::string(" 0001")) {
        QCoreApplication::postEvent(dlg->CodeEdit, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(QLatin1Char(c))));
        QCoreApplication::postEvent(dlg->CodeEdit, new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, QString(QLatin1Char(c))));
      }
      return;
    }
    // ...and the memory runs out late in its translation.
    if (percent >= 60 && !ranOut) {
      ranOut = true;
      throw std::bad_alloc();
    }
  });
  BoxWatcher box;
  dlg->OnHanziLoad();
  QVERIFY(keysSent && ranOut);
  QVERIFY(box.seen);
  QCOMPARE(box.text, QString::fromUtf8("内存不足。"));
  // The load undone, the keys typed after it.
  QCOMPARE(dlg->CodeEdit->toPlainText(), QStringLiteral("0022 0001"));
  QVERIFY(dlg->HanziEdit->Bytes().size() < 100);
  QVERIFY(dlg->HanziEdit->Bytes().find(Gbk("中")) != std::string::npos);
}

void KeepPanesTest::snapshotIsTheTextDespiteEdits_data() {
  QTest::addColumn<unsigned>("seed");
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

QString Joined(const std::vector<QString>& pieces) {
  QString text;
  for (const QString& piece : pieces) text += piece;
  return text;
}

void KeepPanesTest::snapshotIsTheTextDespiteEdits() {
  // The whole text read at once is the oracle; edits anywhere (before,
  // inside and after what has been read, short and longer than a block,
  // several in one step, undone) land between the blocks.
  QFETCH(unsigned, seed);
  std::mt19937 random(seed);
  const QString alphabet = QString::fromUtf8("中一丁七 0123\n") + QChar(0xE081) + QChar(0xD83D) + QChar(0xDE00);
  const auto piece = [&](int length) {
    QString text;
    for (int i = 0; i < length; ++i) text += alphabet.at(static_cast<qsizetype>(random() % alphabet.size()));
    return text;
  };
  corvane::PaneEdit edit;
  edit.setPlainText(piece(5 * corvane::PaneSnapshot::kChunk));
  const auto editOnce = [&](bool mayUndo) {
    QTextCursor cursor(edit.document());
    const int length = edit.document()->characterCount() - 1;
    cursor.setPosition(static_cast<int>(random() % static_cast<unsigned>(length + 1)));
    switch (random() % 8) {
      case 0:
        cursor.insertText(piece(corvane::PaneSnapshot::kChunk + static_cast<int>(random() % 50)));
        break;
      case 1:
        if (mayUndo) edit.undo();
        break;
      case 2:
      case 3:
      case 4:
        cursor.insertText(piece(static_cast<int>(random() % 50)));
        break;
      default:
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, static_cast<int>(random() % 50));
        cursor.removeSelectedText();
    }
  };
  corvane::PaneSnapshot snapshot(&edit);
  int steps = 0;
  while (!snapshot.Step()) {
    QVERIFY(++steps < 1000);
    if (steps > 40) continue;  // then let it finish
    if (random() % 4 != 0) {
      editOnce(true);
      continue;
    }
    QTextCursor block(edit.document());
    block.beginEditBlock();
    editOnce(false);
    editOnce(false);
    block.endEditBlock();
  }
  QCOMPARE(Joined(snapshot.Take()), edit.Text());
}

void KeepPanesTest::snapshotIsWholeWhileTypingGoesOn() {
  // A key typed into what has been read after every block: the copy still
  // takes a step a block, so typing that goes on never keeps it from being
  // written.
  corvane::PaneEdit edit;
  const int blocks = 5;
  edit.setPlainText(QString(blocks * corvane::PaneSnapshot::kChunk, QLatin1Char('x')));
  corvane::PaneSnapshot snapshot(&edit);
  int steps = 0;
  while (!snapshot.Step()) {
    QVERIFY(++steps < blocks);
    QTextCursor cursor(edit.document());
    cursor.setPosition(corvane::PaneSnapshot::kChunk / 2);
    cursor.insertText(QString::fromUtf8("中"));
    cursor.setPosition(corvane::PaneSnapshot::kChunk / 4);
    cursor.deletePreviousChar();
  }
  QCOMPARE(Joined(snapshot.Take()), edit.Text());
}

void KeepPanesTest::textInPiecesIsWrittenAsJoined_data() {
  QTest::addColumn<int>("order");
  QTest::newRow("little-endian") << static_cast<int>(QDataStream::LittleEndian);
  QTest::newRow("big-endian") << static_cast<int>(QDataStream::BigEndian);
}

void KeepPanesTest::textInPiecesIsWrittenAsJoined() {
  // A copy read in pieces reads back as the text it was, as one written whole.
  QFETCH(int, order);
  const std::vector<QString> pieces = {QString::fromUtf8("中文\u2029"), QString(), QString(QChar(0xD83D)),
                                       QString(QChar(0xDE00)) + QChar(0xE081) + QStringLiteral("0022")};
  corvane::Pane::Kept kept{{}, QStringLiteral("/tmp/a.txt"), {}, {1, 2, 3, 4}};
  const auto written = [&](const corvane::Pane::Kept& text, const std::vector<QString>* inPieces) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    corvane::StateKeeper::SetUp(out);
    out.setByteOrder(static_cast<QDataStream::ByteOrder>(order));
    if (inPieces != nullptr) {
      corvane::Pane::Write(out, text, *inPieces);
    } else {
      corvane::Pane::Write(out, text);
    }
    return bytes;
  };
  corvane::Pane::Kept whole = kept;
  whole.text = Joined(pieces);
  QCOMPARE(written(kept, &pieces), written(whole, nullptr));
}

QTEST_MAIN(KeepPanesTest)
#include "keep_panes_test.moc"
