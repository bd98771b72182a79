// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// What the decoder takes in: damaged samples and levels far from -1..1.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/sound/input_level.h"
#include "morse/sound/morse_decoder.h"
#include "morse/sound/tone_generator.h"

namespace corvane {
namespace {

constexpr int kRate = 8000;
const std::string kText = "cq cq de corvane the quick brown fox jumps over the lazy dog 73";

// The text's sound at 20 WPM, a quarter second of quiet around it, light noise.
std::vector<float> Sound(const std::string& text) {
  KeyingSettings settings;
  settings.sampleRate = kRate;
  std::vector<float> x(kRate / 4, 0.0f);
  for (std::int16_t s : RenderMorse(EncodeMorse(text), settings)) x.push_back(s / 32768.0f);
  x.resize(x.size() + kRate / 4, 0.0f);
  std::mt19937 random(34);
  std::normal_distribution<float> noise(0, 0.05f);
  for (float& v : x) v += noise(random);
  return x;
}

std::string Decode(const std::vector<float>& x) {
  MorseDecoder decoder(kRate);
  std::string morse;
  for (std::size_t at = 0; at < x.size(); at += 4096) {
    decoder.Feed(x.data() + at, std::min<std::size_t>(4096, x.size() - at));
    morse += decoder.TakeMorse();
  }
  decoder.Finish();
  std::string text = DecodeMorse(morse + decoder.TakeMorse());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// One NaN ended the decoding where it stood (none at all when it came in the
// first seconds); samples of 1e18 gave garbage and of 1e-6 nothing. Each
// decodes now as the same sound at its own level.
TEST(InputLevelTest, NonFiniteSamplesAndExtremeLevelsSpoiledTheDecoding) {
  const std::vector<float> sound = Sound(kText);
  ASSERT_EQ(Decode(sound), kText);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    double scale;
    float damage;         // put at these points of the sound; 0: none
    double at[2];
  } const cases[] = {
      {"scaled by 1e18", 1e18, 0, {}},       {"scaled by 1e-6", 1e-6, 0, {}},
      {"scaled by 1e-40", 1e-40, 0, {}},     {"NaN early and late", 1, nan, {0.05, 0.6}},
      {"infinities", 1, -inf, {0.1, 0.5}},   {"NaN in a 1e-6 sound", 1e-6, nan, {0.3, 0.31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> x(sound.size());
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(sound[i] * c.scale);
    if (c.damage != 0) {
      for (double at : c.at) x[static_cast<std::size_t>(at * static_cast<double>(x.size()))] = c.damage;
    }
    EXPECT_EQ(Decode(x), kText);
  }
}

// One sample of 1e30 in the middle of a recording costs a word on either
// side of it, not the rest of the file.
TEST(InputLevelTest, OneHugeSampleCostsAWordNotTheRest) {
  const std::string before = "cq cq de corvane cq cq de";
  const std::string after = "the quick brown fox jumps over the lazy dog 73";
  std::vector<float> x = Sound(before + " corvane");
  x.push_back(1e30f);
  x.resize(x.size() + 3 * kRate, 0.01f);  // a pause in which the level comes back
  const std::vector<float> rest = Sound(after);
  x.insert(x.end(), rest.begin(), rest.end());
  const std::string got = Decode(x);
  const std::string afterFirstWord = after.substr(after.find(' '));
  EXPECT_EQ(got.substr(0, before.size()), before) << got;
  ASSERT_GE(got.size(), afterFirstWord.size()) << got;
  EXPECT_EQ(got.substr(got.size() - afterFirstWord.size()), afterFirstWord) << got;
}

// A recording within the range passes sample for sample, however it is cut
// into blocks: ordinary files decode exactly as they did.
TEST(InputLevelTest, LevelsInTheRangePassUnchanged) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> level(-1, 1);
  InputLevel input(kRate);
  for (int block = 0; block < 200; ++block) {
    const float peak = block % 50 == 49 ? 0.003f : 1.0f;  // quiet now and then, not for long
    std::vector<float> x(std::uniform_int_distribution<std::size_t>(1, 5000)(random));
    for (float& v : x) v = level(random) * peak;
    const float* out = input.Clean(x.data(), x.size());
    ASSERT_EQ(std::vector<float>(out, out + x.size()), x) << block;
  }
  EXPECT_EQ(input.Gain(), 1.0);
}

}  // namespace
}  // namespace corvane
