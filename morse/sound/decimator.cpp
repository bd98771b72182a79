// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/decimator.h"

#include <cmath>
#include <numbers>

namespace corvane {

// Lowers the sample rate by filtering and keeping one result per factor_ inputs. The constructor
// designs the filter once, and Process slides it over the input, carrying unfinished windows in
// buffer_ so that block borders leave no trace in the output.
Decimator::Decimator(int inputRate) {
  // Integer division: 48000 gives 6 and 8000 Hz out, 44100 gives 5 and 8820 Hz. Rates below 16000
  // pass unchanged.
  factor_ = inputRate >= 16000 ? inputRate / 8000 : 1;
  outputRate_ = static_cast<double>(inputRate) / factor_;
  if (factor_ == 1) return;
  // Odd, so that one tap sits exactly at the centre, where m is 0 and the sinc needs its limit
  // value.
  const int length = 12 * factor_ + 1;
  const double cutoff = 2500.0 / inputRate;  // cycles per sample
  const double pi = std::numbers::pi;
  double sum = 0;
  for (int i = 0; i < length; ++i) {
    const double m = i - (length - 1) / 2.0;
    const double sinc = m == 0 ? 2 * cutoff : std::sin(2 * pi * cutoff * m) / (pi * m);
    const double blackman = 0.42 - 0.5 * std::cos(2 * pi * i / (length - 1)) +
                            0.08 * std::cos(4 * pi * i / (length - 1));
    taps_.push_back(static_cast<float>(sinc * blackman));
    sum += sinc * blackman;
  }
  // Taps that add up to 1 leave a constant input at its own level.
  for (float& t : taps_) t = static_cast<float>(t / sum);
  // Zeros stand in for the past, so the very first input sample already completes a window.
  buffer_.assign(taps_.size() - 1, 0.0f);
}

void Decimator::Process(const float* in, std::size_t n, std::vector<float>& out) {
  if (factor_ == 1) {
    out.insert(out.end(), in, in + n);
    return;
  }
  buffer_.insert(buffer_.end(), in, in + n);
  const std::size_t length = taps_.size();
  const float* taps = taps_.data();
  while (next_ + length <= buffer_.size()) {
    const float* x = buffer_.data() + next_;
    // Four partial sums let the compiler keep several multiplies in flight.
    float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::size_t k = 0;
    for (; k + 4 <= length; k += 4) {
      s0 += x[k] * taps[k];
      s1 += x[k + 1] * taps[k + 1];
      s2 += x[k + 2] * taps[k + 2];
      s3 += x[k + 3] * taps[k + 3];
    }
    for (; k < length; ++k) s0 += x[k] * taps[k];
    out.push_back((s0 + s1) + (s2 + s3));
    next_ += static_cast<std::size_t>(factor_);
  }
  // A window is longer than factor_, so next_ cannot pass the buffer's end here.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(next_));
  next_ = 0;
}

}  // namespace corvane
