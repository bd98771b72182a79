// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

namespace corvane {

// Power spectra of overlapping Hann-windowed frames, hop by hop. Window and
// hop are fixed in seconds whatever the rate (the frame is padded to a power
// of two), so later stages see the same resolution at every rate. Powers are
// scaled so that white noise of variance s^2 per sample averages s^2 in every
// bin.
class SpectrumFrames {
 public:
  SpectrumFrames(double rate, double windowSeconds, double hopSeconds, double highestHz);
  // Appends one spectrum (bins 0..highestHz) per hop that the samples complete.
  void Feed(const float* x, std::size_t n, std::vector<std::vector<float>>& out);
  double BinHz() const { return binHz_; }
  std::size_t Bins() const { return bins_; }
  std::size_t HopSamples() const { return hop_; }
  std::size_t WindowSamples() const { return window_.size(); }

 private:
  std::vector<float> window_;
  std::size_t size_ = 0;  // of the transform
  std::size_t hop_ = 1;
  std::size_t bins_ = 0;
  double binHz_ = 0;
  double scale_ = 1;
  std::vector<float> pending_;
  std::vector<std::complex<float>> frame_;
};

}  // namespace corvane
