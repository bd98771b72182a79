// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/morse_listener.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "morse/sound/morse_decoder.h"

namespace corvane {

MorseListener::MorseListener(QObject* parent) : QObject(parent) {}

// A session still running ends here with its last text and Stopped(), so receivers may be called
// during destruction.
MorseListener::~MorseListener() { Stop(); }

namespace {

// An empty result stands for a sample format the unpacker has no counterpart for; Start then
// refuses the input.
std::optional<PcmUnpacker::Format> Unpacked(QAudioFormat::SampleFormat format) {
  switch (format) {
    case QAudioFormat::UInt8:
      return PcmUnpacker::Format::UInt8;
    case QAudioFormat::Int16:
      return PcmUnpacker::Format::Int16;
    case QAudioFormat::Int32:
      return PcmUnpacker::Format::Int32;
    case QAudioFormat::Float:
      return PcmUnpacker::Format::Float;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Ends a running session first, so its remaining text and Stopped() go out before the new one
// begins. The error is cleared after that and describes this attempt only.
bool MorseListener::Start(const QAudioDevice& chosen, std::optional<MorseAlphabet> alphabet) {
  Stop();
  error_.clear();
  const QAudioDevice device = chosen.isNull() ? QMediaDevices::defaultAudioInput() : chosen;
  if (device.isNull()) {
    error_ = tr("没有声音输入设备，无法收听。");
    return false;
  }
  QAudioFormat format;
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  format.setSampleRate(16000);  // ample for a tone below 2,000 Hz
  // Otherwise whatever the device prefers: any of its formats is read.
  if (!device.isFormatSupported(format)) format = device.preferredFormat();
  source_ = new QAudioSource(device, format, this);
  input_ = source_->start();
  // The samples come in the format the source says it gives, which is not
  // always the one asked for.
  const QAudioFormat given = source_->format();
  const std::optional<PcmUnpacker::Format> unpacked = Unpacked(given.sampleFormat());
  const bool readable = unpacked && given.channelCount() > 0 && given.sampleRate() > 0;
  if (!input_ || source_->error() != QAudio::NoError || !readable) {
    error_ = readable ? tr("无法打开声音输入设备，无法收听。") : tr("声音输入设备给出的声音格式无法读取，无法收听。");
    // Cleans up by hand because Stop() would call Finish() on a decoder that is not made yet. With
    // source_ null again, Listening() is false, and no Stopped() is sent for a session that never
    // began.
    source_->stop();
    delete source_;
    source_ = nullptr;
    input_ = nullptr;
    return false;
  }
  // Unpacker and decoder are both in place before readyRead is connected, since ReadSamples uses
  // them unchecked.
  unpacker_.emplace(*unpacked, given.channelCount());
  decoder_ = std::make_unique<MorseDecoder>(given.sampleRate(), alphabet);
  rate_ = given.sampleRate();
  connect(input_, &QIODevice::readyRead, this, &MorseListener::ReadSamples);
  return true;
}

// Does nothing when not listening, so repeated calls send no second Stopped(). The members are
// cleared before the source is stopped: a read arriving meanwhile sees a null input_ and returns.
void MorseListener::Stop() {
  if (!source_) return;
  QAudioSource* source = source_;
  source_ = nullptr;
  input_ = nullptr;
  source->stop();
  source->deleteLater();
  // Finish() comes before the last TakeMorse(), so what the decoder completes at the end is still
  // collected. Both signals wait until the decoder is gone.
  decoder_->Finish();
  const std::string rest = decoder_->TakeMorse();
  decoder_.reset();
  unpacker_.reset();
  if (!rest.empty()) emit MorseHeard(QString::fromStdString(rest));
  emit Stopped();
}

// Takes all that is waiting as one delivery and reports text, level and findings from it. A
// delivery that yields no samples reports a level of 0.
void MorseListener::ReadSamples() {
  if (!input_) return;
  const QByteArray bytes = input_->readAll();
  samples_.clear();
  unpacker_->Take(bytes.constData(), static_cast<std::size_t>(bytes.size()), samples_);
  decoder_->Feed(samples_.data(), samples_.size());
  // A directly connected slot sees the listener's own buffer, which the next delivery overwrites;
  // to keep the samples it must copy them.
  emit SamplesHeard(samples_, rate_);
  const std::string morse = decoder_->TakeMorse();
  if (!morse.empty()) emit MorseHeard(QString::fromStdString(morse));
  float peak = 0;
  for (float v : samples_) peak = std::max(peak, std::abs(v));
  emit Level(peak);
  emit Found(decoder_->PitchHz(), decoder_->Wpm(), decoder_->SnrDb());
}

}  // namespace corvane
