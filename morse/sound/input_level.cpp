// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/input_level.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane {

namespace {

// The power of two that brings peak into [0.5, 1).
double GainFor(double peak) {
  int exponent = 0;
  std::frexp(peak, &exponent);
  return std::ldexp(1.0, -exponent);
}

}  // namespace

InputLevel::InputLevel(int sampleRate) : quietSamples_(kQuietSeconds * std::max(1, sampleRate)) {}

const float* InputLevel::Clean(const float* samples, std::size_t n) {
  double peak = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::isfinite(samples[i])) peak = std::max(peak, static_cast<double>(std::fabs(samples[i])));
  }
  const double level = peak * gain_;
  if (level > kHighest) {
    gain_ = GainFor(peak);
    quietFor_ = quietPeak_ = 0;
  } else if (peak > 0 && level < kLowest) {
    if (!sounded_) {
      gain_ = GainFor(peak);
    } else {
      quietFor_ += static_cast<double>(n);
      quietPeak_ = std::max(quietPeak_, peak);
      if (quietFor_ >= quietSamples_) {
        gain_ = GainFor(quietPeak_);
        quietFor_ = quietPeak_ = 0;
      }
    }
  } else if (peak > 0) {
    quietFor_ = quietPeak_ = 0;
  }
  if (peak > 0) sounded_ = true;

  out_.resize(n);
  constexpr float kSmallest = std::numeric_limits<float>::min();
  for (std::size_t i = 0; i < n; ++i) {
    const float v = std::isfinite(samples[i]) ? static_cast<float>(samples[i] * gain_) : 0.0f;
    // Subnormal values are noise far below any signal, and slow every stage.
    out_[i] = std::fabs(v) < kSmallest ? 0.0f : v;
  }
  return out_.data();
}

}  // namespace corvane
