// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/recording_reader.h"

#include <QFile>
#include <QMetaObject>

#include <algorithm>
#include <vector>

#include "morse/bandview/recording_error_text.h"
#include "morse/sound/audio_file.h"
#include "morse/sound/morse_decoder.h"

namespace corvane {

// Decodes Morse from an audio file on a worker thread and delivers what it finds as signals on the
// thread this object lives in. Start launches Run, which feeds blocks to the decoder and posts
// text, progress and measurements as queued calls, the closing step last. The two threads share
// the atomic stop_, checked once per block; thread_ stays joinable until Join, which is what
// Running() reports.
RecordingReader::RecordingReader(QObject* parent) : QObject(parent) {}

RecordingReader::~RecordingReader() {
  // The worker uses this object, so it must have ended before the members go.
  stop_ = true;
  Join();
}

void RecordingReader::Join() {
  if (thread_.joinable()) thread_.join();
}

void RecordingReader::Start(const QString& path, std::optional<MorseAlphabet> alphabet) {
  // The old run must be joined before stop_ is cleared, or it could miss the request; assigning to
  // a joinable std::thread would also terminate the program.
  stop_ = true;
  Join();
  stop_ = false;
  thread_ = std::thread(&RecordingReader::Run, this, QFile::encodeName(path).toStdString(), alphabet);
}

void RecordingReader::Stop() { stop_ = true; }

void RecordingReader::Run(std::string path, std::optional<MorseAlphabet> alphabet) {
  // Everything reaches the window through its event loop, in order.
  auto post = [this](auto&& f) { QMetaObject::invokeMethod(this, std::forward<decltype(f)>(f), Qt::QueuedConnection); };
  // A thread cannot join itself, so Join waits for the event loop; Running() is already false when
  // Finished is emitted.
  auto finish = [this, post](bool heard, bool stopped, QString error) {
    post([this, heard, stopped, error] {
      Join();
      emit Finished(heard, stopped, error);
    });
  };
  AudioFileReader file;
  AudioFileError error;
  if (!file.Open(path, &error)) return finish(false, false, RecordingErrorText(error, QFile::decodeName(path.c_str())));
  MorseDecoder decoder(file.SampleRate(), alphabet);
  // A quarter of a second a block, so that text appears as it is read, and
  // a bounded number of samples, whatever rate the header claims.
  std::vector<float> block(std::clamp<std::size_t>(static_cast<std::size_t>(file.SampleRate()) / 4, 1024, 1 << 16));
  // At least 1, as the percentage divides by it.
  const std::int64_t total = std::max<std::int64_t>(file.Frames(), 1);
  std::int64_t done = 0;
  int lastPercent = -1;
  while (!stop_) {
    const std::size_t n = file.Read(block.data(), block.size());
    if (n == 0) break;
    decoder.Feed(block.data(), n);
    done += static_cast<std::int64_t>(n);
    const std::string morse = decoder.TakeMorse();
    if (!morse.empty()) post([this, m = QString::fromStdString(morse)] { emit MorseRead(m); });
    // With 80000 frames, 20000 read give 25; the cap holds if more arrive than Frames() told.
    const int percent = static_cast<int>(std::min<std::int64_t>(100, done * 100 / total));
    if (percent != lastPercent) {
      lastPercent = percent;
      // Values are copied here because the decoder is local to Run and may be gone when the call
      // is handled.
      post([this, percent, pitch = decoder.PitchHz(), wpm = decoder.Wpm(), snr = decoder.SnrDb()] {
        emit Progress(percent);
        emit Found(pitch, wpm, snr);
      });
    }
  }
  // Taken before the decoder's closing work, so a later Stop does not mark this run as stopped.
  const bool stopped = stop_;
  decoder.Finish();
  const std::string rest = decoder.TakeMorse();
  if (!rest.empty()) post([this, m = QString::fromStdString(rest)] { emit MorseRead(m); });
  post([this, pitch = decoder.PitchHz(), wpm = decoder.Wpm(), snr = decoder.SnrDb()] { emit Found(pitch, wpm, snr); });
  finish(decoder.HeardMorse(), stopped, QString());
}

}  // namespace corvane
