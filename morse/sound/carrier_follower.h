// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <complex>
#include <deque>

namespace corvane {

// Holds the tone's phase still across marks, so that one mark's phase can
// be foretold from its neighbours'. The steps come mixed at the pitch the
// spectra follow, which wanders a hertz or so from hop to hop in noise;
// they are turned again to a smooth pitch (a second-order loop, so a steady
// drift leaves no lag), updated only under marks, and what is left is
// measured from the turn of the phase between blocks 128 ms apart over the
// last 4 s, and taken out too.
class CarrierFollower {
 public:
  explicit CarrierFollower(double stepSeconds) : stepSeconds_(stepSeconds) {}
  // One step, mixed at `mixPitch`; `markLike` while a mark seems to sound.
  std::complex<float> Take(std::complex<float> step, double mixPitch, bool markLike);

 private:
  double stepSeconds_;
  double pitch_ = 0, slope_ = 0;  // Hz, Hz/s
  double turn_ = 0;               // of the smooth pitch against the mixing
  std::complex<double> block_{0, 0};
  int blockFill_ = 0;
  std::deque<std::complex<double>> blocks_;
  std::complex<double> lagSum_{0, 0};
  double offset_ = 0, phase_ = 0;  // what is left, radians a step; its phase
};

}  // namespace corvane
