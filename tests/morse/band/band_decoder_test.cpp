// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Every signal of a generated band found, nothing else, and each one's text
// read; the same rows whatever blocks the sound comes in; rows that end and
// rows that appear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "morse/band/band_decoder.h"
#include "morse/band/band_sound.h"
#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/sound/tone_generator.h"
#include "tests/morse/edit_distance.h"

namespace corvane {
namespace {

constexpr int kRate = 8000;

struct Station {
  double hz, snrDb, wpm;
  double startSeconds = 0;
  const char* text = "cq cq de dl1abc dl1abc k";
};

using test::EditDistance;

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// What else sounds beside the stations.
struct Extra {
  double carrierHz = 0;     // an unkeyed tone as loud as the first station
  double harmonicDb = -INFINITY;  // the first station's second harmonic, this far below it
};

// The stations over white noise: each at its SNR in 2,500 Hz.
std::vector<float> Sound(const std::vector<Station>& stations, unsigned seed, const Extra& extra = {}) {
  std::mt19937 random(seed);
  std::vector<Sender> senders;
  for (const Station& s : stations) {
    Sender sender = SenderFor(EncodeMorse(s.text), s.wpm, s.hz);
    sender.levelDb = s.snrDb - stations.front().snrDb;
    sender.startSeconds = s.startSeconds;
    senders.push_back(std::move(sender));
  }
  if (std::isfinite(extra.harmonicDb)) {
    // Keyed with the first, as an overdriven transmitter's harmonic is.
    Sender harmonic = senders.front();
    harmonic.toneHz *= 2;
    harmonic.levelDb = extra.harmonicDb;
    senders.push_back(std::move(harmonic));
  }
  if (extra.carrierHz > 0) {
    // One mark as long as the longest station.
    Sender carrier = SenderFor("-", 20, extra.carrierHz);
    double seconds = 0;
    for (const Sender& s : senders) {
      double t = s.startSeconds;
      for (const KeyElement& e : s.elements) t += e.seconds;
      seconds = std::max(seconds, t);
    }
    carrier.elements = {{true, seconds, 0, 0}};
    senders.push_back(std::move(carrier));
  }
  Band band;
  band.snrDb = stations.empty() ? 0 : stations.front().snrDb;
  band.leadSeconds = 1.5;
  if (stations.empty()) {
    // Noise alone, as loud as a band's at 0 dB.
    std::normal_distribution<float> noise(0, 0.05f);
    std::vector<float> x(20 * kRate);
    for (float& v : x) v = noise(random);
    return x;
  }
  return RenderBand(senders, band, kRate, random);
}

std::vector<BandSignal> Decode(const std::vector<float>& x, std::size_t block) {
  BandDecoder decoder(kRate);
  for (std::size_t at = 0; at < x.size(); at += block) decoder.Feed(x.data() + at, std::min(block, x.size() - at));
  decoder.Finish();
  return decoder.Signals();
}

struct BandCase {
  const char* name;
  std::vector<Station> stations;
  Extra extra = {};
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class BandFindsEverySignal : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandFindsEverySignal, OneRowEachWithItsText) {
  const BandCase& c = GetParam();
  const std::vector<BandSignal> rows = Decode(Sound(c.stations, 7, c.extra), 4096);
  ASSERT_EQ(rows.size(), c.stations.size()) << "rows found";
  for (const Station& s : c.stations) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const BandSignal& r) { return std::abs(r.pitchHz - s.hz) < 10; });
    ASSERT_NE(row, rows.end()) << "no row at " << s.hz << " Hz";
    const std::string text = Trimmed(DecodeMorse(row->morse));
    // One character in fifty: the goal at +6 dB and more.
    EXPECT_LE(EditDistance(text, std::string(s.text)), std::strlen(s.text) / 50) << s.hz << " Hz read \"" << text << "\"";
    EXPECT_NEAR(row->wpm, s.wpm, 0.1 * s.wpm) << s.hz << " Hz";
    EXPECT_NEAR(row->firstSeconds, 1.5 + s.startSeconds, 0.5) << s.hz << " Hz";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, BandFindsEverySignal,
    ::testing::Values(
        BandCase{"noiseAlone", {}},
        BandCase{"oneSignal", {{800, 6, 22}}},
        // A strong signal's key clicks and keying sidebands make no rows.
        BandCase{"oneStrongSignal", {{1500, 30, 30}}},
        BandCase{"sixtyHzApart", {{1000, 10, 20, 0, "qrl? de pa3xyz"}, {1060, 10, 28, 0.4, "test ok5abc ok5abc"}}},
        BandCase{"strongBesideWeak", {{1200, 20, 25, 0, "cq test w1aw"}, {1320, 7, 18, 0.6, "tu 5nn 14 bk"}}},
        // 60 Hz from one 17 dB stronger, the weak one is heard only where
        // the strong one pauses, and each edge of the strong one's keying
        // brings as much into its channel as one of its own dots.
        BandCase{"weakSixtyHzBesideStrong",
                 {{1000, 20, 22, 0, "cq test de dl1abc dl1abc test"}, {1060, 3, 26, 0, "tu 5nn 14 de ok5abc"}}},
        BandCase{"fiveAcrossTheBand",
                 {{400, 12, 15, 0, "cq dx de ja1xyz"},
                  {900, 8, 24, 0.3, "r 599 599 tu"},
                  {1450, 16, 32, 0.8, "de ea3abc ea3abc k"},
                  {2100, 6, 20, 0.2, "qsl via buro 73"},
                  {2750, 10, 38, 1.0, "test ve3xyz"}}},
        // A steady carrier is no Morse; a harmonic is no signal of its own.
        BandCase{"signalBesideCarrier", {{700, 10, 25}}, {1800}},
        BandCase{"strongSignalsHarmonic", {{700, 30, 25}}, {0, -20}}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

// The same rows, byte for byte, whatever blocks the sound comes in: files
// and live input go one way.
TEST(BandDecoder, BlocksOfAnySizeGiveTheSameRows) {
  const std::vector<float> x =
      Sound({{900, 10, 25, 0, "cq de dl1abc"}, {1500, 6, 18, 0.5, "73 es gl"}}, 3);
  const std::vector<BandSignal> whole = Decode(x, x.size());
  ASSERT_EQ(whole.size(), 2u);
  BandDecoder decoder(kRate);
  std::mt19937 random(11);
  for (std::size_t at = 0; at < x.size();) {
    const std::size_t n = std::min(x.size() - at, std::uniform_int_distribution<std::size_t>(1, 5000)(random));
    decoder.Feed(x.data() + at, n);
    at += n;
  }
  decoder.Finish();
  ASSERT_EQ(decoder.Signals().size(), whole.size());
  for (std::size_t i = 0; i < whole.size(); ++i) {
    EXPECT_EQ(decoder.Signals()[i].morse, whole[i].morse);
    EXPECT_EQ(decoder.Signals()[i].pitchHz, whole[i].pitchHz);
  }
}

// A signal that stops ends its row (which keeps its text); one that starts
// later gets a row of its own from when it was first heard.
TEST(BandDecoder, RowsEndAndAppearAsSignalsComeAndGo) {
  const std::vector<float> x = Sound({{700, 10, 25, 0, "cq cq de g4abc k"}, {1900, 10, 25, 22, "qrz? de f5xyz"}}, 5);
  BandDecoder decoder(kRate);
  const auto until = [&](double seconds) {
    const std::size_t to = std::min(x.size(), static_cast<std::size_t>(seconds * kRate));
    const std::size_t from = static_cast<std::size_t>(decoder.Seconds() * kRate);
    if (to > from) decoder.Feed(x.data() + from, to - from);
  };
  until(12);
  ASSERT_EQ(decoder.Signals().size(), 1u);
  EXPECT_TRUE(decoder.Signals()[0].active);
  until(23.5);
  ASSERT_EQ(decoder.Signals().size(), 1u) << "the second has not started";
  EXPECT_FALSE(decoder.Signals()[0].active) << "the first stopped some 10 s before";
  EXPECT_EQ(Trimmed(DecodeMorse(decoder.Signals()[0].morse)), "cq cq de g4abc k");
  until(x.size() / static_cast<double>(kRate));
  decoder.Finish();
  ASSERT_EQ(decoder.Signals().size(), 2u);
  EXPECT_NEAR(decoder.Signals()[1].pitchHz, 1900, 10);
  EXPECT_NEAR(decoder.Signals()[1].firstSeconds, 1.5 + 22, 0.5);
  EXPECT_EQ(Trimmed(DecodeMorse(decoder.Signals()[1].morse)), "qrz? de f5xyz");
}

// Sound made by a program rather than heard on the air: no noise at all,
// 16-bit samples, and the file ends as the last mark does. The tone's
// quantization spurs, some 100 dB under it, were rows of their own with its
// keying, and the channel's filters held back the last character.
TEST(BandDecoder, NoiseFreeSoundGivesOneRowWithItsLastCharacter) {
  for (const int rate : {8000, 48000}) {
    KeyingSettings keying;
    keying.sampleRate = rate;
    keying.wpm = 20;
    keying.toneHz = 600;
    const std::vector<std::int16_t> pcm = RenderMorse(EncodeMorse("cq cq de corvane test"), keying);
    std::vector<float> x(pcm.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) x[i] = pcm[i] / 32768.0f;
    BandDecoder decoder(rate);
    decoder.Feed(x.data(), x.size());
    decoder.Finish();
    ASSERT_EQ(decoder.Signals().size(), 1u) << rate << " Hz: rows at " << decoder.Signals().back().pitchHz << " Hz";
    EXPECT_NEAR(decoder.Signals()[0].pitchHz, 600, 10);
    EXPECT_EQ(Trimmed(DecodeMorse(decoder.Signals()[0].morse)), "cq cq de corvane test") << rate << " Hz";
  }
}

}  // namespace
}  // namespace corvane
