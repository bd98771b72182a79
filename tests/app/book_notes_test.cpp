// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The two books in the window: hover texts from real tooltip events at a
// character's place, and the marks under codes as the code pane paints them.

#include <QAction>
#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include <cmath>
#include <memory>

#include "app/book_notes.h"
#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "files/data_files.h"
#include "hover_texts.h"
#include "open_window.h"

namespace {

// Drives real windows and checks what a user would see: the tooltip at a text position and the
// coloured pixels under codes. Each test gets fresh data from init, opens a window on it, types
// through Type, and then compares Hover's text or counts pixels with MarkPixels. Positions are
// offsets into the pane's text, so each test depends on the exact string it typed. The menu item's
// state outlives a window, so tests that switch the marks off switch them on again before they
// end.
QAction* MarkItem(CTranslatorDlg& dlg) {
  return dlg.SystemMenu()->findChild<QAction*>(QStringLiteral("IDM_MARK_DIFFERENT"));
}

// Typed text, committed at once as an input method commits it.
void Type(corvane::PaneEdit* pane, const QString& text) {
  pane->setFocus();
  QInputMethodEvent event;
  event.setCommitString(text);
  // Sent directly and handled before it returns, so callers can check the text at once. The text
  // goes in at the pane's cursor.
  QApplication::sendEvent(pane, &event);
}

// Pixels of the mark colour under the characters [from, to) of a line.
int MarkPixels(corvane::PaneEdit* pane, int from, int to, QColor (*color)(const QPalette&) = &corvane::BookNotes::MarkColor) {
  pane->viewport()->repaint();
  // The viewport is grabbed and not the whole pane because cursorRect answers in viewport
  // coordinates; the two agree at a device pixel ratio of 1.
  const QImage image = pane->viewport()->grab().toImage();
  // Compared exactly below, so blended edge pixels of the text do not count.
  const QRgb mark = color(pane->palette()).rgb();
  QTextCursor cursor(pane->document());
  cursor.setPosition(from);
  const QRect start = pane->cursorRect(cursor);
  cursor.setPosition(to);
  const QRect end = pane->cursorRect(cursor);
  int n = 0;
  // Reaches half a line height below the line to take in a mark under the characters, and stops at
  // the image's edge. Both positions must be in view on the same line: on a wrapped line
  // end.left() could lie left of the start and the count would be 0.
  for (int y = start.top(); y < start.bottom() + start.height() / 2 && y < image.height(); ++y) {
    for (int x = start.left(); x < end.left(); ++x) n += image.pixel(x, y) == mark;
  }
  return n;
}

// Relative luminance: each channel is made linear and then weighted. White gives 1 and black 0, so
// their contrast is 1.05 / 0.05 = 21.
double Luminance(QColor c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each one and around each
// data row. A slot ending in _data supplies the rows of the test it is named after.
class BookNotesTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void hover_data();
  void hover();
  void marksDifferentCodesOnlyAndFollowEdits();
  void marksWhatWouldNotComeBack();
  void marksTurnedOffStayOffAfterRestart();
  void markColourStandsOutOnLightAndDark_data();
  void markColourStandsOutOnLightAndDark();
  void unreadableFactsSaySo();

 private:
  // Has to outlive the windows opened on it; they are locals of the tests and so are gone before
  // cleanup runs.
  std::unique_ptr<ShippedData> data_;
};

void BookNotesTest::init() {
  // Without this line the new object would be built while the old one still lived, and the old
  // one's destructor would run last.
  data_.reset();  // gives the environment back before the next takes it
  data_ = std::make_unique<ShippedData>();
  // unreadableFactsSaySo relies on this folder being the current one.
  QCOMPARE(QDir::currentPath(), QDir(data_->WorkingFolder()).absolutePath());
}

void BookNotesTest::cleanup() { data_.reset(); }

void BookNotesTest::hover_data() {
  QTest::addColumn<bool>("codePane");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("tip");
  // The codes start at 0, 5, 10, 15 and 20, the run 12345 at 25 and the x at 31. The rows point at
  // first, middle and last digits: 8 is the last digit of 0052, 10 the first of 0022 and 34 the
  // third of 0247.
  const QString codes = QStringLiteral("0262 0052 0022 0274 0614 12345 x0247 ");
  QTest::newRow("code read as different characters") << true << codes << 1
                                                     << QString::fromUtf8("0262　大陆码本：偷　台湾码本：傔（不同的字）");
  QTest::newRow("simplified and traditional") << true << codes << 8
                                              << QString::fromUtf8("0052　大陆码本：乱　台湾码本：亂（繁简或异体字）");
  QTest::newRow("same in both") << true << codes << 10 << QString::fromUtf8("0022　两个码本：中");
  QTest::newRow("only the Taiwan book") << true << codes << 18 << QString::fromUtf8("0274　大陆码本没有此码　台湾码本：𠉰");
  QTest::newRow("neither book") << true << codes << 23 << QString::fromUtf8("0614　两个码本都没有此码");
  QTest::newRow("space between codes") << true << codes << 4 << QString();
  // Five digits are no code, but the last four could be one that was written right after a 1, and
  // the tip names those.
  QTest::newRow("code with digits run into it") << true << codes << 29
                                                << QString::fromUtf8("12345　数字紧接着电码 2345，译回时整串都当作数字，2345 不会译回汉字");
  // Only digits run into a code; after the letter, 0247 still counts as one.
  QTest::newRow("code after a letter") << true << codes << 34
                                       << QString::fromUtf8("0247　大陆码本：傻　台湾码本：偲（不同的字）");
  // Positions count UTF-16 units. 𠮷 lies outside the basic plane and takes two, 3 and 4, so 萼 is
  // at 5.
  const QString hanzi = QString::fromUtf8("為麼嗯𠮷萼a丌啢");
  QTest::newRow("each book through its own variant")
      << false << hanzi << 0 << QString::fromUtf8("為　大陆码本 3634（按异体字 为）　台湾码本 3634（按异体字 爲）");
  QTest::newRow("both through one variant") << false << hanzi << 1 << QString::fromUtf8("麼　两个码本 7803（按异体字 麽）");
  QTest::newRow("in neither book") << false << hanzi << 2 << QString::fromUtf8("嗯　两个码本都没有此字");
  QTest::newRow("outside code page 936")
      << false << hanzi << 3 << QString::fromUtf8("𠮷　两个码本都没有此字\nU+20BB7，代码页 936 没有此字");
  QTest::newRow("other codes in each book") << false << hanzi << 5 << QString::fromUtf8("萼　大陆码本 5501　台湾码本 5501 9795");
  QTest::newRow("ASCII letter") << false << hanzi << 6 << QString();
  // Either book's table gives these the one book's code.
  QTest::newRow("only in the Taiwan book") << false << hanzi << 7 << QString::fromUtf8("丌　仅台湾码本有此字 8002");
  QTest::newRow("only in the mainland book, through a variant")
      << false << hanzi << 8 << QString::fromUtf8("啢　仅大陆码本有此字 5084（按异体字 唡）");
}

void BookNotesTest::hover() {
  QFETCH(bool, codePane);
  QFETCH(QString, text);
  QFETCH(int, position);
  QFETCH(QString, tip);
  auto dlg = OpenWindow();
  corvane::PaneEdit* pane = codePane ? dlg->CodeEdit : dlg->HanziEdit;
  Type(pane, text);
  // Makes sure the text arrived unchanged, since otherwise the position would point at another
  // character.
  QCOMPARE(pane->toPlainText(), text);
  QCOMPARE(Hover(pane, position), tip);
}

void BookNotesTest::marksDifferentCodesOnlyAndFollowEdits() {
  auto dlg = OpenWindow();
  QVERIFY(MarkItem(*dlg)->isChecked());
  corvane::PaneEdit* pane = dlg->CodeEdit;
  // The books read 0262 as different characters but 0052 as two forms of one, so only the first,
  // at 0 to 4, gets the mark.
  Type(pane, QStringLiteral("0262 0052 "));
  QVERIFY(MarkPixels(pane, 0, 4) > 0);
  QCOMPARE(MarkPixels(pane, 5, 9), 0);
  // Typing into the code: 00520 is no code any more, 5 alone neither.
  QTextCursor cursor(pane->document());
  // Right behind the last digit of 0262, so the typed 5 makes a run of five digits and its mark
  // goes.
  cursor.setPosition(4);
  pane->setTextCursor(cursor);
  Type(pane, QStringLiteral("5"));
  QCOMPARE(pane->toPlainText(), QStringLiteral("02625 0052 "));
  QCOMPARE(MarkPixels(pane, 0, 5), 0);
  // And a code that a hanzi pane's change brings is marked as it comes.
  Type(dlg->HanziEdit, QString::fromUtf8("偷"));
  QCOMPARE(pane->toPlainText(), QStringLiteral("02625 0052 0262 "));
  // The new code follows "02625 0052 ", which is 11 characters long, so it stands at 11 to 15 and
  // 0052 at 6 to 10.
  QVERIFY(MarkPixels(pane, 11, 15) > 0);
  QCOMPARE(MarkPixels(pane, 6, 10), 0);
}

void BookNotesTest::marksWhatWouldNotComeBack() {
  auto dlg = OpenWindow();
  // A year typed before 年 runs into its code, and reads back as digits.
  Type(dlg->HanziEdit, QString::fromUtf8("1872年"));
  corvane::PaneEdit* pane = dlg->CodeEdit;
  // The digits are copied as they are and 年 becomes 1628 and a space, which leaves one run of
  // eight digits.
  QCOMPARE(pane->toPlainText(), QStringLiteral("18721628 "));
  const auto loss = &corvane::BookNotes::LossColor;
  QVERIFY(MarkPixels(pane, 0, 8, loss) > 0);
  QCOMPARE(Hover(pane, 1), QString::fromUtf8("18721628　数字紧接着电码 1628，译回时整串都当作数字，1628 不会译回汉字"));
  // A code no book holds, beside one both hold; with the marks of the
  // books' differences off, the losses are still marked.
  MarkItem(*dlg)->trigger();
  QVERIFY(!MarkItem(*dlg)->isChecked());
  Type(dlg->HanziEdit, QString());
  // Empties the pane so that the positions below count from 0 again.
  pane->clear();
  Type(pane, QStringLiteral("9000 0022 "));
  QVERIFY(MarkPixels(pane, 0, 4, loss) > 0);
  QCOMPARE(MarkPixels(pane, 5, 9, loss), 0);
  QCOMPARE(Hover(pane, 1), QString::fromUtf8("9000　两个码本都没有此码"));
  MarkItem(*dlg)->trigger();
}

void BookNotesTest::marksTurnedOffStayOffAfterRestart() {
  {
    // Each block's window is destroyed at the closing brace, so the next one starts from stored
    // settings as after a restart.
    auto dlg = OpenWindow();
    Type(dlg->CodeEdit, QStringLiteral("0262 "));
    QVERIFY(MarkPixels(dlg->CodeEdit, 0, 4) > 0);
    MarkItem(*dlg)->trigger();
    QVERIFY(!MarkItem(*dlg)->isChecked());
    QCOMPARE(MarkPixels(dlg->CodeEdit, 0, 4), 0);
  }
  {
    auto dlg = OpenWindow();
    QVERIFY(!MarkItem(*dlg)->isChecked());
    Type(dlg->CodeEdit, QStringLiteral("0262 "));
    QCOMPARE(MarkPixels(dlg->CodeEdit, 0, 4), 0);
    MarkItem(*dlg)->trigger();
    // No edit comes between, so switching the marks on has to repaint text that is already there.
    QVERIFY(MarkPixels(dlg->CodeEdit, 0, 4) > 0);
  }
  // A third window shows that switching the marks back on is remembered too.
  QVERIFY(MarkItem(*OpenWindow())->isChecked());
}

void BookNotesTest::markColourStandsOutOnLightAndDark_data() {
  QTest::addColumn<QColor>("base");
  QTest::newRow("white") << QColor(Qt::white);
  QTest::newRow("light grey") << QColor(0xE0, 0xE0, 0xE0);
  QTest::newRow("dark grey") << QColor(0x2A, 0x2A, 0x2A);
  QTest::newRow("black") << QColor(Qt::black);
}

void BookNotesTest::markColourStandsOutOnLightAndDark() {
  QFETCH(QColor, base);
  QPalette palette;
  palette.setColor(QPalette::Base, base);
  // The larger value goes on top, so the ratio is at least 1 whichever colour is lighter. On white
  // a mark passes with a luminance of at most 0.30, on black with at least 0.10.
  const double a = Luminance(corvane::BookNotes::MarkColor(palette)), b = Luminance(base);
  // The contrast that lines and marks need to be made out.
  QVERIFY2((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 3.0, qPrintable(base.name()));
}

void BookNotesTest::unreadableFactsSaySo() {
  // The working folder's file wins over the installed one.
  QFile bad(QDir(data_->WorkingFolder()).filePath(QStringLiteral("telex-books.tsv")));
  QVERIFY(bad.open(QIODevice::WriteOnly));
  bad.write("code\tmainland\ttaiwan\trelation\n0262\n");
  // Closed before the window opens, so that the buffered bytes are on disk when it reads the file.
  bad.close();
  auto dlg = OpenWindow();
  Type(dlg->CodeEdit, QStringLiteral("0262 "));
  QCOMPARE(Hover(dlg->CodeEdit, 0), QString::fromUtf8("0262　telex-books.tsv 第 2 行有误"));
  // Without readable facts the books cannot be compared, so even 0262, marked in the other tests,
  // stays unmarked.
  QCOMPARE(MarkPixels(dlg->CodeEdit, 0, 4), 0);
}

// Supplies main with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(BookNotesTest)
#include "book_notes_test.moc"
