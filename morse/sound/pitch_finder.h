// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <vector>

namespace corvane {

// Finds a keyed tone's pitch from an averaged power spectrum: a Morse tone
// is a narrow line that stands far above the noise once a few frames are
// averaged, even when it is on only half the time.
class PitchFinder {
 public:
  explicit PitchFinder(double sampleRate);
  void Feed(const float* samples, std::size_t n);
  // The pitch in Hz once a line stands out clearly enough, else 0. The bar
  // falls as more frames are averaged, since the noise's spread shrinks.
  double Pitch() const;
  int Frames() const { return frames_; }

  static constexpr double kLowestHz = 200;
  static constexpr double kHighestHz = 2000;

 private:
  double rate_;
  std::size_t size_;
  std::vector<float> window_;
  std::vector<float> pending_;
  std::vector<double> power_;
  int frames_ = 0;
};

}  // namespace corvane
