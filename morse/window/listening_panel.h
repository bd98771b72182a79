// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The listening row of the "MORSE CODE" window, below the sound's status:
// which sound input to listen to, how loud it comes in, and what the
// decoder found (pitch, speed, the signal over the noise) while it listens
// and after a recording is read.

#include <QAudioDevice>
#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QMediaDevices;
class QProgressBar;
class QWidget;

namespace corvane {

class AnchoredGeometry;
class DialogUnits;

class ListeningPanel : public QObject {
  Q_OBJECT

 public:
  // Makes the controls on window, from dialog-unit row top down.
  ListeningPanel(QWidget* window, const DialogUnits& units, int top);
  // The dialog units the controls take below top.
  static constexpr int kHeight = 30;

  // The input chosen; a null device when there is none.
  QAudioDevice Device() const;
  // The loudest sample of the last delivery, 0..1.
  void ShowLevel(double peak);
  // 0 for what is not found yet.
  void ShowFound(double pitchHz, double wpm, double snrDb);
  // One line in the window's language.
  static QString FoundText(double pitchHz, double wpm, double snrDb);
  // The first control in the tab order.
  QWidget* First() const;
  // Both rows move down with the extra height; the list, the meter and the
  // line take the extra width.
  void AddTo(AnchoredGeometry& geometry);

 private:
  void FillDevices();

  QMediaDevices* devices_;
  QComboBox* input_;
  QProgressBar* level_;
  QLabel* found_;
};

}  // namespace corvane
