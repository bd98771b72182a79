// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/pane_edit.h"

#include <QAbstractUndoItem>
#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

#include "app/escape_highlighter.h"
#include "app/gbk_text.h"
#include "app/pump.h"
#include "encoding/code_page_936.h"

namespace corvane {

// The format change of a replacement, undone and redone with its text.
class PaneEdit::FormatStep : public QAbstractUndoItem {
 public:
  FormatStep(PaneEdit* pane, const TextFormat& before, const TextFormat& after)
      : pane_(pane), before_(before), after_(after) {}
  void undo() override { pane_->format_ = before_; }
  void redo() override { pane_->format_ = after_; }

 private:
  PaneEdit* pane_;
  TextFormat before_;
  TextFormat after_;
};

PaneEdit::PaneEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(true);
  setFocusPolicy(Qt::StrongFocus);
}

std::string PaneEdit::Bytes() const { return GbkText::ToBytes(Text()); }

QString PaneEdit::Text() const {
  // Raw text keeps no-break spaces that toPlainText() would turn into blanks.
  return document()->toRawText();
}

void PaneEdit::SetBytes(std::string_view bytes) {
  const QString text = GbkText::FromBytes(bytes);
  WatchEscapes(text);
  const QSignalBlocker blocker(this);
  setPlainText(text);
}

void PaneEdit::ReplaceText(const TextFile& file) {
  WatchEscapes(file.text);
  const QSignalBlocker blocker(this);
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  // A block of lines at a time, so that the progress can be shown; inserted
  // one after the other they make the same text as one insertion.
  constexpr qsizetype kChunk = 1 << 17;
  const QStringView text(file.text);
  qsizetype pos = 0;
  while (pos < text.size()) {
    qsizetype end = text.size();
    if (end - pos > kChunk) {
      end = text.indexOf(QLatin1Char('\n'), pos + kChunk);
      end = end < 0 ? text.size() : end + 1;
    }
    cursor.insertText(text.mid(pos, end - pos).toString());
    pos = end;
    ReportProgress(static_cast<std::uint64_t>(pos), static_cast<std::uint64_t>(text.size()));
  }
  document()->appendUndoItem(new FormatStep(this, format_, file.format));
  format_ = file.format;
  cursor.endEditBlock();
  // Shown from its start, as a freshly set text is.
  moveCursor(QTextCursor::Start);
}

void PaneEdit::RestoreText(const QString& text, const TextFormat& format) {
  const QSignalBlocker blocker(this);
  // What the failed command left goes first, so that its memory is free for
  // the text that comes back.
  document()->setUndoRedoEnabled(false);
  document()->clear();
  WatchEscapes(text);
  setPlainText(text);
  document()->setUndoRedoEnabled(true);
  format_ = format;
}

PaneEdit::View PaneEdit::CurrentView() const {
  const QTextCursor cursor = textCursor();
  return {cursor.anchor(), cursor.position(), horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void PaneEdit::RestoreView(const View& view) {
  const int end = document()->characterCount() - 1;
  QTextCursor cursor(document());
  cursor.setPosition(std::min(view.anchor, end));
  cursor.setPosition(std::min(view.position, end), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  horizontalScrollBar()->setValue(view.horizontal);
  verticalScrollBar()->setValue(view.vertical);
}

void PaneEdit::WatchEscapes(QStringView text) {
  if (escapes_ != nullptr) return;
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return IsByteEscape(c.unicode()); })) return;
  escapes_ = new EscapeHighlighter(document());
}

std::string PaneEdit::BytesOf(int from, int to, const std::function<void()>& between) const {
  // A long range is read a block of lines at a time, so that its text is
  // never held whole beside its bytes.
  constexpr int kChunk = 1 << 17;
  std::string bytes;
  // Room for two bytes a character: what is not written costs no memory.
  if (to - from > kChunk) bytes.reserve(static_cast<std::size_t>(to - from) * 2);
  QTextCursor cursor(document());
  int pos = from;
  while (pos < to) {
    int end = to;
    if (to - pos > kChunk) {
      end = document()->findBlock(pos + kChunk).position();
      if (end <= pos) {
        end = pos + kChunk;
        if (document()->characterAt(end - 1).isHighSurrogate()) ++end;
      }
    }
    cursor.setPosition(pos);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    bytes += GbkText::ToBytes(cursor.selectedText());
    pos = end;
    ReportProgress(static_cast<std::uint64_t>(pos - from), static_cast<std::uint64_t>(to - from));
    if (between && pos < to) between();
  }
  return bytes;
}

std::string PaneEdit::TextBytes(QStringView text) { return GbkText::ToBytes(text); }

std::size_t PaneEdit::ByteSize(QStringView text) { return GbkText::ToBytes(text).size(); }

QString PaneEdit::TextOf(std::string_view bytes) { return GbkText::FromBytes(bytes); }

