// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/escape_highlighter.h"

#include <QColor>

#include "encoding/code_page_936.h"

namespace corvane {

EscapeHighlighter::EscapeHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  // A plain cell: the fonts draw unrelated glyphs at these private-use
  // points, which would pass for text.
  const QColor cell(0xF0, 0x90, 0x90);
  format_.setBackground(cell);
  format_.setForeground(cell);
}

void EscapeHighlighter::highlightBlock(const QString& text) {
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n;) {
    if (!IsByteEscape(text.at(i).unicode())) {
      ++i;
      continue;
    }
    qsizetype end = i + 1;
    while (end < n && IsByteEscape(text.at(end).unicode())) ++end;
    setFormat(static_cast<int>(i), static_cast<int>(end - i), format_);
    i = end;
  }
}

}  // namespace corvane
