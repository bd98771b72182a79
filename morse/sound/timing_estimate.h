// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <complex>
#include <vector>

namespace corvane {

// The dot length from a set of mark lengths: dots and dashes form two
// clusters (split where the log lengths separate best), a dash counting as
// three dots. When the two clusters are not about 3:1 apart, the shorter one
// is taken as dots, or with `needBoth` the answer is 0 (cannot tell).
double DotFromMarks(std::vector<double> marks, bool needBoth = false);
// The same for lengths whose long cluster is `ratio` times the short one
// (gaps between patterns and words: 7:3), always needing both; 0 when the
// two are not found.
double ShortFromClusters(std::vector<double> lengths, double ratio);

// The dot and the weighting from mark lengths alone: dots and dashes run
// long by the same amount, so the dot is half the difference of the two
// clusters' medians. 0 when the two clusters are not found.
double WeightedDotFromMarks(const std::vector<double>& marks, double* weight);

struct TimingEstimate {
  bool ok = false;
  int marks = 0;              // marks seen with the final filter
  double dotSeconds = 0;
  double weight = 0;          // dots each mark runs long and each gap short
  double charGapSeconds = 0;  // the gap between patterns (3 dots, more under Farnsworth)
  double markLevel = 0;       // envelope levels, as |sum| / window
  double spaceLevel = 0;
  int window = 0;             // filter length in steps
};

// The magnitude of the moving sum over `window` steps, divided by it: a
// filter matched to a key-down of that length.
std::vector<float> MatchedEnvelope(const std::vector<std::complex<float>>& steps, int window);

// Speed and levels from the first seconds of a tone mixed down to baseband
// (one complex sum per step). A filter matched to the dot gives the best
// separation but needs the dot length, so start short (shorter than any dot
// at 60 WPM) and lengthen it to the measured dot until it settles: while the
// filter is no longer than a dot, the marks measured at mid level keep their
// true length, and each round sees less noise.
TimingEstimate EstimateTiming(const std::vector<std::complex<float>>& steps, double stepSeconds);

}  // namespace corvane
