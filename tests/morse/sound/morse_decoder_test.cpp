// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The generator and the decoder test each other: seeded random text, sounded,
// noise added, decoded block by block with no hint of pitch or speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "morse/band/band_sound.h"
#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/sound/keying.h"
#include "morse/sound/morse_decoder.h"
#include "morse/sound/tone_generator.h"
#include "tests/morse/edit_distance.h"

namespace corvane {
namespace {

// Words of letters, figures, '.' and ',' (what the codec sounds today).
std::string RandomText(std::mt19937& random, int words) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789.,";
  std::string text;
  for (int w = 0; w < words; ++w) {
    if (w > 0) text += ' ';
    const int length = std::uniform_int_distribution<int>(1, 6)(random);
    for (int i = 0; i < length; ++i)
      text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
  }
  return text;
}

// The sound with half a second before and after, and white noise at `snrDb`
// measured in 2,500 Hz: key-down tone power over the noise power within it.
std::vector<float> Sound(const std::string& morse, const KeyingSettings& settings, double snrDb,
                         std::mt19937& random) {
  std::vector<float> x(settings.sampleRate / 2, 0.0f);
  for (std::int16_t s : RenderMorse(morse, settings)) x.push_back(s / 32768.0f);
  x.resize(x.size() + settings.sampleRate / 2, 0.0f);
  if (std::isfinite(snrDb)) {
    const double tonePower = settings.volume * settings.volume / 2;
    const double noiseIn2500 = tonePower / std::pow(10, snrDb / 10);
    std::normal_distribution<float> noise(
        0, static_cast<float>(std::sqrt(noiseIn2500 * settings.sampleRate / 2 / 2500)));
    for (float& v : x) v += noise(random);
  }
  return x;
}

std::string Decode(MorseDecoder& decoder, const std::vector<float>& x, std::size_t block) {
  std::string morse;
  for (std::size_t at = 0; at < x.size(); at += block) {
    decoder.Feed(x.data() + at, std::min(block, x.size() - at));
    morse += decoder.TakeMorse();
  }
  decoder.Finish();
  return morse + decoder.TakeMorse();
}

using test::EditDistance;

// Morse text as patterns and word breaks ("/"), so that a lost pattern gap
// counts as one error, not as every byte of the run-together pattern.
std::vector<std::string> Tokens(const std::string& morse) {
  std::vector<std::string> tokens;
  std::string pattern;
  int spaces = 0;
  for (char c : morse + " ") {
    if (c != ' ') {
      if (spaces >= 2 && !tokens.empty()) tokens.push_back("/");
      spaces = 0;
      pattern += c;
    } else {
      if (!pattern.empty()) tokens.push_back(pattern);
      pattern.clear();
      ++spaces;
    }
  }
  return tokens;
}

struct RoundTrip {
  const char* name;
  double wpm, farnsworth, toneHz;
  int rate;
  double snrDb;
  std::size_t allowedErrors;  // characters of the decoded text
  int words = 8;
};

class DecoderRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(DecoderRoundTripTest, DecodesWhatWasSent) {
  const RoundTrip& c = GetParam();
  std::mt19937 random(2501);
  const std::string text = RandomText(random, c.words);
  KeyingSettings settings;
  settings.wpm = c.wpm;
  settings.farnsworthWpm = c.farnsworth;
  settings.toneHz = c.toneHz;
  settings.sampleRate = c.rate;
  const std::string sent = EncodeMorse(text);
  MorseDecoder decoder(c.rate);
  const std::string got = Decode(decoder, Sound(sent, settings, c.snrDb, random), 4096);
  if (c.allowedErrors == 0) {
    EXPECT_EQ(got, sent);
  }
  EXPECT_LE(EditDistance(DecodeMorse(got), text), c.allowedErrors) << DecodeMorse(got) << "\n" << text;
  EXPECT_TRUE(decoder.HeardMorse());
  EXPECT_NEAR(decoder.PitchHz(), c.toneHz, 2);
  EXPECT_NEAR(decoder.Wpm(), c.wpm, 0.06 * c.wpm);
}

constexpr double kClean = INFINITY;

INSTANTIATE_TEST_SUITE_P(
    Cases, DecoderRoundTripTest,
    ::testing::Values(RoundTrip{"clean20wpm600Hz", 20, 20, 600, 8000, kClean, 0},
                      RoundTrip{"clean60wpm1200Hz", 60, 60, 1200, 8000, kClean, 0},
                      RoundTrip{"clean5wpm300Hz", 5, 5, 300, 8000, kClean, 0},
                      RoundTrip{"farnsworth18at8", 18, 8, 700, 8000, kClean, 0},
                      RoundTrip{"plus6dB20wpm44100", 20, 20, 900, 44100, 6, 0},
                      RoundTrip{"plus6dB30wpm", 30, 30, 450, 11025, 6, 0},
                      RoundTrip{"zeroDb20wpm", 20, 20, 600, 8000, 0, 1},
                      // Weak enough that a decoder that weighs each mark on its own
                      // misses one character in twelve. (Over a dozen such texts of
                      // forty words the envelope alone misses 10%, weighed against
                      // the phase of the marks around 6%; this one text is kinder
                      // to the first: 4 and 8 of its 130. With the marks' level held
                      // steadier in weak signals, 5.)
                      RoundTrip{"minus10dB20wpm", 20, 20, 600, 8000, -10, 5, 24}),
    [](const auto& info) { return std::string(info.param.name); });

// What a receiver hears on the band at +6 dB in 2,500 Hz: one sender with
// its path's and transmitter's faults, read with no hint. Each case is held
// to about 2% of its hundred characters (hand keying 5%; a change of speed
// costs the characters keyed while the new speed is learnt).
struct OnTheBand {
  const char* name;
  void (*change)(Sender& first, Band& band, std::vector<Sender>& others, const std::string& morse2);
  std::size_t allowedErrors;
};

class DecoderOnTheBandTest : public ::testing::TestWithParam<OnTheBand> {};

TEST_P(DecoderOnTheBandTest, ReadsTheSender) {
  const OnTheBand& c = GetParam();
  std::mt19937 random(3607);
  const std::string text = RandomText(random, 24), second = RandomText(random, 12);
  Sender first = SenderFor(EncodeMorse(text), 20, 650);
  Band band;
  band.snrDb = 6;
  std::vector<Sender> others;
  c.change(first, band, others, EncodeMorse(second));
  others.insert(others.begin(), first);
  const std::vector<float> x = RenderBand(others, band, 8000, random);
  MorseDecoder decoder(8000);
  const std::string got = DecodeMorse(Decode(decoder, x, 4096));
  EXPECT_LE(EditDistance(got, text), c.allowedErrors) << got << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecoderOnTheBandTest,
    ::testing::Values(
        OnTheBand{"driftDown300Hz", [](Sender& s, Band&, std::vector<Sender>&, const std::string&) { s.driftHz = -300; }, 2},
        OnTheBand{"driftUp150Hz", [](Sender& s, Band&, std::vector<Sender>&, const std::string&) { s.driftHz = 150; }, 2},
        OnTheBand{"chirp60Hz", [](Sender& s, Band&, std::vector<Sender>&, const std::string&) { s.chirpHz = 60; }, 2},
        OnTheBand{"fading10dB", [](Sender& s, Band&, std::vector<Sender>&, const std::string&) { s.fadeDb = 10, s.fadeHz = 0.3; }, 2},
        OnTheBand{"weight1_4", [](Sender& s, Band&, std::vector<Sender>&, const std::string&) { s.weight = 1.4; }, 2},
        OnTheBand{"weight0_6", [](Sender& s, Band&, std::vector<Sender>&, const std::string&) { s.weight = 0.6; }, 2},
        OnTheBand{"handKeying20Percent", [](Sender& s, Band&, std::vector<Sender>&, const std::string&) { s.spread = 0.2; }, 5},
        OnTheBand{"secondStation3dBWeaker",
                  [](Sender&, Band&, std::vector<Sender>& others, const std::string& morse) {
                    Sender other = SenderFor(morse, 18, 800);
                    other.levelDb = -3;
                    others.push_back(other);
                  },
                  2},
        OnTheBand{"speed20Then32",
                  [](Sender& s, Band&, std::vector<Sender>&, const std::string&) {
                    // The second half of the keying at 32 WPM.
                    double t = 0, total = 0;
                    for (const KeyElement& e : s.elements) total += e.seconds;
                    for (KeyElement& e : s.elements) {
                      if (t > total / 2) e.seconds *= 20.0 / 32;
                      t += e.seconds;
                    }
                  },
                  6},
        // Slowing down: the first slow dashes take the speed down at once,
        // before a dozen marks have been read as too long.
        OnTheBand{"slowingDown20To8",
                  [](Sender& s, Band&, std::vector<Sender>&, const std::string&) {
                    // The second half of the keying at 8 WPM.
                    double t = 0, total = 0;
                    for (const KeyElement& e : s.elements) total += e.seconds;
                    for (KeyElement& e : s.elements) {
                      if (t > total / 2) e.seconds *= 20.0 / 8;
                      t += e.seconds;
                    }
                  },
                  5},
        OnTheBand{"staticHumAndAWeakerStation",
                  [](Sender& s, Band& band, std::vector<Sender>& others, const std::string& morse) {
                    band.crashesPerSecond = 1;
                    band.humDb = -6;
                    s.weight = 0.7;
                    Sender other = SenderFor(morse, 18, 450);
                    other.levelDb = -6;
                    others.push_back(other);
                  },
                  2}),
    [](const auto& info) { return std::string(info.param.name); });

// Hand keying at 0 dB, forty words: its uneven marks once passed for a new
// speed (taken after four marks) or, at the start, for heavy weighting, and
// the text ran wrong for a dozen words or more.
struct HandKeyed {
  const char* name;
  unsigned seed;
  std::size_t allowedErrors;
};

class DecoderHandKeyingTest : public ::testing::TestWithParam<HandKeyed> {};

TEST_P(DecoderHandKeyingTest, UnevenMarksMisleadNothing) {
  std::mt19937 random(GetParam().seed);
  const std::string text = RandomText(random, 40);
  Sender sender = SenderFor(EncodeMorse(text), 20, 650);
  sender.spread = 0.2;
  Band band;
  band.snrDb = 0;
  const std::vector<float> x = RenderBand({sender}, band, 8000, random);
  MorseDecoder decoder(8000);
  const std::string got = DecodeMorse(Decode(decoder, x, 4096));
  EXPECT_LE(EditDistance(got, text), GetParam().allowedErrors) << got << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Seeds, DecoderHandKeyingTest,
                         ::testing::Values(HandKeyed{"unevenMarksTakenForASpeedChange", 7, 12},
                                           HandKeyed{"unevenMarksTakenForWeighting", 25, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// Static crashes and mains hum with no sender at all: no text.
TEST(DecoderTest, CrashesAndHumAloneAreNoText) {
  std::mt19937 random(29);
  Band band;
  band.crashesPerSecond = 2;
  band.humDb = 0;
  band.snrDb = 10;  // white noise as well, as loud as beside a tone at +10 dB
  band.leadSeconds = 15;
  MorseDecoder decoder(8000);
  EXPECT_EQ(Decode(decoder, RenderBand({}, band, 8000, random), 4096), "");
}

TEST(DecoderTest, BlockSizeDoesNotChangeTheResult) {
  std::mt19937 random(7);
  KeyingSettings settings;
  settings.wpm = 30;
  settings.farnsworthWpm = 30;
  settings.sampleRate = 16000;  // brought down by two before the tone is sought
  const std::string sent = EncodeMorse(RandomText(random, 4));
  const std::vector<float> x = Sound(sent, settings, 3, random);
  std::vector<std::string> results;
  for (std::size_t block : {std::size_t{1}, std::size_t{37}, std::size_t{4096}}) {
    MorseDecoder decoder(settings.sampleRate);
    results.push_back(Decode(decoder, x, block));
  }
  // As a sound server delivers: blocks of any size from one sample to a
  // second's worth, taken as they come.
  MorseDecoder live(settings.sampleRate);
  std::string heard;
  for (std::size_t at = 0; at < x.size();) {
    const std::size_t n = std::min(x.size() - at, std::uniform_int_distribution<std::size_t>(1, 16000)(random));
    live.Feed(x.data() + at, n);
    heard += live.TakeMorse();
    at += n;
  }
  live.Finish();
  results.push_back(heard + live.TakeMorse());
  EXPECT_EQ(results[0], sent);
  for (std::size_t i = 1; i < results.size(); ++i) EXPECT_EQ(results[i], results[0]) << i;
}

// Listening at 20 WPM in a sound server's 20 ms deliveries: the first text
// within 2 s of the first mark, and every pattern within 2 s of its last
// mark, in the time of the samples fed (the n-th pattern out taken as the
// n-th sent, so the text must come out right).
TEST(DecoderTest, TextComesWithinTwoSecondsWhileListening) {
  for (unsigned seed : {23u, 31u, 37u}) {
    std::mt19937 random(seed);
    KeyingSettings settings;
    settings.sampleRate = 8000;
    const std::string sent = EncodeMorse(RandomText(random, 12));
    // Two seconds more of noise after it, so every pattern is due before the end.
    std::vector<float> x = Sound(sent, settings, 6, random);
    for (int i = 0; i < 2; ++i) {
      const std::vector<float> more = Sound("", settings, 6, random);
      x.insert(x.end(), more.begin(), more.end());
    }
    std::vector<double> ends;  // of each pattern's last mark, in seconds of sound
    const double dot = 1.2 / settings.wpm;
    double t = 0.5, firstMark = -1, lastEnd = 0;
    for (const KeyElement& e : TimeMorse(sent, settings)) {
      if (e.keyDown) {
        if (firstMark < 0) firstMark = t;
        lastEnd = t + e.seconds;
      } else if (e.seconds > 2.5 * dot && (ends.empty() || ends.back() != lastEnd)) {
        ends.push_back(lastEnd);
      }
      t += e.seconds;
    }
    ends.push_back(lastEnd);
    MorseDecoder decoder(settings.sampleRate);
    const std::size_t block = settings.sampleRate / 50;
    std::string heard;
    double firstText = -1, latest = 0;
    std::size_t out = 0;
    for (std::size_t at = 0; at < x.size(); at += block) {
      decoder.Feed(x.data() + at, std::min(block, x.size() - at));
      heard += decoder.TakeMorse();
      const double now = static_cast<double>(std::min(at + block, x.size())) / settings.sampleRate;
      if (firstText < 0 && !heard.empty()) firstText = now;
      const std::vector<std::string> tokens = Tokens(heard);
      for (const std::size_t patterns = std::count_if(tokens.begin(), tokens.end(), [](auto& p) { return p != "/"; });
           out < patterns && out < ends.size(); ++out)
        latest = std::max(latest, now - ends[out]);
    }
    decoder.Finish();
    EXPECT_EQ(heard + decoder.TakeMorse(), sent) << seed;
    EXPECT_GT(firstText, 0) << seed;
    EXPECT_LE(firstText - firstMark, 2.0) << seed;
    EXPECT_LE(latest, 2.0) << seed;
    EXPECT_EQ(out, ends.size()) << seed;
  }
}

TEST(DecoderTest, FollowsASpeedChange) {
  std::mt19937 random(11);
  KeyingSettings slow, fast;
  slow.wpm = slow.farnsworthWpm = 15;
  fast.wpm = fast.farnsworthWpm = 25;
  slow.sampleRate = fast.sampleRate = 8000;
  const std::string first = EncodeMorse(RandomText(random, 6)), second = EncodeMorse(RandomText(random, 10));
  std::vector<float> x = Sound(first, slow, 10, random);
  const std::vector<float> rest = Sound(second, fast, 10, random);
  x.insert(x.end(), rest.begin(), rest.end());
  MorseDecoder decoder(8000);
  const std::string got = Decode(decoder, x, 4096);
  // The first word after the change may go while the old dots leave the
  // estimate; after that, every pattern.
  EXPECT_LE(EditDistance(Tokens(got), Tokens(first + " " + second)), 6u) << got;
  EXPECT_EQ(got.substr(got.size() - second.size() / 2), second.substr(second.size() / 2));
  EXPECT_NEAR(decoder.Wpm(), 25, 3);
}

// Half a minute of noise alone between two stretches of a weak sender: the
// decoder must neither read the noise as text nor lose the tone's level on
// the way, so the text after the pause comes out as well as the text before.
TEST(DecoderTest, APauseInTheNoiseIsNoText) {
  std::mt19937 random(17);
  KeyingSettings settings;
  settings.sampleRate = 8000;
  const std::string first = EncodeMorse(RandomText(random, 8)), second = EncodeMorse(RandomText(random, 8));
  std::vector<float> x = Sound(first, settings, -6, random);
  for (int i = 0; i < 30; ++i) {
    const std::vector<float> noise = Sound("", settings, -6, random);
    x.insert(x.end(), noise.begin(), noise.end());
  }
  const std::vector<float> rest = Sound(second, settings, -6, random);
  x.insert(x.end(), rest.begin(), rest.end());
  MorseDecoder decoder(8000);
  const std::string got = Decode(decoder, x, 4096);
  EXPECT_LE(EditDistance(Tokens(got), Tokens(first + " " + second)), 3u) << got;
}

// A sender 13 dB below the noise in 2,500 Hz: no window stands clear of the
// noise, but the power at the pitch summed over seconds opens the squelch.
// Something is read, and it does not run away (a lost dot can stretch a gap
// into a word space, so a few more word spaces than were sent can come out).
TEST(DecoderTest, AWeakSenderOpensTheSquelch) {
  std::mt19937 random(23);
  KeyingSettings settings;
  settings.sampleRate = 8000;
  const std::string sent = EncodeMorse(RandomText(random, 40));
  MorseDecoder decoder(8000);
  const std::size_t got = Tokens(Decode(decoder, Sound(sent, settings, -13, random), 4096)).size();
  EXPECT_GT(got, 10u);
  EXPECT_LE(got, Tokens(sent).size() * 11 / 10);
}

// A sender whose oscillator starts afresh at each key-down: the phase jumps
// from mark to mark, and the decoder must fall back on the envelope.
TEST(DecoderTest, PhaseJumpingFromMarkToMark) {
  std::mt19937 random(13);
  KeyingSettings settings;
  settings.sampleRate = 8000;
  const std::string sent = EncodeMorse(RandomText(random, 8));
  std::uniform_real_distribution<double> phase(0, 2 * std::numbers::pi);
  std::normal_distribution<float> noise(0, 0.05f);
  std::vector<float> x(4000, 0.0f);
  for (const KeyElement& e : TimeMorse(sent, settings)) {
    const double start = phase(random);
    const int n = static_cast<int>(std::lround(e.seconds * settings.sampleRate));
    for (int i = 0; i < n; ++i)
      x.push_back(e.keyDown ? static_cast<float>(0.5 * std::sin(start + 2 * std::numbers::pi * 600 * i / 8000.0))
                            : 0.0f);
  }
  x.resize(x.size() + 4000, 0.0f);
  for (float& v : x) v += noise(random);
  MorseDecoder decoder(8000);
  EXPECT_EQ(Decode(decoder, x, 4096), sent);
}

// ---- is a sign only of other alphabets: reading Latin it is as unreadable
// as any other, and with no alphabet chosen it comes out as heard.
TEST(DecoderTest, SignsOfOtherAlphabetsAreUnreadableInLatin) {
  std::mt19937 random(19);
  KeyingSettings settings;
  settings.sampleRate = 8000;
  const std::string before = EncodeMorse(RandomText(random, 5)), after = EncodeMorse(RandomText(random, 5));
  const std::string sent = before + " ---- " + " " + after;
  const std::vector<float> x = Sound(sent, settings, 10, random);
  MorseDecoder any(8000), latin(8000, MorseAlphabet::Latin);
  EXPECT_EQ(Decode(any, x, 4096), sent);
  EXPECT_EQ(Decode(latin, x, 4096), before + " *" + " " + after);
}

TEST(DecoderTest, NoMorseInNoiseOrSilence) {
  std::mt19937 random(3);
  for (double level : {0.0, 0.01, 0.3}) {
    std::normal_distribution<float> noise(0, static_cast<float>(level));
    std::vector<float> x(48000 * 8);
    for (float& v : x) v = level > 0 ? noise(random) : 0.0f;
    MorseDecoder decoder(48000);
    EXPECT_EQ(Decode(decoder, x, 4096), "") << level;
    EXPECT_FALSE(decoder.HeardMorse()) << level;
    EXPECT_EQ(decoder.PitchHz(), 0) << level;
  }
  MorseDecoder empty(8000);
  empty.Finish();
  EXPECT_FALSE(empty.HeardMorse());
  EXPECT_EQ(empty.TakeMorse(), "");
}

}  // namespace
}  // namespace corvane
