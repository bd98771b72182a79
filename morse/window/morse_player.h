// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Plays Morse text on the desktop's sound server through a QAudioSink that
// pulls its samples from a ToneGenerator. While it sounds, a timer reports
// which element is heard now (the sink's buffer lies ahead of the ear), for
// the window's highlight and lamp.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "morse/sound/keying.h"

class QAudioSink;
class QTimer;

namespace corvane {

class ToneSource;

class MorsePlayer : public QObject {
  Q_OBJECT

 public:
  explicit MorsePlayer(QObject* parent = nullptr);
  ~MorsePlayer() override;

  // False with error() set when there is no sound device or it refuses.
  bool Play(const std::string& morse, const KeyingSettings& settings);
  // Plays sound made at the device's rate, such as a band's noise with the
  // signal in it; nothing is highlighted.
  bool PlaySound(const std::function<std::vector<std::int16_t>(int rate)>& make);
  // While the Morse text sounds: the new pitch and volume at once, the new
  // speeds from its next character (what the device has queued plays as it was).
  void Change(const KeyingSettings& settings);
  // The new pitch and volume alone, whatever sounds.
  void ChangeTone(double toneHz, double volume);
  void Stop();
  bool Playing() const { return sink_ != nullptr; }
  const QString& error() const { return error_; }

 signals:
  // The byte range of the Morse text being heard, and whether the key is
  // down; an empty range between patterns.
  void Sounding(qsizetype begin, qsizetype end, bool keyDown);
  void Finished();

 private:
  void Poll();
  bool Start(const std::function<std::unique_ptr<ToneSource>(int rate)>& make);

  std::unique_ptr<ToneSource> source_;
  std::string morse_;  // the text sounding, for a change of speed
  QAudioSink* sink_ = nullptr;
  QTimer* timer_;
  int sampleRate_ = 48000;
  QString error_;
};

}  // namespace corvane
