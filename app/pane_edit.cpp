// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/pane_edit.h"

#include <QMimeData>
#include <QSignalBlocker>

#include "app/gbk_text.h"

namespace corvane {

PaneEdit::PaneEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(true);
  setFocusPolicy(Qt::StrongFocus);
}

std::string PaneEdit::Bytes() const {
  // Raw text keeps no-break spaces that toPlainText() would turn into blanks.
  return GbkText::ToBytes(document()->toRawText());
}

void PaneEdit::SetBytes(std::string_view bytes) {
  const QSignalBlocker blocker(this);
  setPlainText(GbkText::FromBytes(bytes));
}

void PaneEdit::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QMimeData plain;
  plain.setText(GbkText::NormalizeLineBreaks(source->text()));
  QPlainTextEdit::insertFromMimeData(&plain);
}

}  // namespace corvane
