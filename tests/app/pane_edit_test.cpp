// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// A pane on its own: files through a real text document, the undoable
// replacement and the marked byte escapes.
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>
#include <random>

#include "app/escape_highlighter.h"
#include "app/pane_edit.h"
#include "encoding/code_page_936.h"
#include "files/text_file.h"
#include "test_files.h"

using corvane::PaneEdit;
using corvane::TextEncoding;
using corvane::TextFormat;

class PaneEditTest : public QObject {
  Q_OBJECT

 private slots:
  void randomFilesComeBackThroughThePane();
  void replacementIsOneUndoStepWithItsFormat();
  void translationResultIsNoUndoStep();
  void byteEscapesAreMarked();
  void pasteOfDataWithoutTextCrashed_data();
  void pasteOfDataWithoutTextCrashed();
  void pasteOfMarkdownTookTheRenderedText();
};

// Seeded random files of every encoding, with CR, LF and zero bytes, loaded
// into a real pane and written from what the pane then holds.
void PaneEditTest::randomFilesComeBackThroughThePane() {
  const std::string starts[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", "\xE4\xB8\xAD"};
  const char picks[] = {'\r', '\n', '\0', 'a', '\xD6', '\xD0', '\xE2', '\x80', '\xA8', '\xA9', '\xEF', '\xB7', '\x90'};
  std::mt19937 random(2029);
  PaneEdit pane;
  for (int round = 0; round < 1500; ++round) {
    std::string bytes = starts[random() % 5];
    const std::size_t size = random() % 24;
    for (std::size_t i = 0; i < size; ++i)
      bytes += random() % 3 != 0 ? picks[random() % sizeof picks] : static_cast<char>(random() % 256);
    pane.ReplaceText(corvane::DecodeTextFile(bytes));
    const std::string back = corvane::EncodeTextFile(pane.Text(), pane.Format());
    if (back != bytes) QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(QString::fromLatin1(QTest::toString(bytes)))));
  }
}

void PaneEditTest::replacementIsOneUndoStepWithItsFormat() {
  PaneEdit pane;
  Type(&pane, QStringLiteral("ab"));
  QSignalSpy changes(&pane, &QPlainTextEdit::textChanged);
  const TextFormat utf16{TextEncoding::Utf16Le, true, corvane::LineBreak::Lf};
  pane.ReplaceText({QString::fromUtf8("中\n文"), utf16});
  QCOMPARE(changes.count(), 0);  // the command translates by itself
  QCOMPARE(pane.Text(), QString::fromUtf8("中\u2029文"));
  QCOMPARE(pane.Format(), utf16);

  pane.undo();
  QCOMPARE(pane.Text(), QStringLiteral("ab"));
  QCOMPARE(pane.Format(), TextFormat{});
  pane.redo();
  QCOMPARE(pane.Text(), QString::fromUtf8("中\u2029文"));
  QCOMPARE(pane.Format(), utf16);
}

void PaneEditTest::translationResultIsNoUndoStep() {
  PaneEdit pane;
  Type(&pane, QStringLiteral("ab"));
  QSignalSpy changes(&pane, &QPlainTextEdit::textChanged);
  pane.SetBytes("0022 \r\n");
  QCOMPARE(changes.count(), 0);
  QVERIFY(!pane.document()->isUndoAvailable());
  QCOMPARE(pane.Bytes(), std::string("0022 \r\n"));
}

// Escapes are drawn in their own format, and only escapes.
void PaneEditTest::byteEscapesAreMarked() {
  PaneEdit pane;
  pane.SetBytes("plain");
  QVERIFY(pane.Highlighter() == nullptr);  // no cost for text without escapes
  pane.ReplaceText(corvane::DecodeTextFile(std::string("a\0\xFF" "b\r\n\xD6\xD0\x81", 9)));
  QVERIFY(pane.Highlighter() != nullptr);
  const QTextCharFormat mark = pane.Highlighter()->EscapeFormat();
  auto marked = [&](const QTextBlock& block) {
    QList<QPair<int, int>> ranges;
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
      if (r.format == mark) ranges.append({r.start, r.length});
    return ranges;
  };
  const QTextBlock first = pane.document()->firstBlock();
  QTRY_COMPARE(marked(first), (QList<QPair<int, int>>{{1, 2}}));
  QCOMPARE(marked(first.next()), (QList<QPair<int, int>>{{1, 1}}));
}

namespace {

QMimeData* MakeData(const QString& kind) {
  auto* data = new QMimeData;
  if (kind == QLatin1String("image")) data->setImageData(QImage(4, 4, QImage::Format_RGB32));
  if (kind == QLatin1String("html")) data->setHtml(QStringLiteral("<b>x</b>"));
  if (kind == QLatin1String("empty text")) data->setText(QString());
  return data;
}

}  // namespace

// The toolkit's own paste of data with no formats at all (what the X
// clipboard gives with no owner) crashed; every way in now ignores data
// without text, says so, and starts no translation.
void PaneEditTest::pasteOfDataWithoutTextCrashed_data() {
  QTest::addColumn<QString>("kind");
  for (const char* kind : {"no formats", "image", "html", "empty text"}) QTest::newRow(kind) << QString::fromLatin1(kind);
}

void PaneEditTest::pasteOfDataWithoutTextCrashed() {
  QFETCH(QString, kind);
  PaneEdit pane;
  pane.show();
  QVERIFY(QTest::qWaitForWindowExposed(&pane));
  Type(&pane, QStringLiteral("ab"));
  QSignalSpy changes(&pane, &QPlainTextEdit::textChanged);
  QSignalSpy ignored(&pane, &PaneEdit::PasteWithoutText);

  QGuiApplication::clipboard()->setMimeData(MakeData(kind));
  pane.paste();
  QTest::keyClick(&pane, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(&pane, Qt::Key_Insert, Qt::ShiftModifier);
  const std::unique_ptr<QMimeData> dropped(MakeData(kind));
  const QPoint at = pane.viewport()->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(pane.viewport(), &enter);
  QDropEvent drop(at, Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(pane.viewport(), &drop);

  QCOMPARE(pane.Text(), QStringLiteral("ab"));
  QCOMPARE(changes.count(), 0);
  QCOMPARE(ignored.count(), 3);  // a drop that holds no text is refused before it lands
}

// Text that comes with Markdown or HTML goes in as its plain text, not as
// the toolkit renders the Markdown.
void PaneEditTest::pasteOfMarkdownTookTheRenderedText() {
  PaneEdit pane;
  auto* data = new QMimeData;
  data->setData(QStringLiteral("text/markdown"), "**bold**");
  data->setHtml(QStringLiteral("<b>bold</b>"));
  data->setText(QStringLiteral("plain text"));
  QGuiApplication::clipboard()->setMimeData(data);
  pane.paste();
  QCOMPARE(pane.Bytes(), std::string("plain text"));
}

QTEST_MAIN(PaneEditTest)
#include "pane_edit_test.moc"
