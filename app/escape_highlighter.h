// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Draws the byte escapes of a pane (bytes that are no character, kept so
// that they are saved back) as marked cells, so they are seen and not taken
// for blanks.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace corvane {

class EscapeHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  explicit EscapeHighlighter(QTextDocument* document);
  // The format of an escape.
  const QTextCharFormat& EscapeFormat() const { return format_; }

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QTextCharFormat format_;
};

}  // namespace corvane
