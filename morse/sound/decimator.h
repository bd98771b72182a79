// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <vector>

namespace corvane {

// Brings any input rate down to 8..16 kHz by an integer factor: Morse tones
// lie below 2 kHz, and every later stage then costs a sixth of what it would
// at 48 kHz. A windowed-sinc low-pass keeps the noise above 2.5 kHz from
// folding back onto the tone.
class Decimator {
 public:
  explicit Decimator(int inputRate);
  double OutputRate() const { return outputRate_; }
  int Factor() const { return factor_; }
  // Appends the output samples that the input completes.
  void Process(const float* in, std::size_t n, std::vector<float>& out);

 private:
  int factor_ = 1;
  double outputRate_ = 0;
  std::vector<float> taps_;
  std::vector<float> buffer_;  // inputs not yet consumed, with the filter's history in front
  std::size_t next_ = 0;       // where the next output's window starts in buffer_
};

}  // namespace corvane
