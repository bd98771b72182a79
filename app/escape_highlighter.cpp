// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/escape_highlighter.h"

#include <QColor>

#include "edge/code_page_936.h"

namespace corvane {

EscapeHighlighter::EscapeHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  format_.setBackground(QColor(0xFF, 0xC8, 0xC8));
  format_.setForeground(QColor(0xB0, 0x00, 0x00));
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
