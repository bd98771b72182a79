// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/morse_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "morse/sound/tone_generator.h"

namespace corvane {

// The sink pulls from this device; it hands out the generator's samples (or
// sound made whole beforehand) and then ends, so the sink falls idle when all
// has been heard.
class ToneSource : public QIODevice {
 public:
  // Lead-in and tail are counted in frames: at 48000 Hz, 14400 (0.3 s) and 24000 (0.5 s). The tail
  // is as long as the buffer MorsePlayer::Start asks for. leadIn_ counts down while playing;
  // leadInFrames_ keeps the full length for Poll.
  ToneSource(std::vector<KeyElement> elements, const KeyingSettings& settings)
      : generator_(std::in_place, std::move(elements), settings),
        leadIn_(static_cast<std::size_t>(settings.sampleRate) * 3 / 10),
        tail_(static_cast<std::size_t>(settings.sampleRate) / 2),
        leadInFrames_(leadIn_) {}
  ToneSource(std::vector<std::int16_t> sound, int rate)
      : sound_(std::move(sound)),
        leadIn_(static_cast<std::size_t>(rate) * 3 / 10),
        tail_(static_cast<std::size_t>(rate) / 2),
        leadInFrames_(leadIn_) {}
  // Frames of silence before the first element.
  std::size_t LeadIn() const { return leadInFrames_; }
  // None for sound made beforehand.
  ToneGenerator* Generator() { return generator_ ? &*generator_ : nullptr; }
  bool isSequential() const override { return true; }
  // True only when silence, sound and tail have all been handed out. The player relies on it to
  // tell the real end from a sink that merely ran short of data.
  bool atEnd() const override { return ToneLeft() == 0 && leadIn_ == 0 && tail_ == 0; }
  // Two bytes a frame, as the sound is mono with 16-bit samples.
  qint64 bytesAvailable() const override {
    return static_cast<qint64>((leadIn_ + ToneLeft() + tail_) * 2) + QIODevice::bytesAvailable();
  }

