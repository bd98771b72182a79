// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// A strong station taken out of the band by its replica: what its keying
// brings into a narrow channel 60 Hz off falls far below what it was,
// steady or fading, clean or read through noise (the replica made from
// the noisy band, taken from the clean station), whatever the blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

#include "morse/band/band_sound.h"
#include "morse/band/fir_filter.h"
#include "morse/band/tone_replica.h"
#include "morse/codec/encode_morse.h"

namespace corvane {
namespace {

constexpr int kRate = 8000;
constexpr double kToneHz = 1000;

// The power in a channel 25 Hz either side of `hz`, from second 1 on.
double ChannelPower(const std::vector<float>& x, double hz) {
  ComplexDecimator low(LowPassTaps(25.0 / kRate, LengthForTransition(10, kRate)), 8);
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double w = -2 * std::numbers::pi * hz * static_cast<double>(i) / kRate;
    std::complex<float> out;
    if (low.Push(std::complex<float>(static_cast<double>(x[i]) * std::polar(1.0, w)), &out) && i > kRate) {
      sum += std::norm(out);
      ++count;
    }
  }
  return sum / static_cast<double>(count);
}

struct Case {
  double wpm, fadeDb, snrDb;
  std::size_t block;
  double mostDb;  // what is left of the sidebands, at most
};

class ToneReplicaTest : public ::testing::TestWithParam<Case> {};

TEST_P(ToneReplicaTest, KeyingSidebandsBesideAStrongStationGoAway) {
  const Case c = GetParam();
  Sender s = SenderFor(EncodeMorse("cq test de dl1abc 5nn 599 tu ee"), c.wpm, kToneHz);
  s.fadeDb = c.fadeDb;
  s.fadeHz = 0.3;
  Band band;
  band.snrDb = INFINITY;
  std::mt19937 random(3);
  const std::vector<float> clean = RenderBand({s}, band, kRate, random);
  std::vector<float> x = clean;
  const double sigma = 0.5 * NoisePerAmplitude(c.snrDb, kRate);
  std::normal_distribution<double> white(0, std::isfinite(c.snrDb) ? sigma : 0);
  for (float& v : x) v += static_cast<float>(white(random));

  ToneReplica replica(kRate, 0);
  for (std::size_t at = 0; at < x.size(); at += c.block)
    replica.Process(x.data() + at, std::min(c.block, x.size() - at), kToneHz, std::max(sigma * sigma, 1e-10));
  replica.Finish();
  ASSERT_GE(replica.Ready(), x.size());
  std::vector<float> left(clean.size());
  for (std::size_t i = 0; i < clean.size(); ++i) left[i] = clean[i] - replica.At(i);

  const double before = ChannelPower(clean, kToneHz + 60), after = ChannelPower(left, kToneHz + 60);
  EXPECT_LT(10 * std::log10(after / before), c.mostDb);
  // The tone itself is gone too.
  EXPECT_LT(10 * std::log10(ChannelPower(left, kToneHz) / ChannelPower(clean, kToneHz)), -20);
}

INSTANTIATE_TEST_SUITE_P(Stations, ToneReplicaTest,
                         ::testing::Values(Case{25, 0, INFINITY, 4096, -40}, Case{40, 0, INFINITY, 333, -25},
                                           Case{18, 10, INFINITY, 4096, -18}, Case{30, 10, 15, 1000, -12},
                                           Case{40, 0, 10, 4096, -10}));

}  // namespace
}  // namespace corvane
