// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <vector>

#include "morse/sound/decimator.h"
#include "morse/sound/spectrum_frames.h"

namespace corvane {

// The band as the single-signal decoder sees it: brought down to 8..16 kHz
// and cut into spectra of 64 ms frames every 16 ms. The waterfall paints
// these spectra, the signal finder reads them, and the channels take the
// decimated samples.
class BandSpectra {
 public:
  explicit BandSpectra(int sampleRate);
  // Appends the decimated samples and the spectra they complete.
  void Feed(const float* x, std::size_t n, std::vector<float>& samples, std::vector<std::vector<float>>& spectra);
  double Rate() const { return rate_; }
  double BinHz() const { return frames_.BinHz(); }
  std::size_t Bins() const { return frames_.Bins(); }
  std::size_t HopSamples() const { return frames_.HopSamples(); }
  std::size_t WindowSamples() const { return frames_.WindowSamples(); }
  double HopSeconds() const { return static_cast<double>(HopSamples()) / rate_; }
  // The band: 200 Hz to 3 kHz, or as far as the recording reaches.
  double LowestHz() const { return kLowestHz; }
  double HighestHz() const { return highestHz_; }

  static constexpr double kLowestHz = 200, kHighestHz = 3000;

 private:
  Decimator decimator_;
  double rate_;
  double highestHz_;
  SpectrumFrames frames_;
  std::vector<float> scratch_;
};

}  // namespace corvane
