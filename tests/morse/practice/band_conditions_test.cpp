// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// A round under band conditions: each condition heard where it belongs (the
// noise at its SNR, the second station at its pitch, the fading's swings,
// the crashes' peaks), the same sound from the same seed, and the text
// still there to copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "morse/band/band_sound.h"
#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/practice/band_conditions.h"
#include "morse/sound/morse_decoder.h"

namespace corvane {
namespace {

constexpr int kRate = 8000;

std::vector<std::int16_t> Sound(const BandConditions& c, std::uint32_t seed = 1) {
  KeyingSettings k;
  k.wpm = 20;
  k.farnsworthWpm = 15;
  k.toneHz = 600;
  return BandSound(EncodeMorse("KMURE SNAPT KMURE SNAPT"), k, c, kRate, seed);
}

// The power at one frequency (Goertzel), per sample.
double PowerAt(const std::vector<std::int16_t>& x, double hz) {
  const double w = 2 * std::numbers::pi * hz / kRate;
  double s1 = 0, s2 = 0;
  for (std::int16_t v : x) {
    const double s = v + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  return (s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / static_cast<double>(x.size());
}

// The loudest sample in each 50 ms.
std::vector<int> Peaks(const std::vector<std::int16_t>& x) {
  std::vector<int> peaks;
  for (std::size_t i = 0; i + kRate / 20 <= x.size(); i += kRate / 20) {
    int peak = 0;
    for (std::size_t j = i; j < i + kRate / 20; ++j) peak = std::max(peak, std::abs(static_cast<int>(x[j])));
    peaks.push_back(peak);
  }
  return peaks;
}

TEST(BandConditions, EachConditionIsHeard) {
  BandConditions plain;
  plain.on = true;
  plain.snrDb = 30;
  const std::vector<std::int16_t> base = Sound(plain);
  EXPECT_EQ(Sound(plain), base);
  EXPECT_NE(Sound(plain, 2), base);

  BandConditions second = plain;
  second.secondSignal = true;
  EXPECT_GT(PowerAt(Sound(second), 850), 20 * PowerAt(base, 850));

  // Quiet stretches inside marks: the fading's depth, over the steady sound's.
  auto spread = [](const std::vector<std::int16_t>& x) {
    std::vector<int> loud;
    for (int p : Peaks(x))
      if (p > 2000) loud.push_back(p);
    std::sort(loud.begin(), loud.end());
    return loud.empty() ? 0.0 : static_cast<double>(loud[loud.size() * 9 / 10]) / loud[loud.size() / 10];
  };
  BandConditions fading = plain;
  fading.fading = true;
  EXPECT_LT(spread(base), 1.5);
  EXPECT_GT(spread(Sound(fading)), 2.5);

  BandConditions crashes = plain;
  crashes.crashes = true;
  const std::vector<int> basePeaks = Peaks(base), crashPeaks = Peaks(Sound(crashes));
  // Crashes rise far above the tone (and may clip, as in a receiver).
  EXPECT_GT(*std::max_element(crashPeaks.begin(), crashPeaks.end()),
            1.6 * *std::max_element(basePeaks.begin(), basePeaks.end()));
}

// The decoder measures the SNR asked for, and copies the text down to 10 dB.
TEST(BandConditions, NoiseFollowsTheSnrAndTheTextStaysReadable) {
  for (int snr : {20, 10, 3}) {
    BandConditions c;
    c.on = true;
    c.snrDb = snr;
    const std::vector<std::int16_t> x = Sound(c);
    std::vector<float> f(x.begin(), x.end());
    MorseDecoder decoder(kRate);
    decoder.Feed(f.data(), f.size());
    const double measured = decoder.SnrDb();
    decoder.Finish();
    EXPECT_NEAR(measured, snr, 3) << snr << " dB";
    if (snr >= 10) EXPECT_EQ(DecodeMorse(decoder.TakeMorse()), "kmure snapt kmure snapt") << snr << " dB";
  }
}

}  // namespace
}  // namespace corvane