 protected:
  // Fills one request across the three stages. At 48000 Hz with requests of 4096 bytes (2048
  // frames), seven are all silence, and the eighth gets the last 64 silent frames and then 1984 of
  // tone. An odd last byte is left unused, and once everything is handed out the result is 0.
  qint64 readData(char* data, qint64 maxSize) override {
    auto* out = reinterpret_cast<std::int16_t*>(data);
    std::size_t frames = static_cast<std::size_t>(maxSize / 2);
    std::size_t written = 0;
    // Silence first, so the first element is not lost while the stream
    // starts; the tone; then silence again, so the sink plays its whole
    // buffer before it falls idle.
    while (frames > 0 && leadIn_ > 0) {
      out[written++] = 0;
      --frames;
      --leadIn_;
    }
    std::size_t tone = 0;
    if (generator_) {
      tone = generator_->Done() ? 0 : generator_->Fill(out + written, frames);
    } else {
      tone = std::min(frames, sound_.size() - soundDone_);
      std::copy_n(sound_.begin() + static_cast<std::ptrdiff_t>(soundDone_), tone, out + written);
      soundDone_ += tone;
    }
    written += tone;
    frames -= tone;
    // The tail waits for ToneLeft() to reach 0, so no silence can slip into the middle of the
    // sound when a request ends early.
    while (frames > 0 && ToneLeft() == 0 && tail_ > 0) {
      out[written++] = 0;
      --frames;
      --tail_;
    }
    return static_cast<qint64>(written * 2);
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  // Asks the generator each time instead of keeping a count, because Change() can replace the
  // remaining elements and so alter the total.
  std::size_t ToneLeft() const {
    return generator_ ? generator_->FramesTotal() - generator_->FramesDone() : sound_.size() - soundDone_;
  }

  std::optional<ToneGenerator> generator_;
  std::vector<std::int16_t> sound_;
  std::size_t soundDone_ = 0;
  std::size_t leadIn_;
  std::size_t tail_;
  std::size_t leadInFrames_;
};

MorsePlayer::MorsePlayer(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  timer_->setInterval(10);
  connect(timer_, &QTimer::timeout, this, &MorsePlayer::Poll);
}

MorsePlayer::~MorsePlayer() { Stop(); }

// The element times depend on the sample rate, which is known only once Start has settled on a
// format; the timing is therefore done in the callback, and the rate in the request is ignored.
bool MorsePlayer::Play(const std::string& morse, const KeyingSettings& requested) {
  const bool started = Start([&](int rate) {
    KeyingSettings settings = requested;
    settings.sampleRate = rate;
    return std::make_unique<ToneSource>(TimeMorse(morse, settings), settings);
  });
  // Change() cuts the rest of the text out of this copy, so it must be the same string the
  // elements were timed from.
  if (started) morse_ = morse;
  return started;
}

// Sound made whole has no generator: Change() and ChangeTone() leave it alone, and Poll() reports
// no positions for it.
bool MorsePlayer::PlaySound(const std::function<std::vector<std::int16_t>(int rate)>& make) {
  morse_.clear();
  return Start([&](int rate) { return std::make_unique<ToneSource>(make(rate), rate); });
}

// Applies new settings while playing. The pattern being handed out keeps its timing; what follows
// is timed anew and swapped in. FramesDone() counts frames given to the sink, not those heard, so
// a new speed is heard only after the queued sound.
void MorsePlayer::Change(const KeyingSettings& requested) {
  ToneGenerator* generator = source_ ? source_->Generator() : nullptr;
  if (!generator) return;
  generator->SetTone(requested.toneHz, requested.volume);
  KeyingSettings settings = requested;
  settings.sampleRate = sampleRate_;
  const std::size_t next = generator->NextPatternAfter(generator->FramesDone());
  if (next >= generator->Elements().size()) return;
  const std::size_t from = generator->Elements()[next].textBegin;
  std::vector<KeyElement> rest = TimeMorse(std::string_view(morse_).substr(from), settings);
  // The rest was timed as a text of its own, with positions from 0. Shifting by from makes them
  // fit the whole text again: with from at 12, the range 0 to 1 becomes 12 to 13.
  for (KeyElement& e : rest) {
    e.textBegin += from;
    e.textEnd += from;
  }
  generator->ReplaceFrom(next, std::move(rest));
}

void MorsePlayer::ChangeTone(double toneHz, double volume) {
  if (ToneGenerator* generator = source_ ? source_->Generator() : nullptr) generator->SetTone(toneHz, volume);
}

bool MorsePlayer::Start(const std::function<std::unique_ptr<ToneSource>(int rate)>& make) {
  Stop();
  error_.clear();
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) {
    error_ = tr("没有声音设备，无法播放。");
    return false;
  }
  QAudioFormat format;
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  format.setSampleRate(48000);
  // Only the rate may give way, since ToneSource writes mono 16-bit samples and nothing else.
  if (!device.isFormatSupported(format)) format.setSampleRate(device.preferredFormat().sampleRate());
  if (!device.isFormatSupported(format)) {
    error_ = tr("声音设备不接受单声道 16 位的声音，无法播放。");
    return false;
  }
  sampleRate_ = format.sampleRate();
  source_ = make(sampleRate_);
  // The device has to be open before the sink starts to pull from it.
  source_->open(QIODevice::ReadOnly);
  sink_ = new QAudioSink(device, format, this);
  // Half a second ahead: the sink pulls on the window's thread, which a busy
  // machine may hold up that long; the highlight allows for what is queued.
  sink_->setBufferSize(format.bytesForDuration(500000));
  // The sink also falls idle when it runs dry, hence the atEnd() test. The error text is set
  // before Stop(), so a slot on Finished() can already read it.
  connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (!sink_) return;
    if (state == QAudio::IdleState && source_->atEnd()) {
      Stop();
    } else if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
      error_ = tr("声音设备出错，播放停止。");
      Stop();
    }
  });
  sink_->start(source_.get());
  if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
    error_ = tr("无法打开声音设备，无法播放。");
    delete sink_;
    sink_ = nullptr;
    source_.reset();
    return false;
  }
  timer_->start();
  return true;
}

// Without a sink this returns silently, so Finished() comes once for each playback. The sink is
// stopped before its source is destroyed, because it reads through a plain pointer, and it is
// deleted later because this may run inside its own stateChanged signal.
void MorsePlayer::Stop() {
  if (!sink_) return;
  timer_->stop();
  QAudioSink* sink = sink_;
  sink_ = nullptr;  // first: stop() reports a state change back to us
  sink->stop();
  sink->deleteLater();
  source_.reset();
  emit Sounding(0, 0, false);
  emit Finished();
}

void MorsePlayer::Poll() {
  if (!sink_) return;
  // What the sink has taken, less what still waits in its buffer.
  const qint64 taken = sink_->processedUSecs() * sampleRate_ / 1000000;
  const qint64 queued = (sink_->bufferSize() - sink_->bytesFree()) / 2;
  const qint64 heard = taken - queued - static_cast<qint64>(source_->LeadIn());
  const ToneGenerator* generator = source_->Generator();
  if (!generator) return;
  // During the lead-in heard is negative and would turn into a huge number in the unsigned cast,
  // so it counts as no element.
  const int index = heard < 0 ? -1 : generator->ElementAt(static_cast<std::size_t>(heard));
  if (index < 0) {
    emit Sounding(0, 0, false);
    return;
  }
  const KeyElement& e = generator->Elements()[static_cast<std::size_t>(index)];
  // Sent on every tick, so the same range repeats for as long as its element lasts.
  emit Sounding(static_cast<qsizetype>(e.textBegin), static_cast<qsizetype>(e.textEnd), e.keyDown);
}

}  // namespace corvane
