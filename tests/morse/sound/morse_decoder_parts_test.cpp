// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The decoder's judgements on their own: the dot from mark lengths, the gap
// between patterns from gap lengths, and the keying decided whole.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "morse/sound/carrier_follower.h"
#include "morse/sound/keying_trellis.h"
#include "morse/sound/timing_estimate.h"

namespace corvane {
namespace {

struct DotCase {
  const char* name;
  std::vector<double> marks;
  bool needBoth;
  double dot;  // 0: cannot tell
};

class DotFromMarksTest : public ::testing::TestWithParam<DotCase> {};

TEST_P(DotFromMarksTest, FindsTheDot) {
  const DotCase& c = GetParam();
  EXPECT_NEAR(DotFromMarks(c.marks, c.needBoth), c.dot, 0.003);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, DotFromMarksTest,
    ::testing::Values(DotCase{"dotsAndDashes", {0.06, 0.18, 0.061, 0.179, 0.059, 0.06, 0.18}, true, 0.06},
                      DotCase{"handKeyed", {0.052, 0.2, 0.068, 0.16, 0.06, 0.19, 0.055}, true, 0.06},
                      // Pieces of marks broken by noise do not drag the medians.
                      DotCase{"withFragments", {0.06, 0.18, 0.06, 0.18, 0.061, 0.02, 0.18, 0.06, 0.179}, true, 0.06},
                      DotCase{"onlyDotsCannotTell", {0.06, 0.061, 0.059, 0.06}, true, 0},
                      DotCase{"onlyDotsTakenAsDots", {0.06, 0.061, 0.059, 0.06}, false, 0.06},
                      DotCase{"none", {}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShortFromClustersTest, GapsBetweenPatternsAndWords) {
  // Farnsworth spacing: 13 dots between patterns, 30 between words.
  EXPECT_NEAR(ShortFromClusters({13, 30, 12.6, 13.2, 31, 12.9, 29.5}, 7.0 / 3), 13, 0.3);
  // Only word spaces (one-letter words) cannot tell which they are.
  EXPECT_EQ(ShortFromClusters({7, 7.1, 6.9, 7}, 7.0 / 3), 0);
}

// The trellis fed with keying as it was sent, as evidence of +-`strength`
// nats a frame, with noise, `dot` frames a dot.
struct TrellisCase {
  const char* name;
  std::string sent;      // Morse as EncodeMorse writes it
  std::string expected;  // what is decided
  double dot = 10;
  double charGap = 3;    // in dots
  double stretch = 0;    // each length off by up to this part, in turn longer and shorter
  // A burst of tone-like evidence this many frames long in the middle of
  // every word space.
  int blip = 0;
};

std::vector<double> Evidence(const TrellisCase& c, double strength, double noise, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> gauss(0, noise);
  std::vector<double> e;
  int turn = 0;
  auto put = [&](double units, bool tone) {
    const double stretch = c.stretch * ((turn++ % 2) ? 1 : -1);
    const int frames = static_cast<int>(std::lround(units * c.dot * (1 + stretch)));
    for (int i = 0; i < frames; ++i) e.push_back((tone ? strength : -strength) + gauss(random));
  };
  put(20, false);
  int spaces = 0;
  bool first = true;
  for (char ch : c.sent + " ") {
    if (ch == ' ') {
      ++spaces;
      continue;
    }
    if (!first) {
      if (spaces >= 2) {
        const double word = c.charGap * 7 / 3;
        put(word / 2, false);
        for (int i = 0; i < c.blip; ++i) e.push_back(strength + gauss(random));
        put(word / 2, false);
      } else if (spaces == 1) {
        put(c.charGap, false);
      } else {
        put(1, false);
      }
    }
    first = false;
    spaces = 0;
    put(ch == '-' ? 3 : 1, true);
  }
  put(40, false);
  return e;
}

std::string Decided(const std::vector<KeyingTrellis::Sign>& signs) {
  std::string out;
  for (const KeyingTrellis::Sign& s : signs) {
    if (s.wordBefore && !out.empty()) out += ' ';
    out += s.pattern + ' ';
  }
  return out;
}

class KeyingTrellisTest : public ::testing::TestWithParam<TrellisCase> {};

TEST_P(KeyingTrellisTest, DecidesTheKeying) {
  const TrellisCase& c = GetParam();
  const std::vector<double> e = Evidence(c, 1.0, 0.8, 7);
  KeyingTrellis trellis;
  std::vector<KeyingTrellis::Sign> signs;
  // Taken as it comes, frame by frame: nothing is given twice or left out.
  for (double x : e) {
    trellis.Push(x, {c.dot, c.charGap * c.dot, std::max(0.05, c.stretch)});
    for (KeyingTrellis::Sign& s : trellis.Take(false)) signs.push_back(std::move(s));
  }
  for (KeyingTrellis::Sign& s : trellis.Take(true)) signs.push_back(std::move(s));
  EXPECT_EQ(Decided(signs), c.expected);
  // Where each mark lies, as sent: the first starts after the lead-in.
  ASSERT_FALSE(signs.empty());
  EXPECT_NEAR(static_cast<double>(signs[0].marks[0].first), 20 * c.dot * (1 - c.stretch), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Keying, KeyingTrellisTest,
    ::testing::Values(TrellisCase{"words", "... --- ...  -.-. --.-  .", "... --- ...  -.-. --.-  . "},
                      TrellisCase{"fast", "-- .. -..-.  .-.-.-", "-- .. -..-.  .-.-.- ", 6},
                      TrellisCase{"farnsworth", ".-- .-  -... -.-", ".-- .-  -... -.- ", 10, 12},
                      TrellisCase{"handKeyed", "-.-. --.-  -..  .--.", "-.-. --.-  -..  .--. ", 10, 3, 0.15},
                      // A burst of noise a third of a dot long in a word space is no sign.
                      TrellisCase{"blipInWordSpace", "-.  --  ..-", "-.  --  ..- ", 10, 3, 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyingTrellisTest, DecisionsWaitUntilThePathsAgree) {
  const TrellisCase c{"", ".- -... -.-.", ""};
  KeyingTrellis trellis;
  std::size_t given = 0;
  std::vector<double> e = Evidence(c, 1.0, 0.8, 3);
  // Up to two dots after the last mark: the patterns within some 20 dots of
  // the newest sound are still open to doubt.
  e.resize(e.size() - static_cast<std::size_t>(38 * c.dot));
  for (double x : e) {
    trellis.Push(x, {c.dot, 3 * c.dot});
    given += trellis.Take(false).size();
  }
  EXPECT_EQ(given, 1u);
  EXPECT_EQ(trellis.Take(true).size(), 2u);
  EXPECT_TRUE(trellis.Take(true).empty());
}

// A tone 0.8 Hz above where the spectra say, which also wander 1.5 Hz from
// hop to hop, and a steady drift: keyed on and off, its phase comes out held
// still across the gaps (what the decoder weighs marks against).
TEST(CarrierFollowerTest, HoldsTheTonesPhaseStillAcrossMarks) {
  for (const double drift : {0.0, 3.0}) {  // Hz a second
    const double step = 0.002;
    corvane::CarrierFollower follower(step);
    std::mt19937 random(5);
    std::normal_distribution<double> wander(0, 1.5);
    double tonePhase = 0, mixPhase = 0, mixPitch = 600;
    std::vector<std::complex<float>> out;
    for (int k = 0; k < 20000; ++k) {  // 40 s
      const double t = k * step;
      const double tone = 600.8 + drift * t;
      if (k % 8 == 0) mixPitch = 600 + drift * t + wander(random);
      tonePhase += 2 * std::numbers::pi * tone * step;
      mixPhase += 2 * std::numbers::pi * mixPitch * step;
      const bool down = (k / 30) % 3 != 2;  // two dots on, one off
      const std::complex<float> z = down ? std::polar(1.0f, static_cast<float>(tonePhase - mixPhase)) : 0.0f;
      out.push_back(follower.Take(z, mixPitch, down));
    }
    // Over the last 10 s, the phase turns less than a quarter turn in 0.5 s.
    double worst = 0;
    for (int k = 15030; k + 270 < 20000; k += 90)
      if (std::abs(out[k]) > 0 && std::abs(out[k + 270]) > 0)
        worst = std::max(worst, static_cast<double>(std::abs(std::arg(out[k + 270] * std::conj(out[k])))));
    EXPECT_LT(worst, std::numbers::pi / 2) << drift;
  }
}

}  // namespace
}  // namespace corvane
