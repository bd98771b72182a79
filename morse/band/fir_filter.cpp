// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/band/fir_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

std::vector<float> LowPassTaps(double cutoff, std::size_t length) {
  length |= 1;
  const double pi = std::numbers::pi;
  std::vector<double> taps(length);
  double sum = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const double m = static_cast<double>(i) - (length - 1) / 2.0;
    const double sinc = m == 0 ? 2 * cutoff : std::sin(2 * pi * cutoff * m) / (pi * m);
    const double phase = length > 1 ? static_cast<double>(i) / (length - 1) : 0.5;
    const double blackman = 0.42 - 0.5 * std::cos(2 * pi * phase) + 0.08 * std::cos(4 * pi * phase);
    taps[i] = sinc * blackman;
    sum += taps[i];
  }
  std::vector<float> out(length);
  for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<float>(taps[i] / sum);
  return out;
}

std::size_t LengthForTransition(double widthHz, double rate) {
  return static_cast<std::size_t>(std::ceil(5.5 * rate / std::max(widthHz, 1e-3))) | 1;
}

ComplexDecimator::ComplexDecimator(std::vector<float> taps, int factor)
    : taps_(std::move(taps)), history_(2 * taps_.size()), factor_(std::max(1, factor)) {
  for (float t : taps_) gain_ += t;
  // Newest last in the window, as the taps run.
  std::reverse(taps_.begin(), taps_.end());
}

bool ComplexDecimator::Push(std::complex<float> x, std::complex<float>* out) {
  const std::size_t n = taps_.size();
  history_[at_] = history_[at_ + n] = x;
  at_ = (at_ + 1) % n;
  same_ = x == last_ ? same_ + 1 : 1;
  last_ = x;
  if (++phase_ < factor_) return false;
  phase_ = 0;
  // A window of one value (a key held up or down) needs no sum.
  if (same_ >= n) {
    *out = gain_ * x;
    return true;
  }
  // The window of the last n inputs, oldest first, starts at at_.
  const std::complex<float>* w = history_.data() + at_;
  float re = 0, im = 0;
  for (std::size_t k = 0; k < n; ++k) {
    re += taps_[k] * w[k].real();
    im += taps_[k] * w[k].imag();
  }
  *out = {re, im};
  return true;
}

ComplexInterpolator::ComplexInterpolator(std::vector<float> taps, int factor) : length_(taps.size()) {
  factor = std::max(1, factor);
  perPhase_ = (taps.size() + factor - 1) / factor;
  phases_.assign(factor, std::vector<float>(perPhase_, 0.0f));
  // Output phase p of input j uses taps p, p + factor, ...; the newest input
  // meets the lowest tap. Kept oldest first, as the window runs.
  for (std::size_t t = 0; t < taps.size(); ++t)
    phases_[t % factor][perPhase_ - 1 - t / factor] = taps[t] * static_cast<float>(factor);
  history_.assign(2 * perPhase_, {0, 0});
}

void ComplexInterpolator::Push(std::complex<float> x, std::complex<float>* out) {
  history_[at_] = history_[at_ + perPhase_] = x;
  at_ = (at_ + 1) % perPhase_;
  const std::complex<float>* w = history_.data() + at_;
  for (std::size_t p = 0; p < phases_.size(); ++p) {
    const float* taps = phases_[p].data();
    float re = 0, im = 0;
    for (std::size_t k = 0; k < perPhase_; ++k) {
      re += taps[k] * w[k].real();
      im += taps[k] * w[k].imag();
    }
    out[p] = {re, im};
  }
}

}  // namespace corvane
