// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The "MORSE CODE" dialog: "en" encodes the upper edit into the lower one,
// "de" decodes the lower edit into the upper one. The edits' text is the
// program's only state; the conversions themselves are EncodeMorse and
// DecodeMorse, fed with the UTF-8 bytes of the source edit. Below them,
// MorseSound plays, saves and reads Morse as sound. A text
// whose conversion would not fit in memory is refused before it starts; one
// that runs out of memory all the same leaves both edits as they were.

#include <QDialog>
#include <QSize>

#include "desktop/anchored_geometry.h"

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace corvane {

class BandPart;
class KeptLines;
class MorseSound;
class PracticeWindowPart;

class MorseDialog : public QDialog {
  Q_OBJECT

 public:
  explicit MorseDialog(QWidget* parent = nullptr);

  // The two lines' part of the window, in dialog units, as first laid out.
  static constexpr int kTemplateHeight = 57;
  MorseSound* Sound() const { return sound_; }
  BandPart* Band() const { return band_; }
  PracticeWindowPart* Practice() const { return practice_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Notes a paste into a line that finds no text to paste.
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  // Remembers the size and whether it was maximized, however it closes.
  void done(int result) override;

 private:
  void RestoreSize();
  void OnEncode();
  void OnDecode();
  void Convert(QLineEdit* from, QLineEdit* to, bool encode);

  QPushButton* encode_;
  QPushButton* decode_;
  QLineEdit* plain_edit_;
  QLineEdit* morse_edit_;
  MorseSound* sound_;
  PracticeWindowPart* practice_;
  KeptLines* kept_ = nullptr;
  BandPart* band_ = nullptr;
  AnchoredGeometry geometry_;
  QSize defaultSize_;
};

}  // namespace corvane
