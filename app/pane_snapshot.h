// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A pane's whole text, read a block of characters at a time so that the
// window stays responsive while a long text is copied for keeping. The
// user may go on editing meanwhile: a change within what has been read is
// copied into the copy as it happens (a long one cuts the copy back to it
// instead), so once Step says it is whole, the copy is the pane's text as
// it is at that moment (PaneEdit::Text, the oracle), and typing anywhere
// never makes it read again what it had read already.

#include <QObject>
#include <QString>

#include <vector>

namespace corvane {

class PaneEdit;

class PaneSnapshot : public QObject {
 public:
  explicit PaneSnapshot(PaneEdit* edit);

  // Reads the next block; true once the copy is whole.
  bool Step();
  // The copy, once Step returned true: the text in pieces, in order.
  std::vector<QString> Take() { return std::move(pieces_); }

  // Characters read a step.
  static constexpr int kChunk = 1 << 15;

 private:
  void OnContentsChange(int position, int removed, int added);
  // The document's characters [from, to).
  QString Read(int from, int to) const;
  // Drops what was read from position on.
  void CutBack(int position);

  PaneEdit* edit_;
  // Copies of the document's characters [0, read_), one piece a step (a
  // piece grows or shrinks with the changes made in it).
  std::vector<QString> pieces_;
  int read_ = 0;
};

}  // namespace corvane
