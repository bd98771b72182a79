// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <string>

namespace corvane {

// Reconsiders a pattern as a whole once its end is known. Mark by mark, the
// slicer decides from a dot's worth of signal at a time; here every dot/dash
// sequence of up to eight elements whose length is near the heard one is laid
// over the stretch as ideal keying (dots, dashes of three, gaps of one, at
// the dot length, slightly stretched or shifted), and scored by the sum of the
// signal minus half the mark level under its marks: for a tone in Gaussian
// noise, the likelihood of that keying. A missed dot shifts the rest of a
// pattern and a dash differs from a dot by two dots of tone, so the whole
// pattern tells them apart far better than its pieces. A sequence that is
// no sign pays a dot's worth of that score: where the signal hardly tells two
// readings apart, the one somebody would send wins.
//
// values: the signal in phase with the tone, one per step, from a little
// before the first mark to past the last; firstMark: where the slicer saw the
// first mark start (steps, into values); threshold: half the mark level;
// dot: the dot length in steps. Returns `heard` unless another sequence
// explains the stretch better by a clear margin.
// The pattern with how well it fits, and as laid: the dot length in steps
// and the signal's mean level under its marks (0 when nothing was weighed).
struct Refined {
  std::string pattern;
  double score = 0;
  double dot = 0;
  double level = 0;
};
Refined RefinePattern(const float* values, std::size_t n, double firstMark, double threshold, double dot,
                      const std::string& heard);

}  // namespace corvane
