// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A pane of the main window: a plain text editor without wrapping. The
// translations read and write it as code page 936 bytes with CR LF line
// breaks (Bytes, SetBytes); a file loaded into it keeps the format it came
// in (Format), so that saving writes it back the same way.

#include <QPlainTextEdit>

#include <string>
#include <string_view>

#include "edge/text_file.h"

namespace corvane {

class EscapeHighlighter;

class PaneEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit PaneEdit(QWidget* parent = nullptr);

  std::string Bytes() const;
  // Replaces the whole text without raising textChanged and without an undo
  // step: only the user's own changes (and pastes) start a translation, and
  // a translation result is no step of the user's.
  void SetBytes(std::string_view bytes);

  // Replaces the whole text by a file's as one step that Ctrl+Z takes back
  // (the format with it), without raising textChanged.
  void ReplaceText(const TextFile& file);
  // The text as a file is written from: lines apart by U+2029.
  QString Text() const;
  // The format of the file last loaded; code page 936 with CR LF for new text.
  const TextFormat& Format() const { return format_; }
  // Null until the pane first holds a byte escape.
  const EscapeHighlighter* Highlighter() const { return escapes_; }

 protected:
  // A pasted CR LF or lone CR makes one line break, as typed ones do.
  void insertFromMimeData(const QMimeData* source) override;

 private:
  class FormatStep;
  // Starts marking byte escapes once the text holds one.
  void WatchEscapes(QStringView text);

  TextFormat format_;
  EscapeHighlighter* escapes_ = nullptr;
};

}  // namespace corvane
