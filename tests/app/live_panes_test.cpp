// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The live translation in the real window: random edits in either pane,
// each followed by a byte for byte comparison of the other pane with the
// core's translation of the whole edited pane; and the other pane's view
// following the line being edited.
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <chrono>

#include <memory>
#include <random>

#include "app/pane_edit.h"
#include "app/pump.h"
#include "app/translator_dlg.h"
#include "encoding/code_page_936.h"
#include "state_folder.h"
#include "test_files.h"
#include "translate/codes_to_text.h"
#include "translate/text_to_codes.h"

class LivePanesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void otherPaneIsWholeTranslationAfterEveryEdit_data();
  void otherPaneIsWholeTranslationAfterEveryEdit();
  void otherPaneFollowsTheEditedLine();
  void retranslatesFromTheCodePaneChangedLast();
  void longPasteShowsBusyHintBeforeItGoesIn();
  void hintShowsRisingPercentageDuringLongTranslation();
  void longTranslationAfterOtherLinesWentInAFewCharactersEarly();

 private:
  std::unique_ptr<StateFolder> stateFolder_;
  std::unique_ptr<QTemporaryDir> dir_;
  QString oldCwd_;
};

void LivePanesTest::init() {
  stateFolder_.reset();  // gives the environment back before the next takes it
  stateFolder_ = std::make_unique<StateFolder>();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  oldCwd_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir_->path()));
  WriteFile(dir_->filePath(QStringLiteral("telex.dat")), SmallTable());
  corvane::SetPumpInterval(std::chrono::milliseconds(5));
}

void LivePanesTest::cleanup() {
  QDir::setCurrent(oldCwd_);
  dir_.reset();
}

namespace {

class Editor {
 public:
  explicit Editor(std::uint32_t seed) : rng_(seed) {}

  int Range(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  // What a user of either pane types: hanzi the table has and lacks,
  // codes, digits, spaces, punctuation and line breaks; and bytes that are
  // no characters, as a loaded file brings them.
  QString Text(int pieces) {
    static const char* const kPieces[] = {
        "一", "丁", "七", "中", "汉", "，", "0022 ", "0001", "0003 ", "9", " ", "  ", "\n", "\n", "x", "#", "-",
    };
    QString s;
    for (int i = 0; i < pieces; ++i) {
      const int k = Range(0, std::size(kPieces) + 1);
      if (k == std::size(kPieces)) {
        s += QChar(corvane::ByteEscape(0x00));  // a zero byte from a loaded file
      } else if (k == std::size(kPieces) + 1) {
        s += QChar(corvane::ByteEscape(0x81)) + QStringLiteral("x");  // a stray lead byte
      } else {
        s += QString::fromUtf8(kPieces[k]);
      }
    }
    return s;
  }

  // Puts the cursor somewhere in the pane, sometimes with a selection.
  void Place(corvane::PaneEdit* pane) {
    const int length = pane->document()->characterCount() - 1;
    QTextCursor cursor(pane->document());
    cursor.setPosition(Range(0, length));
    if (Range(0, 2) == 0) cursor.setPosition(Range(0, length), QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);
  }

  // One edit as the user makes it, through keys, the input method, the
  // clipboard or undo. Returns a name for the failure message.
  QString Edit(corvane::PaneEdit* pane) {
    Place(pane);
    switch (Range(0, 7)) {
      case 0: case 1: {
        const QString text = Text(Range(1, 4)).remove(QLatin1Char('\n'));  // Return is an edit of its own
        Type(pane, text);
        return QStringLiteral("type ") + text;
      }
      case 2:
        QTest::keyClick(pane, Qt::Key_Backspace);
        return QStringLiteral("backspace");
      case 3:
        QTest::keyClick(pane, Qt::Key_Delete);
        return QStringLiteral("delete");
      case 4:
        QTest::keyClick(pane, Qt::Key_Return);
        return QStringLiteral("line break");
      case 5: {
        const QString text = Text(Range(0, 30));
        QGuiApplication::clipboard()->setText(text);
        pane->paste();
        return QStringLiteral("paste ") + text;
      }
      case 6:
        QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
        return QStringLiteral("undo");
      default:
        pane->cut();
        return QStringLiteral("cut");
    }
  }

 private:
  std::mt19937 rng_;
};

}  // namespace

void LivePanesTest::otherPaneIsWholeTranslationAfterEveryEdit_data() {
  QTest::addColumn<std::uint32_t>("seed");
  QTest::addColumn<int>("startLines");
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    QTest::newRow(qPrintable(QStringLiteral("seed %1, short text").arg(seed))) << seed << 3;
  }
  // Texts longer than a piece of the live translation, so that edits are
  // patched between anchors.
  for (std::uint32_t seed = 7; seed <= 9; ++seed) {
    QTest::newRow(qPrintable(QStringLiteral("seed %1, long text").arg(seed))) << seed << 1500;
  }
}

