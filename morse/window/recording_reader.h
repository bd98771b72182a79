// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Reads Morse from an audio file on a thread of its own, block by block, so
// that a long recording shows its text as it comes and can be stopped.

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "morse/codec/morse_alphabet.h"

namespace corvane {


class RecordingReader : public QObject {
  Q_OBJECT

 public:
  explicit RecordingReader(QObject* parent = nullptr);
  ~RecordingReader() override;

  // alphabet: the one the window reads, so that signs only other alphabets
  // have come out as unreadable, as on the command line.
  void Start(const QString& path, std::optional<MorseAlphabet> alphabet = std::nullopt);
  // Asks the thread to end; Finished still follows.
  void Stop();
  bool Running() const { return thread_.joinable(); }

 signals:
  void Progress(int percent);
  // Pitch, speed and the signal over the noise in 2,500 Hz, 0 until found.
  void Found(double pitchHz, double wpm, double snrDb);
  // Morse text read since the last signal, in the shape EncodeMorse writes.
  void MorseRead(const QString& morse);
  // error: the file could not be read (one line); heardMorse: any Morse at all.
  void Finished(bool heardMorse, bool stopped, const QString& error);

 private:
  void Run(std::string path, std::optional<MorseAlphabet> alphabet);
  void Join();

  std::thread thread_;
  std::atomic<bool> stop_{false};
};

}  // namespace corvane
