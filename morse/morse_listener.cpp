// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/morse_listener.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

#include <vector>

#include "morse/sound/morse_decoder.h"

namespace corvane {

// Listens to the default audio input and turns what it hears into Morse text. Start opens the
// device and creates a decoder for its sample rate, ReadSamples feeds the decoder as sound
// arrives, and Stop takes the last text out. Between calls, the decoder exists exactly while
// source_ is set.
MorseListener::MorseListener(QObject* parent) : QObject(parent) {}

MorseListener::~MorseListener() { Stop(); }

bool MorseListener::Start() {
  Stop();
  error_.clear();
  const QAudioDevice device = QMediaDevices::defaultAudioInput();
  if (device.isNull()) {
    error_ = tr("没有声音输入设备，无法收听。");
    return false;
  }
  QAudioFormat format;
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  format.setSampleRate(16000);  // ample for a tone below 2,000 Hz
  // Only the rate may give way to the device's own; ReadSamples relies on mono 16-bit samples.
  if (!device.isFormatSupported(format)) format.setSampleRate(device.preferredFormat().sampleRate());
  if (!device.isFormatSupported(format)) {
    error_ = tr("声音输入设备不提供单声道 16 位的声音，无法收听。");
    return false;
  }
  decoder_ = std::make_unique<MorseDecoder>(format.sampleRate());
  rate_ = format.sampleRate();
  source_ = new QAudioSource(device, format, this);
  input_ = source_->start();
  if (!input_ || source_->error() != QAudio::NoError) {
    error_ = tr("无法打开声音输入设备，无法收听。");
    // Cleaned up here and not through Stop, which would emit Stopped although listening never
    // began.
    delete source_;
    source_ = nullptr;
    input_ = nullptr;
    decoder_.reset();
    return false;
  }
  connect(input_, &QIODevice::readyRead, this, &MorseListener::ReadSamples);
  return true;
}

void MorseListener::Stop() {
  if (!source_) return;
  QAudioSource* source = source_;
  // Cleared before the source is stopped, so a ReadSamples or a second Stop set off by stopping it
  // returns at once.
  source_ = nullptr;
  input_ = nullptr;
  source->stop();
  source->deleteLater();
  // Finish comes before the last TakeMorse, so that text completed by ending the input is still
  // sent.
  decoder_->Finish();
  const std::string rest = decoder_->TakeMorse();
  decoder_.reset();
  if (!rest.empty()) emit MorseHeard(QString::fromStdString(rest));
  emit Stopped();
}

void MorseListener::ReadSamples() {
  if (!input_) return;
  const QByteArray bytes = input_->readAll();
  const auto frames = static_cast<std::size_t>(bytes.size() / 2);
  std::vector<float> samples(frames);
  const auto* pcm = reinterpret_cast<const std::int16_t*>(bytes.constData());
  // Scales to -1..1: -32768 becomes -1 and 16384 becomes 0.5.
  for (std::size_t i = 0; i < frames; ++i) samples[i] = pcm[i] / 32768.0f;
  decoder_->Feed(samples.data(), samples.size());
  emit SamplesHeard(samples, rate_);
  const std::string morse = decoder_->TakeMorse();
  if (!morse.empty()) emit MorseHeard(QString::fromStdString(morse));
}

}  // namespace corvane
