// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/timing_estimate.h"

#include <algorithm>
#include <cmath>

#include "morse/sound/run_tracker.h"

namespace corvane {

double DotFromMarks(std::vector<double> marks, bool needBoth) {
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
  double shortSum = 0, longSum = 0;
  for (std::size_t i = 0; i < n; ++i) (i < split ? shortSum : longSum) += marks[i];
  if (split == 0) return needBoth ? 0 : marks[n / 2];
  const double shortMean = shortSum / static_cast<double>(split);
  const double longMean = split < n ? longSum / static_cast<double>(n - split) : shortMean;
  const double ratio = longMean / shortMean;
  if (ratio >= 1.8 && ratio <= 5.0) return (shortSum + longSum / 3) / static_cast<double>(n);
  return needBoth ? 0 : shortMean;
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

TimingEstimate EstimateTiming(const std::vector<std::complex<float>>& steps, double stepSeconds) {
  TimingEstimate e;
  int window = std::max(1, static_cast<int>(std::lround(0.012 / stepSeconds)));
  const int longest = std::max(1, static_cast<int>(std::lround(0.25 / stepSeconds)));
  Slice s;
  double dot = 0;
  for (int round = 0; round < 8; ++round) {
    s = SliceEnvelope(MatchedEnvelope(steps, window), std::max(1, window / 2), stepSeconds);
    if (s.marks.size() < 2) {
      // Too little to go on: 20 WPM and the levels seen, until marks come.
      e.dotSeconds = 0.06;
      e.charGapSeconds = 0.18;
      e.window = std::max(1, static_cast<int>(std::lround(0.054 / stepSeconds)));
      s = SliceEnvelope(MatchedEnvelope(steps, e.window), std::max(1, e.window / 2), stepSeconds);
      e.markLevel = s.markLevel;
      e.spaceLevel = s.spaceLevel;
      return e;
    }
    dot = DotFromMarks(s.marks);
    const int next = std::clamp(static_cast<int>(std::lround(0.9 * dot / stepSeconds)), 1, longest);
    if (std::abs(next - window) <= std::max(1, window / 20)) break;
    window = next;
  }
  e.ok = true;
  e.marks = static_cast<int>(s.marks.size());
  e.dotSeconds = dot;
  e.window = window;
  e.markLevel = s.markLevel;
  e.spaceLevel = s.spaceLevel;
  std::vector<double> longGaps;
  for (double g : s.gaps)
    if (g > 2 * dot) longGaps.push_back(g);
  if (longGaps.size() >= 3) {
    std::nth_element(longGaps.begin(), longGaps.begin() + static_cast<std::ptrdiff_t>(longGaps.size() / 2),
                     longGaps.end());
    e.charGapSeconds = longGaps[longGaps.size() / 2];
  } else {
    e.charGapSeconds = 3 * dot;
  }
  return e;
}

}  // namespace corvane
