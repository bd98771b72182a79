// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The sound side of the "MORSE CODE" window: the controls below the two
// lines and their commands. It plays the Morse line (highlighting the
// pattern heard and flashing a lamp with the tone), saves it as a WAV file,
// reads Morse from a recording or live from the sound input into both
// lines, and remembers its settings.

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "morse/window/listening_panel.h"
#include "morse/window/morse_settings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

namespace corvane {

class AnchoredGeometry;
class DialogUnits;
class MorseListener;
class MorsePlayer;
class RecordingReader;

class MorseSound : public QObject {
  Q_OBJECT

 public:
  // Makes the controls on window, from dialog-unit row top down.
  MorseSound(QWidget* window, QLineEdit* plain, QLineEdit* morse, const DialogUnits& units, int top);
  ~MorseSound() override;

  MorseAlphabet Alphabet() const { return settings_.alphabet; }
  // The dialog units the controls take below top, the listening row's too.
  static constexpr int kHeight = 93 + ListeningPanel::kHeight;

  // The file dialogs, replaceable so that tests name the file; an empty
  // name cancels.
  std::function<QString()> ChooseWavPath;
  std::function<QString()> ChooseRecordingPath;

  // The lamp keeps to the right, the status line takes the extra width and height.
  void AddTo(AnchoredGeometry& geometry);

  // The lines show this Morse (all of it) and its text, and the listening
  // row this signal's pitch, speed and SNR, in place of what the main decode
  // reads, until StopFollowing().
  void ShowFollowed(const QString& morse, double pitchHz, double wpm, double snrDb);
  void StopFollowing();
  MorseListener* Listener() const { return listener_; }
  RecordingReader* Reader() const { return reader_; }

  void OnPlay();
  void OnSaveWav();
  void OnOpenRecording();
  void OnListen();
  void SetStatus(const QString& text);

  // The window's player, which practice shares: one sound at a time.
  MorsePlayer* Player() const { return player_; }
  const KeyingSettings& Keying() const { return settings_.keying; }
  // Where the save dialog starts: the text's first words, in the documents folder.
  QString ProposedWavPath() const;

 signals:
  void RecordingStarted(const QString& path);

 private:
  void ReadSettings();
  // The Morse line's text, encoded from the plain line first when empty.
  std::string MorseToSound();
  void ShowSounding(qsizetype begin, qsizetype end, bool keyDown);
  void SetLamp(bool on);
  void AppendMorse(const QString& morse);
  void ShowFound(double pitchHz, double wpm, double snrDb);
  void SetBusy(bool busy);
  void ShowMorse(const QString& morse);

  QWidget* window_;
  QLineEdit* plain_;
  QLineEdit* morse_;
  QComboBox* alphabet_;
  QSpinBox* wpm_;
  QSpinBox* farnsworth_;
  QSpinBox* tone_;
  QSlider* volume_;
  QLabel* lamp_;
  QPushButton* play_;
  QPushButton* saveWav_;
  QPushButton* openRecording_;
  QPushButton* listen_;
  QLabel* status_;
  ListeningPanel* panel_;
  MorsePlayer* player_;
  MorseListener* listener_;
  RecordingReader* reader_;
  MorseSettings settings_;
  bool ownSound_ = false;          // the lines are sounding, not practice
  bool stopped_ = false;           // by the user, before the end
  QString heard_;                  // Morse read from a recording or the input so far
  bool following_ = false;         // the lines show another signal than heard_
  double found_[3] = {};           // the main decode's pitch, speed and SNR, shown again when following ends
  std::vector<qsizetype> charAt_;  // the played text's byte offsets as line positions
};

}  // namespace corvane
