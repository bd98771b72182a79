// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/spectrum_frames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "morse/sound/fft.h"

namespace corvane {

// Cuts a sample stream into overlapping windowed frames and gives one power spectrum for each. The
// constructor derives the sizes and the scale, and Feed() keeps the samples that later frames
// still need in pending_, so a stream may arrive in pieces of whatever length.
SpectrumFrames::SpectrumFrames(double rate, double windowSeconds, double hopSeconds, double highestHz) {
  const std::size_t length = std::max<std::size_t>(16, static_cast<std::size_t>(std::lround(windowSeconds * rate)));
  window_.resize(length);
  double power = 0;
  for (std::size_t i = 0; i < length; ++i) {
    window_[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i + 0.5) / length));
    power += static_cast<double>(window_[i]) * window_[i];
  }
  // Windowing scales the noise's power in a bin by the sum of the squared weights; this divides it
  // out.
  scale_ = 1 / power;
  size_ = 1;
  while (size_ < length) size_ *= 2;
  hop_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(hopSeconds * rate)));
  binHz_ = rate / static_cast<double>(size_);
  // The two extra bins cover bin 0 and one bin above the highest frequency, within half the
  // transform.
  bins_ = std::min(size_ / 2, static_cast<std::size_t>(highestHz / binHz_) + 2);
  frame_.resize(size_);
}

void SpectrumFrames::Feed(const float* x, std::size_t n, std::vector<std::vector<float>>& out) {
  pending_.insert(pending_.end(), x, x + n);
  const std::size_t length = window_.size();
  std::size_t used = 0;
  while (pending_.size() - used >= length) {
    for (std::size_t i = 0; i < length; ++i) frame_[i] = pending_[used + i] * window_[i];
    // The transform works in place, so the padding holds the last spectrum and must be zeroed
    // again for each frame.
    std::fill(frame_.begin() + static_cast<std::ptrdiff_t>(length), frame_.end(), 0.0f);
    Fft(frame_);
    std::vector<float> p(bins_);
    for (std::size_t k = 0; k < bins_; ++k) p[k] = static_cast<float>(std::norm(frame_[k]) * scale_);
    out.push_back(std::move(p));
    used += hop_;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace corvane
