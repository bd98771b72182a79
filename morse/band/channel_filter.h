// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <complex>
#include <cstddef>
#include <deque>
#include <random>
#include <vector>

#include "morse/band/fir_filter.h"

namespace corvane {

// One signal's share of the band, as a sound of its own for a MorseDecoder.
//
// The band is mixed down at the signal's pitch, cut to a narrow channel
// (kPassHz either side, every station further off gone) and put back as a
// real sound at a quarter of the band's rate, with the signal at a quarter of
// that. The decoder judges the noise from the sound beside the tone, where
// the neighbours were: there it hears white noise as loud as the band's own
// noise near the signal, so that its squelch, its evidence and its SNR come
// out as they would on a band with that signal alone.
//
// Stages: mix and decimate by 16 (a gentle low-pass), the sharp channel
// low-pass at that low rate, interpolate by 4. The stand-in noise goes
// through the same two low-passes and is taken from the channel before the
// channel's sound is added, so that inside the channel only the band's
// noise remains.
class ChannelFilter {
 public:
  // The channel's half-width at its -6 dB points, and how much it takes to
  // fall from passing to stopping (74 dB down).
  static constexpr double kPassHz = 25, kTransitionHz = 16;

  ChannelFilter(double bandRate, unsigned seed);
  double Rate() const { return rate_; }
  double ToneHz() const { return rate_ / 4; }
  // Band samples, the pitch to take them at, and the band's per-sample noise
  // variance near it (as SpectrumFrames gives a bin's power). Appends the
  // channel's samples.
  void Process(const float* x, std::size_t n, double pitchHz, double noiseVariance, std::vector<float>& out);

 private:
  void Output(std::complex<float> decimated, std::vector<float>& out);

  double bandRate_, rate_;
  std::complex<double> oscillator_{1, 0};
  ComplexDecimator first_;       // band rate to a sixteenth
  ComplexDecimator fillFirst_;   // the stand-in noise, from a quarter to a sixteenth
  ComplexDecimator channel_;     // the sharp low-pass, at a sixteenth
  ComplexInterpolator up_;       // back to a quarter
  std::deque<float> fillDelay_;  // the stand-in noise as it is, until the filtered part catches up
  std::mt19937 random_;
  std::normal_distribution<float> gauss_{0, 1};
  float fillSigma_ = 0;
  bool started_ = false;
  unsigned quarter_ = 0;  // of the output's carrier, j^n
  unsigned fillQuarter_ = 0;
};

}  // namespace corvane
