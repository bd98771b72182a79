// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

namespace corvane {

// A Blackman-windowed sinc low-pass of odd length, unity gain at 0 Hz. The
// cutoff (its -6 dB point) is in cycles per sample; the transition spans
// about 5.5 / length either side of it, and the stopband lies 74 dB down.
std::vector<float> LowPassTaps(double cutoff, std::size_t length);

// The odd length whose transition is `widthHz` wide at `rate`.
std::size_t LengthForTransition(double widthHz, double rate);

// Filters complex samples with real taps and keeps one output in `factor`.
class ComplexDecimator {
 public:
  ComplexDecimator(std::vector<float> taps, int factor);
  // True when x completes an output, given in *out.
  bool Push(std::complex<float> x, std::complex<float>* out);
  // Samples from an input to the output that stands for it.
  double DelayInputs() const { return (static_cast<double>(taps_.size()) - 1) / 2; }

 private:
  std::vector<float> taps_;
  std::vector<std::complex<float>> history_;  // twice over, so a window never wraps
  std::size_t at_ = 0;
  int factor_ = 1;
  int phase_ = 0;
  std::complex<float> last_{0, 0};
  std::size_t same_ = 0;  // inputs in a row equal to last_, the latest
  float gain_ = 0;        // the taps' sum
};

// Raises the rate of complex samples by `factor` (zeros between, then the
// low-pass, with its gain made up).
class ComplexInterpolator {
 public:
  ComplexInterpolator(std::vector<float> taps, int factor);
  // Writes `factor` outputs for one input.
  void Push(std::complex<float> x, std::complex<float>* out);
  // Output samples from an input to the output that stands for it.
  double DelayOutputs() const { return (static_cast<double>(length_) - 1) / 2; }

 private:
  std::vector<std::vector<float>> phases_;  // taps by output phase
  std::size_t length_ = 0;
  std::vector<std::complex<float>> history_;
  std::size_t at_ = 0;
  std::size_t perPhase_ = 0;
};

}  // namespace corvane
