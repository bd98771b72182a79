// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Reads Morse live from a sound input (the default one unless told): a
// QAudioSource pushes its samples, in the format it says it gives and in
// deliveries of any size, to a MorseDecoder, and the text comes out as it is
// heard, with the input's level and what the decoder found.

#include <QAudioDevice>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "morse/codec/morse_alphabet.h"
#include "morse/sound/pcm_unpacker.h"

class QAudioSource;
class QIODevice;

namespace corvane {

class MorseDecoder;

class MorseListener : public QObject {
  Q_OBJECT

 public:
  explicit MorseListener(QObject* parent = nullptr);
  ~MorseListener() override;

  // False with error() set when there is no sound input or it refuses.
  // alphabet: as RecordingReader::Start.
  bool Start(const QAudioDevice& device = {}, std::optional<MorseAlphabet> alphabet = std::nullopt);
  void Stop();
  bool Listening() const { return source_ != nullptr; }
  const QString& error() const { return error_; }

 signals:
  void MorseHeard(const QString& morse);
  // The loudest sample of a delivery, 0..1.
  void Level(double peak);
  // Pitch, speed and the signal over the noise in 2,500 Hz, 0 until found.
  void Found(double pitchHz, double wpm, double snrDb);
  // Each block of the input as it comes, for whatever else reads it.
  void SamplesHeard(const std::vector<float>& samples, int sampleRate);
  void Stopped();

 private:
  void ReadSamples();

  QAudioSource* source_ = nullptr;
  QIODevice* input_ = nullptr;
  std::optional<PcmUnpacker> unpacker_;
  std::unique_ptr<MorseDecoder> decoder_;
  std::vector<float> samples_;
  QString error_;
  int rate_ = 0;
};

}  // namespace corvane
