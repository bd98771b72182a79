// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A practice player that writes the sound to a WAV file instead of a
// device, so a whole round runs without a sound server. The sound ends as
// soon as control returns to the event loop, or, with hold set, only when
// Release() says so.

#include <QTimer>

#include <string>

#include "files/byte_file.h"
#include "morse/practice/practice_player.h"
#include "morse/sound/tone_generator.h"
#include "morse/sound/wav_file.h"

namespace corvane {

class WavFilePlayer : public PracticePlayer {
  Q_OBJECT

 public:
  explicit WavFilePlayer(QString path, QObject* parent = nullptr) : PracticePlayer(parent), path_(std::move(path)) {}

  bool hold = false;
  QString refusal;  // when set, Play fails with it
  int plays = 0;
  KeyingSettings settings;

  bool Play(const std::string& morse, const KeyingSettings& keying) override {
    if (!refusal.isEmpty()) return false;
    ++plays;
    settings = keying;
    ByteFile::Save(path_, WavBytes(RenderMorse(morse, keying), keying.sampleRate));
    playing_ = true;
    if (!hold) QTimer::singleShot(0, this, &WavFilePlayer::Release);
    return true;
  }
  void Stop() override { Release(); }
  QString Error() const override { return refusal; }

  void Release() {
    if (!playing_) return;
    playing_ = false;
    emit Finished();
  }
  bool Playing() const { return playing_; }

 private:
  QString path_;
  bool playing_ = false;
};

}  // namespace corvane
