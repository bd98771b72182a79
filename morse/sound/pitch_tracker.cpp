// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/pitch_tracker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "morse/sound/peak_centre.h"
#include "morse/sound/pitch_finder.h"

namespace corvane {

namespace {

// The peak is sought this far either side of the pitch: far more than a
// hop's drift, well short of a station 100 Hz away.
constexpr double kReachHz = 30;
// A peak moves the pitch only this far above the noise (in power), and by
// this part of the way each hop; no hop moves it more than kMostStepHz.
constexpr double kClearPeak = 12;
constexpr double kPull = 0.25;
constexpr double kMostStepHz = 8;
// The noise is the median of the bins between these offsets from the tone.
constexpr double kNoiseInnerHz = 50, kNoiseOuterHz = 350;
constexpr double kNoiseSeconds = 1;  // how fast the noise's level follows
constexpr double kCrash = 2;         // a hop this much noisier counts at once
// Another station takes over once its average has stood this much above the
// followed one's for this long.
constexpr double kAverageSeconds = 4;
constexpr double kTakeOver = 2.5;
constexpr double kTakeOverSeconds = 3;

}  // namespace

PitchTracker::PitchTracker(double binHz, double hopSeconds) : binHz_(binHz), hopSeconds_(hopSeconds) {}

void PitchTracker::Start(double pitch) {
  pitch_ = pitch;
  noise_ = 0;
  average_.clear();
  strongerFor_ = 0;
}

double PitchTracker::PeakNear(const std::vector<float>& power, double hz, double reach, double* peakPower) const {
  const std::size_t bins = power.size();
  const std::size_t lo = static_cast<std::size_t>(std::max(1.0, std::floor((hz - reach) / binHz_)));
  const std::size_t hi = std::min(bins - 2, static_cast<std::size_t>(std::ceil((hz + reach) / binHz_)));
  if (lo > hi) {
    *peakPower = 0;
    return hz;
  }
  std::size_t peak = lo;
  for (std::size_t k = lo; k <= hi; ++k)
    if (power[k] > power[peak]) peak = k;
  *peakPower = power[peak];
  return PeakCentre(power, peak) * binHz_;
}

double PitchTracker::NoiseNear(const std::vector<float>& power, double hz) const {
  scratch_.clear();
  const double lo = std::max(0.0, hz - kNoiseOuterHz), hi = hz + kNoiseOuterHz;
  for (std::size_t k = static_cast<std::size_t>(lo / binHz_); k < power.size() && k * binHz_ <= hi; ++k)
    if (std::abs(k * binHz_ - hz) >= kNoiseInnerHz) scratch_.push_back(power[k]);
  if (scratch_.empty()) return 0;
  auto mid = scratch_.begin() + static_cast<std::ptrdiff_t>(scratch_.size() / 2);
  std::nth_element(scratch_.begin(), mid, scratch_.end());
  // The median of an exponential variable is ln 2 of its mean.
  return *mid / std::numbers::ln2;
}

PitchTracker::Hop PitchTracker::Take(const std::vector<float>& power) {
  // A station that has been clearly stronger for some seconds is followed instead.
  if (average_.size() != power.size()) average_.assign(power.begin(), power.end());
  const double follow = hopSeconds_ / kAverageSeconds;
  for (std::size_t k = 0; k < power.size(); ++k) average_[k] += static_cast<float>(follow * (power[k] - average_[k]));
  double ours = 0, best = 0;
  PeakNear(average_, pitch_, kReachHz, &ours);
  const double middle = (PitchFinder::kLowestHz + PitchFinder::kHighestHz) / 2,
               half = (PitchFinder::kHighestHz - PitchFinder::kLowestHz) / 2;
  const double strongest = PeakNear(average_, middle, half, &best);
  if (std::abs(strongest - pitch_) > 3 * kReachHz && best > kTakeOver * ours) {
    strongerFor_ = std::abs(strongest - strongerHz_) < kReachHz ? strongerFor_ + hopSeconds_ : hopSeconds_;
    strongerHz_ = strongest;
    if (strongerFor_ >= kTakeOverSeconds) {
      pitch_ = strongest;
      strongerFor_ = 0;
    }
  } else {
    strongerFor_ = 0;
  }

  const double noise = NoiseNear(power, pitch_);
  noise_ = noise_ > 0 ? noise_ + hopSeconds_ / kNoiseSeconds * (noise - noise_) : noise;
  double peakPower = 0;
  const double peak = PeakNear(power, pitch_, kReachHz, &peakPower);
  if (peakPower > kClearPeak * std::max(noise, noise_)) pitch_ += std::clamp(kPull * (peak - pitch_), -kMostStepHz, kMostStepHz);
  Hop hop;
  hop.pitch = static_cast<float>(pitch_);
  hop.noise = static_cast<float>(noise > kCrash * noise_ ? noise : noise_);
  hop.tone = static_cast<float>(peakPower);
  return hop;
}

}  // namespace corvane
