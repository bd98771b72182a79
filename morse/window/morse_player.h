// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Plays Morse text on the desktop's sound server through a QAudioSink that
// pulls its samples from a ToneGenerator. While it sounds, a timer reports
// which element is heard now (the sink's buffer lies ahead of the ear), for
// the window's highlight and lamp.

#include <QObject>
#include <QString>

#include <memory>
#include <string>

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

  std::unique_ptr<ToneSource> source_;
  QAudioSink* sink_ = nullptr;
  QTimer* timer_;
  int sampleRate_ = 48000;
  QString error_;
};

}  // namespace corvane
