// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/pcm_unpacker.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace corvane {

namespace {

// Turns raw interleaved device bytes into mono floats. The constructor fixes the bytes in a sample
// and in a frame from the format and channel count. Take() cuts the byte stream into frames and
// Frame() averages the channels of each. A frame split between two calls is held in carry_ and
// finished first by the next, so deliveries must come in stream order.
std::size_t SampleBytes(PcmUnpacker::Format format) {
  switch (format) {
    case PcmUnpacker::Format::UInt8:
      return 1;
    case PcmUnpacker::Format::Int16:
      return 2;
    case PcmUnpacker::Format::Int32:
    case PcmUnpacker::Format::Float:
      break;
  }
  return 4;
}

// Read through memcpy: a frame that began in the last delivery sits at any
// alignment.
template <typename T>
T Load(const char* at) {
  T v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

}  // namespace

PcmUnpacker::PcmUnpacker(Format format, int channels)
    : format_(format),
      channels_(std::max(1, channels)),
      sampleBytes_(SampleBytes(format)),
      frameBytes_(sampleBytes_ * static_cast<std::size_t>(channels_)) {}

float PcmUnpacker::Frame(const char* frame) const {
  float sum = 0;
  for (int c = 0; c < channels_; ++c) {
    const char* at = frame + static_cast<std::size_t>(c) * sampleBytes_;
    switch (format_) {
      case Format::UInt8:
        // Plain char may be signed, so the byte goes through unsigned char first. Silence is 128:
        // 0 gives -1, 128 gives 0 and 255 gives 127/128.
        sum += (static_cast<float>(static_cast<unsigned char>(*at)) - 128.0f) / 128.0f;
        break;
      case Format::Int16:
        sum += static_cast<float>(Load<std::int16_t>(at)) / 32768.0f;
        break;
      case Format::Int32:
        sum += static_cast<float>(static_cast<double>(Load<std::int32_t>(at)) / 2147483648.0);
        break;
      case Format::Float:
        sum += Load<float>(at);
        break;
    }
  }
  return sum / static_cast<float>(channels_);
}

void PcmUnpacker::Take(const char* bytes, std::size_t n, std::vector<float>& mono) {
  if (!carry_.empty()) {
    const std::size_t more = std::min(n, frameBytes_ - carry_.size());
    carry_.append(bytes, more);
    bytes += more;
    n -= more;
    // Still short of a frame: the bytes stay in carry_ and the input is used up.
    if (carry_.size() < frameBytes_) return;
    mono.push_back(Frame(carry_.data()));
    carry_.clear();
  }
  const std::size_t frames = n / frameBytes_;
  mono.reserve(mono.size() + frames);
  for (std::size_t f = 0; f < frames; ++f) mono.push_back(Frame(bytes + f * frameBytes_));
  // Fewer bytes than a frame remain. With 4-byte frames and 3 bytes carried, a delivery of 6
  // completes one frame with 1, yields another from 4 and carries 1.
  carry_.assign(bytes + frames * frameBytes_, n - frames * frameBytes_);
}

}  // namespace corvane
