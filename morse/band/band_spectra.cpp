// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/band/band_spectra.h"

#include <algorithm>

namespace corvane {

namespace {

// The single-signal decoder's frames, so that both see the band alike.
constexpr double kWindowSeconds = 0.064, kHopSeconds = 0.016;

}  // namespace

BandSpectra::BandSpectra(int sampleRate)
    : decimator_(std::max(1, sampleRate)),
      rate_(decimator_.OutputRate()),
      // Short of the top, where the decimator's low-pass or the recording's
      // own filter leaves little.
      highestHz_(std::min(kHighestHz, 0.45 * rate_)),
      frames_(rate_, kWindowSeconds, kHopSeconds, highestHz_ + 100) {}

void BandSpectra::Feed(const float* x, std::size_t n, std::vector<float>& samples,
                       std::vector<std::vector<float>>& spectra) {
  scratch_.clear();
  decimator_.Process(x, n, scratch_);
  frames_.Feed(scratch_.data(), scratch_.size(), spectra);
  samples.insert(samples.end(), scratch_.begin(), scratch_.end());
}

}  // namespace corvane
