// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/pitch_finder.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "morse/sound/fft.h"
#include "morse/sound/peak_centre.h"

namespace corvane {

// Finds the strongest steady line in a stream of samples. Feed() cuts the stream into windowed
// frames that do not overlap and adds each one's power spectrum into power_, while samples short
// of a frame wait in pending_. Pitch() can be asked at any time: it compares the highest bin in
// the allowed band with the band's median. Nothing is ever cleared, so the answer covers all the
// sound fed so far.
PitchFinder::PitchFinder(double sampleRate) : rate_(sampleRate) {
  // About a quarter second a frame: bins of 4 Hz or finer.
  size_ = 1024;
  while (static_cast<double>(size_) < 0.2 * rate_) size_ *= 2;
  window_.resize(size_);
  for (std::size_t i = 0; i < size_; ++i)
    window_[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / size_));
  // Half the bins suffice: the samples are real, so the upper half of the spectrum mirrors the
  // lower.
  power_.assign(size_ / 2, 0.0);
}

void PitchFinder::Feed(const float* samples, std::size_t n) {
  pending_.insert(pending_.end(), samples, samples + n);
  if (pending_.size() < size_) return;
  std::size_t used = 0;
  std::vector<std::complex<float>> frame(size_);
  while (pending_.size() - used >= size_) {
    for (std::size_t i = 0; i < size_; ++i) frame[i] = pending_[used + i] * window_[i];
    Fft(frame);
    const double norm = 1.0 / (static_cast<double>(size_) * size_);
    for (std::size_t i = 0; i < power_.size(); ++i) power_[i] += std::norm(frame[i]) * norm;
    ++frames_;
    used += size_;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

double PitchFinder::Pitch() const {
  if (frames_ == 0) return 0;
  const double binHz = rate_ / static_cast<double>(size_);
  const std::size_t lo = static_cast<std::size_t>(std::ceil(kLowestHz / binHz));
  // Stopping at size - 2 leaves the peak a right-hand neighbour, which PeakCentre reads.
  const std::size_t hi = std::min(power_.size() - 2, static_cast<std::size_t>(kHighestHz / binHz));
  if (lo + 4 >= hi) return 0;
  std::size_t peak = lo;
  for (std::size_t i = lo; i <= hi; ++i)
    if (power_[i] > power_[peak]) peak = i;
  // A copy, because nth_element reorders what it works on.
  std::vector<double> band(power_.begin() + static_cast<std::ptrdiff_t>(lo),
                           power_.begin() + static_cast<std::ptrdiff_t>(hi) + 1);
  std::nth_element(band.begin(), band.begin() + static_cast<std::ptrdiff_t>(band.size() / 2), band.end());
  const double median = band[band.size() / 2];
  // Only this absolute level needs the division by frames_. Peak and median are both sums over the
  // same frames, so their ratio needs none: the bar is 20 times the median after one frame, 5
  // times after 16.
  const double top = power_[peak] / frames_;
  // Silence, or a level that no recording carries.
  if (top < 1e-12) return 0;
  // A noise bin averaged over k frames rarely passes 4 + 16/k times the median.
  if (power_[peak] < (4.0 + 16.0 / frames_) * median) return 0;
  return PeakCentre(power_, peak) * binHz;
}

}  // namespace corvane
