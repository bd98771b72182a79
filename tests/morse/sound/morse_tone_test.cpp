// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The keying's timing, measured from the rendered samples themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "morse/sound/keying.h"
#include "morse/sound/tone_generator.h"

namespace corvane {
namespace {

constexpr int kRate = 48000;
constexpr double kTone = 600;  // 80 samples a cycle at 48 kHz

// The tone's amplitude at each sample: the tone mixed to zero and averaged
// twice over one whole cycle (a triangle of two cycles), which removes the
// mixing's double-frequency term even on the edges. The average is symmetric,
// so it moves no half-amplitude crossing of a symmetric edge.
std::vector<double> Envelope(const std::vector<std::int16_t>& x) {
  const std::size_t period = static_cast<std::size_t>(kRate / kTone);
  std::vector<std::complex<double>> mixed(x.size());
  for (std::size_t n = 0; n < x.size(); ++n)
    mixed[n] = static_cast<double>(x[n]) * std::polar(1.0, -2 * std::numbers::pi * kTone * n / kRate);
  for (int pass = 0; pass < 2; ++pass) {
    // Average over [n - period/2, n + period/2).
    std::vector<std::complex<double>> averaged(x.size());
    std::complex<double> sum = 0;
    for (std::size_t n = 0; n < x.size() + period / 2; ++n) {
      if (n < x.size()) sum += mixed[n];
      if (n >= period) sum -= mixed[n - period];
      if (n >= period / 2) averaged[n - period / 2] = sum / static_cast<double>(period);
    }
    mixed.swap(averaged);
  }
  std::vector<double> env(x.size());
  for (std::size_t n = 0; n < x.size(); ++n) env[n] = 2 * std::abs(mixed[n]);
  return env;
}

// Times (in samples) where the envelope crosses `level`, up and down in turn.
std::vector<double> Crossings(const std::vector<double>& env, double level) {
  std::vector<double> at;
  for (std::size_t n = 1; n < env.size(); ++n) {
    const bool before = env[n - 1] > level, now = env[n] > level;
    if (before != now) at.push_back(n - 1 + (level - env[n - 1]) / (env[n] - env[n - 1]));
  }
  return at;
}

struct Speed {
  const char* name;
  double wpm;
  double farnsworth;
};

class KeyingTimingTest : public ::testing::TestWithParam<Speed> {};

// ". .-  -": dot, intra gap, dash, pattern gap and word gap, each measured
// at half amplitude.
TEST_P(KeyingTimingTest, ElementsAndGapsLastTheirUnits) {
  const Speed speed = GetParam();
  KeyingSettings settings;
  settings.wpm = speed.wpm;
  settings.farnsworthWpm = speed.farnsworth;
  settings.toneHz = kTone;
  settings.volume = 0.5;
  settings.sampleRate = kRate;
  const std::vector<std::int16_t> samples = RenderMorse(". .-  -", settings);
  const double amplitude = 0.5 * 32767;
  const std::vector<double> at = Crossings(Envelope(samples), amplitude / 2);
  ASSERT_EQ(at.size(), 8u);

  const double dot = 1.2 / speed.wpm * kRate;
  // Farnsworth: the gaps between patterns and words take what a PARIS word
  // (31 units of marks and inner gaps, 19 units between) needs beyond its
  // marks at the slower overall speed.
  const double unit = (60.0 / speed.farnsworth * kRate - 31 * dot) / 19;
  const double tolerance = 2;  // samples
  EXPECT_NEAR(at[1] - at[0], dot, tolerance) << "dot";
  EXPECT_NEAR(at[2] - at[1], 3 * unit, tolerance) << "gap between patterns";
  EXPECT_NEAR(at[3] - at[2], dot, tolerance) << "dot";
  EXPECT_NEAR(at[4] - at[3], dot, tolerance) << "gap inside a pattern";
  EXPECT_NEAR(at[5] - at[4], 3 * dot, tolerance) << "dash";
  EXPECT_NEAR(at[6] - at[5], 7 * unit, tolerance) << "word gap";
  EXPECT_NEAR(at[7] - at[6], 3 * dot, tolerance) << "dash";
}

INSTANTIATE_TEST_SUITE_P(Speeds, KeyingTimingTest,
                         ::testing::Values(Speed{"wpm12", 12, 12}, Speed{"wpm30", 30, 30},
                                           Speed{"farnsworth18at8", 18, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyingTest, ParisWordAtTheOverallSpeed) {
  // The standard word with its word gap lasts 60/WPM seconds, Farnsworth or not.
  for (double overall : {8.0, 13.0, 20.0}) {
    KeyingSettings settings;
    settings.wpm = 20;
    settings.farnsworthWpm = overall;
    double seconds = 0;
    for (const KeyElement& e : TimeMorse(".--. .- .-. .. ...  .", settings)) seconds += e.seconds;
    seconds -= 1.2 / 20;  // the last dot, which starts the next word
    EXPECT_NEAR(seconds, 60 / overall, 1e-9) << overall;
  }
}

TEST(ToneTest, EdgesAreRaisedCosinesWithoutJumps) {
  KeyingSettings settings;
  settings.volume = 1;
  settings.toneHz = kTone;
  settings.sampleRate = kRate;
  const std::vector<std::int16_t> samples = RenderMorse("-.-. ..", settings);
  // A sine of full amplitude changes by at most 2*pi*f/rate of it per sample;
  // a hard key-up would jump by up to the whole amplitude.
  const double step = 32767 * 2 * std::numbers::pi * kTone / kRate;
  int largest = 0;
  for (std::size_t n = 1; n < samples.size(); ++n)
    largest = std::max(largest, std::abs(samples[n] - samples[n - 1]));
  EXPECT_LE(largest, step * 1.05 + 2);
  EXPECT_EQ(samples.front(), 0);
  EXPECT_LE(std::abs(samples.back()), 2);
  // 10% to 90% of a 5 ms raised cosine takes 2.95 ms. The edge is read off
  // the peak of each half cycle, where the sine is at its full height.
  std::vector<std::pair<double, double>> peaks;  // (sample, |value|)
  std::size_t start = 0;
  for (std::size_t n = 1; n <= samples.size(); ++n) {
    if (n < samples.size() && (samples[n] >= 0) == (samples[start] >= 0)) continue;
    std::size_t top = start;
    for (std::size_t k = start; k < n; ++k)
      if (std::abs(samples[k]) > std::abs(samples[top])) top = k;
    peaks.emplace_back(static_cast<double>(top), std::abs(samples[top]) / 32767.0);
    start = n;
  }
  auto rising = [&](double level) {
    std::vector<double> at;
    for (std::size_t i = 1; i < peaks.size(); ++i) {
      const auto [t0, v0] = peaks[i - 1];
      const auto [t1, v1] = peaks[i];
      if (v0 < level && v1 >= level) at.push_back(t0 + (level - v0) / (v1 - v0) * (t1 - t0));
    }
    return at;
  };
  const std::vector<double> low = rising(0.1), high = rising(0.9);
  ASSERT_EQ(low.size(), 6u);
  ASSERT_EQ(high.size(), 6u);
  for (std::size_t i = 0; i < low.size(); ++i)
    EXPECT_NEAR((high[i] - low[i]) / kRate, 0.00295, 0.0002) << "edge " << i;
}

struct Timed {
  bool keyDown;
  double units;
  std::size_t begin, end;
};

struct TimingCase {
  const char* name;
  std::string morse;
  std::vector<Timed> expected;
};

class TimeMorseTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(TimeMorseTest, ElementsAndTextRanges) {
  const TimingCase& c = GetParam();
  KeyingSettings settings;
  settings.wpm = 12;
  settings.farnsworthWpm = 12;
  const std::vector<KeyElement> got = TimeMorse(c.morse, settings);
  ASSERT_EQ(got.size(), c.expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].keyDown, c.expected[i].keyDown);
    EXPECT_NEAR(got[i].seconds, c.expected[i].units * 0.1, 1e-12);
    EXPECT_EQ(got[i].textBegin, c.expected[i].begin);
    EXPECT_EQ(got[i].textEnd, c.expected[i].end);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TimeMorseTest,
    ::testing::Values(
        TimingCase{"empty", "", {}},
        TimingCase{"onlySpaces", "   ", {}},
        TimingCase{"onePattern", ".- ", {{true, 1, 0, 2}, {false, 1, 0, 2}, {true, 3, 0, 2}}},
        TimingCase{"leadingSpacesLeftOut", "  -", {{true, 3, 2, 3}}},
        TimingCase{"patternGap", ". - ", {{true, 1, 0, 1}, {false, 3, 1, 2}, {true, 3, 2, 3}}},
        TimingCase{"wordGap", ".  - ", {{true, 1, 0, 1}, {false, 7, 1, 3}, {true, 3, 3, 4}}},
        TimingCase{"twoWordGaps", ".   -", {{true, 1, 0, 1}, {false, 14, 1, 4}, {true, 3, 4, 5}}},
        // A character copied through (here three bytes of UTF-8) parts words.
        TimingCase{"otherBytesPartWords", ". \xe4\xb8\xad- ",
                   {{true, 1, 0, 1}, {false, 7, 1, 5}, {true, 3, 5, 6}}},
        TimingCase{"otherBytesAlone", ".x-", {{true, 1, 0, 1}, {false, 7, 1, 2}, {true, 3, 2, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToneTest, BlocksAndElementLookupMatchTheWholeRender) {
  KeyingSettings settings;
  settings.sampleRate = 8000;
  const std::string morse = "-.-. --.-  .. ";
  const std::vector<std::int16_t> whole = RenderMorse(morse, settings);
  for (std::size_t block : {std::size_t{1}, std::size_t{37}, std::size_t{4096}}) {
    ToneGenerator generator(TimeMorse(morse, settings), settings);
    ASSERT_EQ(generator.FramesTotal(), whole.size());
    std::vector<std::int16_t> streamed;
    std::vector<std::int16_t> buffer(block);
    while (!generator.Done()) {
      const std::size_t got = generator.Fill(buffer.data(), block);
      ASSERT_TRUE(got == block || generator.Done());
      streamed.insert(streamed.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got));
    }
    EXPECT_EQ(generator.Fill(buffer.data(), block), 0u);
    EXPECT_EQ(streamed, whole) << "block " << block;
  }

  // The middle of each element, counted from the start of the sound (which
  // begins half an edge early).
  const std::vector<KeyElement> elements = TimeMorse(morse, settings);
  ToneGenerator generator(elements, settings);
  double t = ToneGenerator::kEdgeSeconds / 2;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    EXPECT_EQ(generator.ElementAt(static_cast<std::size_t>((t + elements[i].seconds / 2) * 8000)),
              static_cast<int>(i));
    t += elements[i].seconds;
  }
  EXPECT_EQ(generator.ElementAt(generator.FramesTotal()), -1);
}

// Pitch and volume changed in the middle of a mark: no step in the wave (a
// click), and the new pitch and level follow.
TEST(ToneTest, PitchAndVolumeChangedWhileSoundingDoNotClick) {
  KeyingSettings settings;
  settings.wpm = settings.farnsworthWpm = 5;  // a dash of 720 ms
  settings.toneHz = kTone;
  ToneGenerator generator(TimeMorse("-", settings), settings);
  std::vector<std::int16_t> x(generator.FramesTotal());
  const std::size_t change = kRate / 5;  // 200 ms in
  generator.Fill(x.data(), change);
  generator.SetTone(900, 0.4);
  generator.Fill(x.data() + change, x.size() - change);
  // The largest step a sine of 900 Hz at 0.8 of full scale takes.
  const double steepest = 2 * std::numbers::pi * 900 / kRate * 0.8 * 32767;
  for (std::size_t n = change - 100; n < change + 100; ++n)
    ASSERT_LE(std::abs(x[n] - x[n - 1]), steepest * 1.05) << "at " << n;
  // 100 ms to 300 ms after the change: the new pitch by its zero crossings, the new level at the peaks.
  int crossings = 0, peak = 0;
  for (std::size_t n = change + kRate / 10; n < change + 3 * kRate / 10; ++n) {
    crossings += (x[n - 1] < 0) != (x[n] < 0);
    peak = std::max(peak, std::abs(static_cast<int>(x[n])));
  }
  EXPECT_NEAR(crossings / 2 / 0.2, 900, 10);
  EXPECT_NEAR(peak, 0.4 * 32767, 200);
}

// A new speed from the next pattern on: the marks already made keep their
// length, those after come at the new one.
TEST(ToneTest, RestRetimedFromTheNextPattern) {
  KeyingSettings settings;
  settings.sampleRate = kRate;
  settings.toneHz = kTone;
  const std::string morse = ".. .. .. ";
  ToneGenerator generator(TimeMorse(morse, settings), settings);
  std::vector<std::int16_t> x(generator.FramesTotal() * 2);
  std::size_t done = generator.Fill(x.data(), kRate / 20);  // inside the first dot
  const std::size_t next = generator.NextPatternAfter(generator.FramesDone());
  ASSERT_LT(next, generator.Elements().size());
  const std::size_t from = generator.Elements()[next].textBegin;
  EXPECT_EQ(from, 3u);  // the second pattern
  KeyingSettings faster = settings;
  faster.wpm = faster.farnsworthWpm = 40;
  std::vector<KeyElement> rest = TimeMorse(std::string_view(morse).substr(from), faster);
  for (KeyElement& e : rest) {
    e.textBegin += from;
    e.textEnd += from;
  }
  generator.ReplaceFrom(next, rest);
  while (!generator.Done()) done += generator.Fill(x.data() + done, 4096);
  x.resize(done);
  const std::vector<double> at = Crossings(Envelope(x), 0.5 * settings.volume * 32767);
  ASSERT_EQ(at.size(), 12u);  // six dots
  for (std::size_t i = 0; i < at.size(); i += 2) {
    const double ms = (at[i + 1] - at[i]) * 1000 / kRate;
    EXPECT_NEAR(ms, i < 4 ? 60 : 30, 0.5) << "dot " << i / 2;
  }
}

}  // namespace
}  // namespace corvane
