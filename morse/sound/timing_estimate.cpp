// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/timing_estimate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "morse/sound/run_tracker.h"

namespace corvane {

namespace {
double Clusters(std::vector<double> marks, double expected, bool needBoth);
constexpr double kClearForWeight = 5;
constexpr double kWeightFit = 0.12;
}  // namespace

double DotFromMarks(std::vector<double> marks, bool needBoth) {
  return Clusters(std::move(marks), 3, needBoth);
}

double ShortFromClusters(std::vector<double> lengths, double ratio) {
  return Clusters(std::move(lengths), ratio, true);
}

namespace {

// The medians of the two clusters of lengths (Otsu's split of their
// logarithms); equal when there is only one.
std::pair<double, double> ClusterMedians(std::vector<double> v) {
  if (v.empty()) return {0, 0};
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  std::vector<double> prefix(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + std::log(v[i]);
  std::size_t split = 0;
  double best = -1;
  for (std::size_t i = 1; i < n; ++i) {
    const double w0 = static_cast<double>(i), w1 = static_cast<double>(n - i);
    const double m0 = prefix[i] / w0, m1 = (prefix[n] - prefix[i]) / w1;
    const double between = w0 * w1 * (m0 - m1) * (m0 - m1);
    if (between > best) best = between, split = i;
  }
  if (split == 0) return {v[n / 2], v[n / 2]};
  return {v[split / 2], v[split + (n - split) / 2]};
}

double Clusters(std::vector<double> marks, double expected, bool needBoth) {
  if (marks.empty()) return 0;
  std::sort(marks.begin(), marks.end());
  const std::size_t n = marks.size();
  std::vector<double> logs(n), prefix(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    logs[i] = std::log(marks[i]);
    prefix[i + 1] = prefix[i] + logs[i];
  }
  // Otsu's split: the one that maximises the variance between the clusters.
  std::size_t split = 0;
  double best = -1;
  for (std::size_t i = 1; i < n; ++i) {
    const double w0 = static_cast<double>(i), w1 = static_cast<double>(n - i);
    const double m0 = prefix[i] / w0, m1 = (prefix[n] - prefix[i]) / w1;
    const double between = w0 * w1 * (m0 - m1) * (m0 - m1);
    if (between > best) {
      best = between;
      split = i;
    }
  }
  if (split == 0) return needBoth ? 0 : marks[n / 2];
  // Medians, not means: noise breaks some marks into short pieces.
  const double shortMedian = marks[split / 2];
  const double longMedian = marks[split + (n - split) / 2];
  const double ratio = longMedian / shortMedian;
  if (ratio >= 0.6 * expected && ratio <= 1.67 * expected)
    return (static_cast<double>(split) * shortMedian + static_cast<double>(n - split) * longMedian / expected) /
           static_cast<double>(n);
  return needBoth ? 0 : shortMedian;
}

}  // namespace

double WeightedDotFromMarks(const std::vector<double>& marks, double* weight) {
  const auto [shortMark, longMark] = ClusterMedians(marks);
  if (shortMark <= 0 || longMark < 1.8 * shortMark || longMark > 7 * shortMark) return 0;
  const double dot = (longMark - shortMark) / 2;
  *weight = std::clamp(shortMark / dot - 1, -0.6, 0.7);
  return dot;
}

std::vector<float> MatchedEnvelope(const std::vector<std::complex<float>>& steps, int window) {
  std::vector<float> out(steps.size());
  std::complex<double> sum = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    sum += std::complex<double>(steps[i]);
    if (i >= static_cast<std::size_t>(window)) sum -= std::complex<double>(steps[i - window]);
    out[i] = static_cast<float>(std::abs(sum) / window);
  }
  return out;
}

namespace {

struct Slice {
  std::vector<double> marks, gaps;
  double markLevel = 0, spaceLevel = 0;
};

Slice SliceEnvelope(const std::vector<float>& env, int hold, double stepSeconds) {
  Slice s;
  if (env.empty()) return s;
  std::vector<float> sorted(env);
  std::sort(sorted.begin(), sorted.end());
  const double low = sorted[sorted.size() / 5], high = sorted[sorted.size() * 19 / 20];
  const double threshold = (low + high) / 2;
  double markSum = 0, spaceSum = 0;
  std::size_t markCount = 0;
  RunTracker runs(hold);
  RunTracker::Run run;
  bool seenSpace = false;
  for (float v : env) {
    const bool down = v > threshold;
    if (down) {
      markSum += v;
      ++markCount;
    } else {
      spaceSum += v;
    }
    if (runs.Push(down, &run)) {
      if (run.keyDown) {
        s.marks.push_back(run.length * stepSeconds);
      } else if (seenSpace) {
        // The first key-up is the silence before the first mark, not a gap.
        s.gaps.push_back(run.length * stepSeconds);
      }
      seenSpace = true;
    }
  }
  s.markLevel = markCount > 0 ? markSum / static_cast<double>(markCount) : high;
  s.spaceLevel = markCount < env.size() ? spaceSum / static_cast<double>(env.size() - markCount) : low;
  return s;
}

}  // namespace

namespace {

// Lengthens the filter from `start` to the measured dot until it settles.
TimingEstimate Settle(const std::vector<std::complex<float>>& steps, double stepSeconds, double start) {
  TimingEstimate e;
  int window = std::max(1, static_cast<int>(std::lround(start / stepSeconds)));
  const int longest = std::max(1, static_cast<int>(std::lround(0.25 / stepSeconds)));
  Slice s;
  double dot = 0;
  for (int round = 0; round < 8; ++round) {
    s = SliceEnvelope(MatchedEnvelope(steps, window), std::max(1, window / 2), stepSeconds);
    if (s.marks.size() < 2) return e;
    dot = DotFromMarks(s.marks);
    if (dot < 0.02) return e;  // shorter than a dot at 60 WPM: the noise's own blips
    // Weighting leaves gaps shorter than the dot: the filter must not fill them.
    const double gap = s.gaps.size() >= 2 ? ClusterMedians(s.gaps).first : dot;
    const int next = std::clamp(static_cast<int>(std::lround(0.9 * std::min(dot, gap) / stepSeconds)), 1, longest);
    if (std::abs(next - window) <= std::max(1, window / 20)) break;
    window = next;
  }
  e.ok = true;
  e.marks = static_cast<int>(s.marks.size());
  // Dots and dashes both lengthened by the weighting: the dot is half their
  // difference, the weighting what a dot runs over it.
  // (Heavy weighting only where the marks stand clear: in noise the
  // clusters blur. And only where the gaps within patterns are as much
  // shorter as the dots are longer, together two dots: hand keying's
  // uneven marks can pass for weighting, its gaps then do not fit.)
  double weight = 0;
  const double weighted = WeightedDotFromMarks(s.marks, &weight);
  const bool fits = s.gaps.size() >= 2 &&
                    std::abs(ClusterMedians(s.marks).first + ClusterMedians(s.gaps).first - 2 * weighted) <
                        kWeightFit * 2 * weighted;
  if (weighted > 0 && std::abs(weight) > 0.15 && fits &&
      (std::abs(weight) < 0.4 || s.markLevel > kClearForWeight * s.spaceLevel)) {
    dot = weighted;
    e.weight = weight;
  }
  e.dotSeconds = dot;
  e.window = window;
  e.markLevel = s.markLevel;
  e.spaceLevel = s.spaceLevel;
  std::vector<double> longGaps;
  for (double g : s.gaps)
    if (g > (2 - e.weight) * dot) longGaps.push_back(g + e.weight * dot);
  if (longGaps.size() >= 3) {
    // Gaps between patterns and between words, 3:7 apart: the shorter
    // cluster when both are there, else the median.
    e.charGapSeconds = ShortFromClusters(longGaps, 7.0 / 3);
    if (e.charGapSeconds <= 0) {
      std::nth_element(longGaps.begin(), longGaps.begin() + static_cast<std::ptrdiff_t>(longGaps.size() / 2),
                       longGaps.end());
      e.charGapSeconds = longGaps[longGaps.size() / 2];
    }
  } else {
    e.charGapSeconds = 3 * dot;
  }
  return e;
}

double Contrast(const TimingEstimate& e) { return e.ok ? e.markLevel / std::max(e.spaceLevel, 1e-30) : 0; }

}  // namespace

TimingEstimate EstimateTiming(const std::vector<std::complex<float>>& steps, double stepSeconds) {
  // A short first filter suits every speed when the tone is strong; in weak
  // signals it settles on the noise's own blips, which shows as marks hardly
  // above the spaces, and a longer first filter does better.
  TimingEstimate best;
  // The clearest of them wins: a fade at the start can leave the noise's
  // blips clear enough to pass for marks under the short filter.
  for (double start : {0.012, 0.03, 0.07}) {
    const TimingEstimate e = Settle(steps, stepSeconds, start);
    if (Contrast(e) > Contrast(best)) best = e;
  }
  if (best.ok) return best;
  // Too little to go on: 20 WPM and the levels seen, until marks come.
  best.dotSeconds = 0.06;
  best.charGapSeconds = 0.18;
  best.window = std::max(1, static_cast<int>(std::lround(0.054 / stepSeconds)));
  const Slice s = SliceEnvelope(MatchedEnvelope(steps, best.window), std::max(1, best.window / 2), stepSeconds);
  best.markLevel = s.markLevel;
  best.spaceLevel = s.spaceLevel;
  return best;
}

}  // namespace corvane
