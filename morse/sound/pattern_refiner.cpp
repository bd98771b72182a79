// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/pattern_refiner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "morse/morse_alphabet.h"

namespace corvane {

namespace {

constexpr int kLongest = 8;                       // elements in a pattern
constexpr double kStretches[] = {0.88, 0.94, 1.0, 1.06, 1.12};  // the dot may be off by this much
constexpr double kMargin = 0.1;  // in dots at half the mark level: what another reading must win by
// What a pattern that is no sign pays, in the same unit: in weak signals a
// missed or invented element mostly makes a pattern nobody sends.
constexpr double kUnknownCost = 1.0;

// A sign of the international alphabet (figures and punctuation too, which
// every alphabet shares), or of any alphabet up to four elements. Longer
// kana are left out: with them nearly every pattern of five would count.
bool Known(const std::string& pattern) {
  if (!MorseTextForPattern(pattern, MorseAlphabet::Latin).empty()) return true;
  if (pattern.size() > 4) return false;
  for (MorseAlphabet a : {MorseAlphabet::Cyrillic, MorseAlphabet::Greek, MorseAlphabet::Wabun})
    if (!MorseTextForPattern(pattern, a).empty()) return true;
  return false;
}

int Units(const std::string& pattern) {
  int units = 0;
  for (char c : pattern) units += (c == '-' ? 3 : 1) + 1;
  return units - 1;
}

// Every sequence of up to kLongest elements, with each mark's place in units.
struct Candidate {
  std::string pattern;
  int units;
  bool known;
  std::vector<std::pair<int, int>> marks;  // start and length, in units
};

const std::vector<Candidate>& Candidates() {
  static const std::vector<Candidate> all = [] {
    std::vector<Candidate> out;
    for (int length = 1; length <= kLongest; ++length) {
      for (int bits = 0; bits < (1 << length); ++bits) {
        Candidate c;
        int at = 0;
        for (int i = 0; i < length; ++i) {
          const bool dash = (bits >> i) & 1;
          c.pattern += dash ? '-' : '.';
          c.marks.emplace_back(at, dash ? 3 : 1);
          at += (dash ? 3 : 1) + 1;
        }
        c.units = at - 1;
        c.known = Known(c.pattern);
        out.push_back(std::move(c));
      }
    }
    return out;
  }();
  return all;
}

// Sum of the first x values (x fractional: the last step counts in part).
double Prefix(const std::vector<double>& prefix, double x) {
  if (x <= 0) return 0;
  const double last = static_cast<double>(prefix.size() - 1);
  if (x >= last) return prefix.back();
  const std::size_t i = static_cast<std::size_t>(x);
  return prefix[i] + (x - static_cast<double>(i)) * (prefix[i + 1] - prefix[i]);
}

struct Fit {
  double score = -std::numeric_limits<double>::infinity();
  double unit = 0;       // steps a dot, as laid
  double markSteps = 0;  // steps under its marks
  double cost = 0;       // of the pattern itself, as a sign
  double Total() const { return score - cost; }
};

// The best placing of one sequence over the shifts and stretches allowed.
Fit Place(const std::vector<double>& prefix, const std::vector<std::pair<int, int>>& marks, double firstMark,
          double dot) {
  Fit best;
  int units = 0;
  for (const auto& mark : marks) units += mark.second;
  const double reach = dot / 2, stride = std::max(1.0, dot / 8);
  for (double stretch : kStretches) {
    const double unit = dot * stretch;
    for (double shift = -reach; shift <= reach; shift += stride) {
      double score = 0;
      for (const auto& [start, length] : marks) {
        const double at = firstMark + shift + start * unit;
        score += Prefix(prefix, at + length * unit) - Prefix(prefix, at);
      }
      if (score > best.score) best = {score, unit, units * unit};
    }
  }
  return best;
}

}  // namespace

Refined RefinePattern(const float* values, std::size_t n, double firstMark, double threshold, double dot,
                      const std::string& heard) {
  if (heard.empty() || dot < 1 || n == 0) return {heard, -1e300, 0, 0};
  std::vector<double> prefix(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + values[i] - threshold;

  const int heardUnits = Units(heard);
  const double room = static_cast<double>(n) - firstMark;  // steps from the first mark to the end
  std::vector<std::pair<int, int>> heardMarks;
  int at = 0;
  for (char c : heard) {
    heardMarks.emplace_back(at, c == '-' ? 3 : 1);
    at += (c == '-' ? 3 : 1) + 1;
  }
  const double unknownCost = kUnknownCost * threshold * dot;
  Fit heardFit = Place(prefix, heardMarks, firstMark, dot);
  if (!Known(heard)) heardFit.cost = unknownCost;
  const Candidate* best = nullptr;
  Fit bestFit = heardFit;
  for (const Candidate& c : Candidates()) {
    if (std::abs(c.units - heardUnits) > std::max(4, heardUnits * 2 / 5)) continue;
    if (c.units * dot > room) continue;
    Fit fit = Place(prefix, c.marks, firstMark, dot);
    if (!c.known) fit.cost = unknownCost;
    if (fit.Total() > bestFit.Total()) {
      bestFit = fit;
      best = &c;
    }
  }
  const bool better = best != nullptr && bestFit.Total() - heardFit.Total() > kMargin * threshold * dot;
  const Fit& fit = better ? bestFit : heardFit;
  return {better ? best->pattern : heard, fit.score, fit.unit,
          fit.markSteps > 0 ? fit.score / fit.markSteps + threshold : 0};
}

}  // namespace corvane
