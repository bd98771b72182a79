// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/pane_edit.h"

#include <QAbstractUndoItem>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "app/escape_highlighter.h"
#include "app/gbk_text.h"
#include "edge/code_page_936.h"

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
  cursor.insertText(file.text);
  document()->appendUndoItem(new FormatStep(this, format_, file.format));
  format_ = file.format;
  cursor.endEditBlock();
  // Shown from its start, as a freshly set text is.
  moveCursor(QTextCursor::Start);
}

void PaneEdit::WatchEscapes(QStringView text) {
  if (escapes_ != nullptr) return;
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return IsByteEscape(c.unicode()); })) return;
  escapes_ = new EscapeHighlighter(document());
}

void PaneEdit::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QMimeData plain;
  plain.setText(GbkText::NormalizeLineBreaks(source->text()));
  WatchEscapes(plain.text());
  QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace corvane
