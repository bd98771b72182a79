// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/keying.h"

#include <algorithm>
#include <cmath>

namespace corvane {

// Turns Morse text into a timed list of key-down and key-up stretches. TimeMorse first passes its
// settings through ClampKeying, so its divisions by the speeds never meet zero or a non-finite
// value. It then alternates between reading a gap and reading a pattern until the text ends.
KeyingSettings ClampKeying(const KeyingSettings& s) {
  KeyingSettings c = s;
  auto clamp = [](double v, double lo, double hi, double fallback) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
  };
  c.wpm = clamp(s.wpm, 5, 60, 20);
  // Needs c.wpm already clamped, as its upper bound and its fallback.
  c.farnsworthWpm = clamp(s.farnsworthWpm, 5, c.wpm, c.wpm);
  c.toneHz = clamp(s.toneHz, 300, 1200, 600);
  c.volume = clamp(s.volume, 0, 1, 0.8);
  c.sampleRate = std::clamp(s.sampleRate, 8000, 192000);
  return c;
}

namespace {

bool IsMark(char c) { return c == '.' || c == '-'; }

}  // namespace

std::vector<KeyElement> TimeMorse(std::string_view morse, const KeyingSettings& settings) {
  const KeyingSettings s = ClampKeying(settings);
  const double dot = 1.2 / s.wpm;
  // Seconds per gap unit between patterns and words.
  double gapUnit = dot;
  if (s.farnsworthWpm < s.wpm) {
    const double c = s.wpm, f = s.farnsworthWpm;
    // At 20 and 10 wpm this gives about 0.218 s against a dot of 0.06 s; with equal speeds it
    // would come to exactly one dot.
    gapUnit = (60 * c - 37.2 * f) / (c * f) / 19;
  }

  std::vector<KeyElement> out;
  std::size_t i = 0;
  const std::size_t n = morse.size();
  bool any = false;
  while (i < n) {
    // The bytes between patterns: count the spaces and note other bytes.
    const std::size_t gapBegin = i;
    int spaces = 0;
    bool other = false;
    while (i < n && !IsMark(morse[i])) {
      if (morse[i] == ' ') {
        ++spaces;
      } else {
        other = true;
      }
      ++i;
    }
    if (i == n) break;  // trailing silence is left out
    if (any) {
      double units = 3;
      // Two spaces make 7 units, three make 14.
      if (spaces >= 2) units = 7 + 7.0 * (spaces - 2);
      // Other bytes raise a short gap to 7 units but never shorten a longer one.
      if (other) units = std::max(units, 7.0);
      out.push_back({false, units * gapUnit, gapBegin, i});
    }
    const std::size_t begin = i;
    std::size_t end = i;
    while (end < n && IsMark(morse[end])) ++end;
    for (std::size_t k = begin; k < end; ++k) {
      // Only between elements: the gap after the last one comes from the next round.
      if (k > begin) out.push_back({false, dot, begin, end});
      out.push_back({true, morse[k] == '-' ? 3 * dot : dot, begin, end});
    }
    any = true;
    i = end;
  }
  return out;
}

}  // namespace corvane
