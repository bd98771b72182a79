// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The Morse window's way into practice: a button on a row of its own below
// the sound's controls, and Ctrl+L, open the practice window (made at the
// first use, then shown again as it was left).

#include <QObject>

class QPushButton;
class QWidget;

namespace corvane {

class AnchoredGeometry;
class DialogUnits;
class MorseSound;
class PracticeWindow;

class PracticeWindowPart : public QObject {
  Q_OBJECT

 public:
  // Makes the button on window, from dialog-unit row top down.
  PracticeWindowPart(QWidget* window, MorseSound* sound, const DialogUnits& units, int top);

  // The dialog units the row takes below top.
  static constexpr int kHeight = 17;

  // The button keeps to the bottom.
  void AddTo(AnchoredGeometry& geometry);
  void OnOpen();
  // Null until first opened.
  PracticeWindow* Window() const { return practice_; }

 private:
  QWidget* window_;
  MorseSound* sound_;
  QPushButton* open_;
  PracticeWindow* practice_ = nullptr;
};

}  // namespace corvane
