// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A pane of the main window: a plain text editor without wrapping whose
// text is read and written as code page 936 bytes with CR LF line breaks.

#include <QPlainTextEdit>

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

 protected:
  // A pasted CR LF or lone CR makes one line break, as typed ones do.
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace corvane
