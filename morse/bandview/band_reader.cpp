// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/bandview/band_reader.h"

#include <QFile>
#include <QMetaObject>

#include <algorithm>
#include <chrono>

#include "morse/bandview/recording_error_text.h"
#include "morse/sound/audio_file.h"

namespace corvane {

namespace {

// As often as the waterfall is painted live.
constexpr auto kEvery = std::chrono::milliseconds(40);

}  // namespace

BandReader::BandReader(QObject* parent) : QObject(parent) {}

// A std::thread destroyed while still joinable ends the program, so the thread is told to stop and
// waited for first.
BandReader::~BandReader() {
  stop_ = true;
  Join();
}

void BandReader::Join() {
  if (thread_.joinable()) thread_.join();
}

// The old thread is joined before stop_ is cleared, or it could miss the request and read on. The
// caller waits meanwhile, at most for the block in hand and the closing work.
void BandReader::Start(const QString& path) {
  stop_ = true;
  Join();
  stop_ = false;
  thread_ = std::thread(&BandReader::Run, this, QFile::encodeName(path).toStdString(), ++reading_);
}

void BandReader::Stop() { stop_ = true; }

void BandReader::Run(std::string path, std::uint64_t reading) {
  // reading_ is only ever read and written on the window's thread.
  auto post = [this, reading](auto&& f) {
    QMetaObject::invokeMethod(
        this,
        [this, reading, f = std::forward<decltype(f)>(f)] {
          // Checked when the call runs, not when it is queued: once reading 2 has started,
          // anything still waiting from reading 1 does nothing.
          if (reading == reading_) f();
        },
        Qt::QueuedConnection);
  };
  auto finish = [this, post](QString error) {
    post([this, error] {
      // Joined on the window's thread, since a thread can't join itself. Running() is therefore
      // false by the time Finished is heard.
      Join();
      emit Finished(error);
    });
  };
  AudioFileReader file;
  AudioFileError error;
  if (!file.Open(path, &error)) return finish(RecordingErrorText(error, QFile::decodeName(path.c_str())));
  BandDecoder band(file.SampleRate());
  std::uint64_t sent = 0;
  auto snapshot = [&band, &sent, post, this] {
    auto s = std::make_shared<BandSnapshot>();
    const WaterfallRows& w = band.Waterfall();
    s->found = band.Signals();
    s->seconds = band.Seconds();
    s->lowestHz = w.LowestHz();
    s->binHz = w.BinHz();
    s->rowSeconds = w.RowSeconds();
    s->bins = w.Bins();
    // The rows pushed since the last snapshot, but no more than are still held: 130 pushed and 120
    // sent gives 10, copied from age 9 down to 0.
    const auto fresh = static_cast<std::size_t>(std::min<std::uint64_t>(w.Pushed() - sent, w.Size()));
    sent = w.Pushed();
    s->rows.reserve(fresh * w.Bins());
    for (std::size_t age = fresh; age-- > 0;) s->rows.insert(s->rows.end(), w.Row(age), w.Row(age) + w.Bins());
    post([this, s = std::shared_ptr<const BandSnapshot>(std::move(s))] { emit Read(s); });
  };
  // A tenth of a second a block: every row reaches the window.
  std::vector<float> block(static_cast<std::size_t>(std::max(file.SampleRate() / 10, 1)));
  auto last = std::chrono::steady_clock::now();
  // A stop leaves the loop just as the end of the file does, so both go through Finish(), a last
  // snapshot and an empty error.
  while (!stop_) {
    const std::size_t n = file.Read(block.data(), block.size());
    if (n == 0) break;
    band.Feed(block.data(), n);
    if (const auto now = std::chrono::steady_clock::now(); now - last >= kEvery) {
      last = now;
      snapshot();
    }
  }
  band.Finish();
  snapshot();
  finish(QString());
}

}  // namespace corvane
