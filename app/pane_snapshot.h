// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A pane's whole text, read a block of characters at a time so that the
// window stays responsive while a long text is copied for keeping. The
// user may go on editing meanwhile: a change before what has been read cuts
// the copy back to the change, so once Step says it is whole, the copy is
// the pane's text as it is at that moment (PaneEdit::Text, the oracle).

#include <QObject>
#include <QString>

namespace corvane {

class PaneEdit;

class PaneSnapshot : public QObject {
 public:
  explicit PaneSnapshot(PaneEdit* edit);

  // Reads the next block; true once the copy is whole.
  bool Step();
  // The copy, once Step returned true.
  QString Take() { return std::move(text_); }

  static constexpr int kChunk = 1 << 15;

 private:
  void OnContentsChange(int position, int removed, int added);

  PaneEdit* edit_;
  QString text_;
};

}  // namespace corvane