void LivePanesTest::otherPaneIsWholeTranslationAfterEveryEdit() {
  QFETCH(std::uint32_t, seed);
  QFETCH(int, startLines);
  const corvane::TelegraphTable table(SmallTable());
  CTranslatorDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  Editor editor(seed);
  QString start;
  for (int i = 0; i < startLines; ++i) start += editor.Text(6) + QLatin1Char('\n');
  dlg.HanziEdit->SetBytes(corvane::GbkText::ToBytes(start));
  dlg.OnHanziChange();

  QStringList done;
  bool fromHanzi = true;  // the pane changed last
  for (int step = 0; step < 80; ++step) {
    // Mostly one pane for a while, as a user works, then the other.
    const bool hanzi = (step / 10 + editor.Range(0, 4) / 4) % 2 == 0;
    corvane::PaneEdit* pane = hanzi ? dlg.HanziEdit : dlg.CodeEdit;
    const std::string before = pane->Bytes();
    done << (hanzi ? QStringLiteral("hanzi: ") : QStringLiteral("code: ")) + editor.Edit(pane);
    // An edit that changes nothing (undo with nothing to undo) translates nothing.
    if (pane->Bytes() != before) fromHanzi = hanzi;
    corvane::PaneEdit* source = fromHanzi ? dlg.HanziEdit : dlg.CodeEdit;
    corvane::PaneEdit* other = fromHanzi ? dlg.CodeEdit : dlg.HanziEdit;
    const std::string expected = fromHanzi ? corvane::TextToCodes(table, source->Bytes())
                                           : corvane::CodesToText(table, source->Bytes());
    const std::string actual = other->Bytes();
    QVERIFY2(actual == expected, qPrintable(done.join(QLatin1Char('\n')) + QStringLiteral("\nother pane: ") +
                                            QString::fromLatin1(QTest::toString(actual)) +
                                            QStringLiteral("\nexpected:   ") +
                                            QString::fromLatin1(QTest::toString(expected))));
  }
}

void LivePanesTest::otherPaneFollowsTheEditedLine() {
  CTranslatorDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  QString text;
  for (int i = 0; i < 500; ++i) text += QString::fromUtf8("中丁七一\n");
  text.chop(1);
  dlg.HanziEdit->SetBytes(corvane::GbkText::ToBytes(text));
  dlg.OnHanziChange();
  dlg.CodeEdit->moveCursor(QTextCursor::Start);
  dlg.HanziEdit->setFocus();
  dlg.HanziEdit->moveCursor(QTextCursor::End);
  Type(dlg.HanziEdit, QString::fromUtf8("中"));

  // The code pane shows the line being typed, and keeps its own cursor.
  QTRY_VERIFY(dlg.HanziEdit->verticalScrollBar()->value() > 400);
  QTRY_VERIFY(qAbs(dlg.CodeEdit->verticalScrollBar()->value() - dlg.HanziEdit->verticalScrollBar()->value()) <= 2);
  const int firstVisible = dlg.CodeEdit->cursorForPosition(QPoint(0, 0)).blockNumber();
  const int lines = dlg.CodeEdit->viewport()->height() / dlg.CodeEdit->fontMetrics().height();
  QVERIFY2(firstVisible <= 499 && firstVisible >= 499 - lines, qPrintable(QString::number(firstVisible)));
  QCOMPARE(dlg.CodeEdit->textCursor().position(), 0);
}

void LivePanesTest::retranslatesFromTheCodePaneChangedLast() {
  CTranslatorDlg dlg;
  dlg.OnInitDialog();
  Type(dlg.HanziEdit, QString::fromUtf8("七"));
  dlg.CodeEdit->moveCursor(QTextCursor::End);
  Type(dlg.CodeEdit, QStringLiteral(" 0022 0001"));
  QCOMPARE(dlg.HanziEdit->Bytes(), Gbk("七 中一\r\n"));
  // A new code book: the code pane, changed last, is translated again with it.
  const std::string book = Gbk("七0022\r\n");
  dlg.TelegraphTable = corvane::TelegraphTable(book);
  dlg.RetranslateFromLastChanged();
  QCOMPARE(dlg.CodeEdit->Bytes(), std::string("0003  0022 0001"));
  QCOMPARE(dlg.HanziEdit->Bytes(), corvane::CodesToText(corvane::TelegraphTable(book), "0003  0022 0001"));
}

