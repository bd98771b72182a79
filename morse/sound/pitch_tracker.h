// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <vector>

namespace corvane {

// Follows a keyed tone through spectra hop by hop (SpectrumFrames), from a
// pitch found first: the peak near the last pitch, where it stands clear of
// the noise, pulls the pitch its way, so drift is followed while a chirp at
// each mark's start, a station nearby or the noise in the gaps move it
// little. Beside the pitch it gives the noise's power near the tone (the
// median of the bins around it, which neither the tone, another station nor
// hum moves much, and a crash of static raises at once), and it moves to
// another station only when that one has been clearly the stronger for some
// seconds.
class PitchTracker {
 public:
  struct Hop {
    float pitch = 0;  // Hz
    float noise = 0;  // per-sample noise variance near the tone
    float tone = 0;   // power in the tone's bin
  };

  PitchTracker(double binHz, double hopSeconds);
  void Start(double pitch);
  Hop Take(const std::vector<float>& power);
  double Pitch() const { return pitch_; }

 private:
  double PeakNear(const std::vector<float>& power, double hz, double reach, double* peakPower) const;
  double NoiseNear(const std::vector<float>& power, double hz) const;

  double binHz_;
  double hopSeconds_;
  double pitch_ = 0;
  double noise_ = 0;  // followed slowly
  std::vector<float> average_;  // the spectrum over the last seconds
  double strongerFor_ = 0;  // seconds another peak has been the stronger
  double strongerHz_ = 0;
  mutable std::vector<float> scratch_;
};

}  // namespace corvane
