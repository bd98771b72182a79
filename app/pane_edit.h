// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A pane of the main window: a plain text editor without wrapping whose
// text is read and written as code page 936 bytes with CR LF line breaks.

#include <QPlainTextEdit>

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

class PaneEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit PaneEdit(QWidget* parent = nullptr);

  std::string Bytes() const;
  // Replaces the whole text without raising textChanged: only the user's
  // own changes (and pastes) start a translation.
  void SetBytes(std::string_view bytes);

  // Per-range access for the live translation, which patches a pane instead
  // of replacing it. Positions count characters of the document; line
  // breaks are one character there and CR LF as bytes.
  // between runs after each block of a long range (the event pump).
  std::string BytesOf(int from, int to, const std::function<void()>& between = {}) const;
  static std::string TextBytes(QStringView text);
  static std::size_t ByteSize(QStringView text);
  static QString TextOf(std::string_view bytes);
  // Replaces characters [from, to) by text without raising textChanged; the
  // pane's own cursor and view stay where they were as far as they can.
  void ReplaceText(int from, int to, const QString& text);

  // A paste this long (in characters) says so before it goes in, so that
  // the window can show that it is busy first.
  static constexpr qsizetype kLongPaste = 1 << 20;

 signals:
  void LongPasteStarting();

 protected:
  // A pasted CR LF or lone CR makes one line break, as typed ones do.
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace corvane
