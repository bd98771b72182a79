// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <vector>

namespace corvane {

// The samples as the decoder takes them. A NaN or an infinity (a damaged
// float file) is silence: one such sample would otherwise poison every
// filter after it and end the decoding. And the level is brought into the
// range the decoder's stages work in (their sums of squares overflow a
// float at 1e18, and fixed floors lose a signal of 1e-6), by a power of two
// that changes only when the input leaves that wide range: a recording that
// is in it passes unchanged, sample for sample.
//
// A block louder than the range lowers the gain at once; the first sound,
// if quieter, raises it at once; later, quiet must last a while before the
// gain rises, so that one huge sample costs seconds, not the rest of the
// file, and a pause is not turned into loud noise.
class InputLevel {
 public:
  explicit InputLevel(int sampleRate);
  // The block cleaned, valid until the next call: the samples themselves
  // when they need nothing, else a buffer of this object's.
  const float* Clean(const float* samples, std::size_t n);
  double Gain() const { return gain_; }

  // The range, as peak magnitudes after the gain.
  static constexpr double kLowest = 1.0 / 512;
  static constexpr double kHighest = 1024;
  static constexpr double kQuietSeconds = 2;

 private:
  double quietSamples_;  // how long quiet must last before the gain rises
  double gain_ = 1;
  bool lowered_ = false;     // by a burst, since the last rise
  double gainBefore_ = 1;  // the gain before that burst
  bool sounded_ = false;
  double quietFor_ = 0;
  double quietPeak_ = 0;
  std::vector<float> out_;
};

}  // namespace corvane