void PaneEdit::PatchText(int from, int to, const QString& text) {
  WatchEscapes(text);
  const QSignalBlocker blocker(this);
  // A translation written by the program is no step the user can undo, as
  // with a whole replacement.
  document()->setUndoRedoEnabled(false);
  QTextCursor cursor(document());
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  cursor.insertText(text);
  document()->setUndoRedoEnabled(true);
}

PaneEdit::LineWindow PaneEdit::WindowOf(const QTextBlock& block, int from, int to) {
  const int length = block.length() - 1;  // without the line break
  from = std::clamp(from, 0, length);
  to = std::clamp(to, from, length);
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + from);
  cursor.setPosition(block.position() + to, QTextCursor::KeepAnchor);
  return {cursor.selectedText(), from, from == 0, to == length};
}

std::pair<QTextBlock, int> PaneEdit::CharacterAt(QPoint point) const {
  const QTextBlock block = cursorForPosition(point).block();
  const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
  if (!block.isValid() || block.layout() == nullptr || block.layout()->lineCount() == 0 || !box.contains(point))
    return {};
  const QTextLine line = block.layout()->lineForTextPosition(0);
  const qreal x = point.x() - box.left();
  const int index = line.xToCursor(x, QTextLine::CursorOnCharacter);
  if (index < 0 || index >= block.length() - 1 || x < line.cursorToX(index) || x >= line.cursorToX(index + 1))
    return {};
  return {block, index};
}

void PaneEdit::SetMarker(Marker marker, MarkColor color) {
  marker_ = std::move(marker);
  markColor_ = color;
  viewport()->update();
}

void PaneEdit::SetLossMarker(Marker marker, MarkColor color) {
  lossMarker_ = std::move(marker);
  lossColor_ = color;
  viewport()->update();
}

bool PaneEdit::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !explainer_) return QPlainTextEdit::viewportEvent(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const auto [block, index] = CharacterAt(help->pos());
  QString text;
  if (block.isValid()) {
    // Enough on both sides for a code and the character before it, or a
    // surrogate pair.
    constexpr int kAround = 8;
    const LineWindow window = WindowOf(block, index - kAround, index + kAround);
    text = explainer_(window, index - window.from);
  }
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), text, viewport());
  }
  return true;
}

void PaneEdit::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  const bool marks = marker_ && markColor_ != nullptr;
  const bool losses = lossMarker_ && lossColor_ != nullptr;
  if (!marks && !losses) return;
  QPainter painter(viewport());
  // Two one-pixel lines: thin lines take the painter's fast path, a wide
  // pen is stroked as a path. Dotted for the marks, solid for the losses.
  const QPen markPen(marks ? markColor_(palette()) : QColor(), 0, Qt::DotLine);
  const QPen lossPen(losses ? lossColor_(palette()) : QColor(), 0, Qt::SolidLine);
  const QRect exposed = event->rect();
  std::vector<std::pair<int, int>> spans;
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
    if (box.top() > exposed.bottom()) break;
    if (!block.isVisible() || box.bottom() < exposed.top() || block.layout()->lineCount() == 0) continue;
    const QTextLine line = block.layout()->lineForTextPosition(0);
    // Only the part of the line on screen, and a code's width beside it.
    constexpr int kMargin = 8;
    const int from = line.xToCursor(exposed.left() - box.left()) - kMargin;
    const int to = line.xToCursor(exposed.right() - box.left()) + kMargin;
    const LineWindow window = WindowOf(block, from, to);
    const int y = static_cast<int>(box.top() + line.y() + line.ascent()) + 2;
    const auto draw = [&](const Marker& marker, const QPen& pen) {
      spans.clear();
      marker(window, spans);
      painter.setPen(pen);
      for (const auto& [start, end] : spans) {
        const int left = static_cast<int>(box.left() + line.cursorToX(window.from + start));
        const int right = static_cast<int>(box.left() + line.cursorToX(window.from + end));
        painter.drawLine(left, y, right, y);
        painter.drawLine(left, y + 1, right, y + 1);
      }
    };
    if (marks) draw(marker_, markPen);
    if (losses) draw(lossMarker_, lossPen);
  }
}

void PaneEdit::insertFromMimeData(const QMimeData* source) {
  // Data without text (no clipboard owner, an image) is not passed on: the
  // toolkit's own paste reads past the end of its empty list of formats.
  const QString text = source != nullptr && source->hasText() ? source->text() : QString();
  if (text.isEmpty()) {
    emit PasteWithoutText();
    return;
  }
  const auto insert = [&] {
    if (text.size() >= kLongPaste) emit LongPasteStarting();
    WatchEscapes(text);
    // Only the text goes in, never the source's other forms (HTML, Markdown),
    // which the toolkit may prefer; most pasted text holds no CR and is
    // shared, not copied.
    QMimeData plain;
    plain.setText(text.contains(QLatin1Char('\r')) ? GbkText::NormalizeLineBreaks(text) : text);
    QPlainTextEdit::insertFromMimeData(&plain);
  };
  if (PasteGuard) {
    PasteGuard(text, insert);
  } else {
    insert();
  }
}

}  // namespace corvane
