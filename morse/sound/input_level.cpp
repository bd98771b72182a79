// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/input_level.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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
  // One pass over the bits, two plain reductions the compiler vectorizes:
  // for floats of one sign, the order of their bits as integers is their
  // order as numbers. A magnitude of all exponent bits is infinite or NaN;
  // one below the smallest normal, and not 0, is subnormal.
  std::uint32_t most = 0;
  std::uint32_t leastLessOne = 0xffffffffu;  // 0 wraps round to the top
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t bits;
    std::memcpy(&bits, samples + i, sizeof bits);
    const std::uint32_t magnitude = bits & 0x7fffffffu;
    most = std::max(most, magnitude);
    leastLessOne = std::min(leastLessOne, magnitude - 1u);
  }
  constexpr std::uint32_t kInfinite = 0x7f800000u;
  constexpr std::uint32_t kSmallestNormal = 0x00800000u;
  const bool unusual = most >= kInfinite || leastLessOne < kSmallestNormal - 1;
  double peak = 0;
  if (most < kInfinite) {
    float f;
    std::memcpy(&f, &most, sizeof f);
    peak = f;
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      if (std::isfinite(samples[i])) peak = std::max(peak, static_cast<double>(std::fabs(samples[i])));
    }
  }

  const double level = peak * gain_;
  if (level > kHighest) {
    if (!lowered_) gainBefore_ = gain_;
    lowered_ = true;
    gain_ = GainFor(peak);
    quietFor_ = quietPeak_ = 0;
  } else if (peak > 0 && level < kLowest) {
    if (!sounded_) {
      gain_ = GainFor(peak);
    } else {
      quietFor_ += static_cast<double>(n);
      quietPeak_ = std::max(quietPeak_, peak);
      if (quietFor_ >= quietSamples_) {
        // After a burst, back to the gain before it where the quiet fits
        // it: the sound after the burst comes at the level the decoder knew.
        const double before = quietPeak_ * gainBefore_;
        gain_ = lowered_ && before >= kLowest && before <= kHighest ? gainBefore_ : GainFor(quietPeak_);
        lowered_ = false;
        quietFor_ = quietPeak_ = 0;
      }
    }
  } else if (peak > 0) {
    quietFor_ = quietPeak_ = 0;
  }
  if (peak > 0) sounded_ = true;
  // The usual block: nothing to mend, nothing to scale.
  if (!unusual && gain_ == 1) return samples;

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
