// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The row under the panes: the code book in use, shown and switched in a
// box the keyboard reaches by its label's mnemonic (Alt+B), and the button
// that opens the reading view. The window menu's book items stay too.

#include <QObject>

#include "app/code_book.h"

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace corvane {

class BookChoice : public QObject {
  Q_OBJECT
 public:
  // Makes the row's controls as children of window.
  explicit BookChoice(QWidget* window);

  // Shows the book without saying it was chosen.
  void Show(CodeBook book);
  // The book's name as the box and the window title give it.
  static QString Name(CodeBook book);
  QLabel* Label() const { return label_; }
  QPushButton* ReadingButton() const { return reading_; }
  // Grows the window by the row and lays it out at the window's foot: the
  // label and the box from left, the button ending at right. The window's
  // size is fixed until its anchors free it.
  void AddBelow(QWidget& window, int left, int right);

 signals:
  void Chosen(CodeBook book);

 private:
  QLabel* label_;
  QComboBox* box_;
  QPushButton* reading_;
};

}  // namespace corvane