void LivePanesTest::longPasteShowsBusyHintBeforeItGoesIn() {
  CTranslatorDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  QString line;
  for (int i = 0; i < 30; ++i) line += QStringLiteral("0022 ");
  line += QLatin1Char('\n');
  QString text;
  while (text.size() < corvane::PaneEdit::kLongPaste) text += line;
  QGuiApplication::clipboard()->setText(text);
  QString hintAtInsertion;
  connect(dlg.CodeEdit->document(), &QTextDocument::contentsChange, &dlg,
          [&] { if (hintAtInsertion.isEmpty()) hintAtInsertion = dlg.Hint->text(); });
  dlg.findChild<QPushButton*>(QStringLiteral("IDC_CODE_PASTE"))->click();
  QCOMPARE(hintAtInsertion, QString::fromUtf8("正在翻译，请稍候..."));
  QVERIFY(dlg.Hint->text() != hintAtInsertion);
  const corvane::TelegraphTable table(SmallTable());
  QCOMPARE(dlg.HanziEdit->Bytes(), corvane::CodesToText(table, dlg.CodeEdit->Bytes()));
}

void LivePanesTest::hintShowsRisingPercentageDuringLongTranslation() {
  CTranslatorDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  // From the start, however fast this machine translates.
  corvane::SetProgressDelay(std::chrono::milliseconds(0));
  QString line;
  for (int i = 0; i < 30; ++i) line += QStringLiteral("0022 ");
  line += QLatin1Char('\n');
  const QString busy = QString::fromUtf8("正在翻译，请稍候... ");
  QList<int> seen;
  // Reads the hint line whenever the translation lets events through.
  QTimer sampler;
  connect(&sampler, &QTimer::timeout, &dlg, [&] {
    const QString hint = dlg.Hint->text();
    if (!hint.startsWith(busy) || !hint.endsWith(QLatin1Char('%'))) return;
    const int percent = hint.mid(busy.size()).chopped(1).toInt();
    if (seen.isEmpty() || seen.last() != percent) seen.append(percent);
  });
  sampler.start(0);
  // A fast build translates half a megabyte before three percentages show:
  // the text grows until they do.
  QString text;
  for (int size = 1 << 19; seen.size() < 3 && size <= (1 << 23); size *= 4) {
    seen.clear();
    while (text.size() < size) text += line;
    QGuiApplication::clipboard()->setText(text);
    QTimer::singleShot(0, &dlg, [&] { dlg.findChild<QPushButton*>(QStringLiteral("IDC_CODE_PASTE"))->click(); });
    QTRY_VERIFY_WITH_TIMEOUT(dlg.CodeEdit->Bytes().size() >= static_cast<std::size_t>(text.size()) && dlg.Busy == 0 &&
                                 !dlg.Hint->text().startsWith(busy),
                             120000);
  }
  QVERIFY2(seen.size() >= 3, qPrintable(QDebug::toString(seen)));
  corvane::SetProgressDelay(std::chrono::milliseconds(500));
  QVERIFY2(std::is_sorted(seen.begin(), seen.end()) && seen.first() >= 0 && seen.last() <= 100,
           qPrintable(QDebug::toString(seen)));
  const corvane::TelegraphTable table(SmallTable());
  QCOMPARE(dlg.HanziEdit->Bytes(), corvane::CodesToText(table, dlg.CodeEdit->Bytes()));
}

// A translation long enough to go in block by block, after lines the other
// pane already holds: it went in two characters into an earlier line, so
// the pane's lines no longer matched its codes.
void LivePanesTest::longTranslationAfterOtherLinesWentInAFewCharactersEarly() {
  CTranslatorDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  QString line;
  for (int i = 0; i < 30; ++i) line += QStringLiteral("0022 ");
  line += QLatin1Char('\n');
  QString text;
  while (text.size() < (1 << 19)) text += line;
  QGuiApplication::clipboard()->setText(text);
  auto* paste = dlg.findChild<QPushButton*>(QStringLiteral("IDC_CODE_PASTE"));
  const corvane::TelegraphTable table(SmallTable());
  for (int round = 1; round <= 2; ++round) {
    paste->click();
    QTRY_COMPARE(dlg.Busy, 0);
    QCOMPARE(dlg.CodeEdit->Bytes().size(), static_cast<std::size_t>(round * (text.size() + text.count(QLatin1Char('\n')))));
    QCOMPARE(dlg.HanziEdit->Bytes(), corvane::CodesToText(table, dlg.CodeEdit->Bytes()));
  }
}

QTEST_MAIN(LivePanesTest)
#include "live_panes_test.moc"
