// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The band in the "MORSE CODE" window: a button and a shortcut (Ctrl+B,
// also in the window's context menu) show or hide the waterfall and the
// signal list below the sound's controls, remembered. The panel reads the
// recordings opened and the live input while it shows (a recording being
// read when it is shown, from its start), and the signal chosen on it is
// what the two lines then show.

#include <QObject>
#include <QSize>
#include <QString>

class QAction;
class QPushButton;
class QWidget;

namespace corvane {

class AnchoredGeometry;
class BandPanel;
class DialogUnits;
class MorseSound;

class BandPart : public QObject {
  Q_OBJECT

 public:
  // The button goes on the sound's first row, from dialog-unit row top.
  BandPart(QWidget* window, MorseSound* sound, const DialogUnits& units, int top);

  // The window's size without the band, once all else is laid out; shows
  // the band if it was shown last time.
  void Start(QSize defaultSize, AnchoredGeometry& geometry);
  // Lays out the band below the rest and gives the extra size the rest
  // shares out.
  QSize Lay(QSize size);
  void SetShown(bool shown);
  bool Shown() const { return shown_; }
  BandPanel* Panel() const { return panel_; }

 private:
  void Apply(bool resize);

  QWidget* window_;
  MorseSound* sound_;
  BandPanel* panel_;
  QPushButton* button_;
  QAction* action_;
  QSize defaultSize_;
  QString recording_;  // the last one opened
  int left_, right_, bottom_, gap_, panelHeight_, panelWidth_;
  bool shown_ = false;
};

}  // namespace corvane
