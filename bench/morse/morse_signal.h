// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// What the decoder benchmarks share: seeded random text, its Morse, the
// sound with noise at a stated signal-to-noise ratio, and the scoring.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/sound/keying.h"
#include "morse/sound/tone_generator.h"

namespace corvane::bench {

// Punctuation that the codec does not sound yet: their ITU patterns.
struct ExtraSign {
  char c;
  const char* pattern;
};
inline constexpr ExtraSign kExtraSigns[] = {{'?', "..--.."}, {'/', "-..-."}, {'=', "-...-"}};

inline std::string RandomText(std::mt19937& random, std::size_t characters) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789.,?/=";
  std::string text;
  while (text.size() < characters) {
    if (!text.empty()) text += ' ';
    const int length = std::uniform_int_distribution<int>(1, 7)(random);
    for (int i = 0; i < length; ++i)
      text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
  }
  return text;
}

inline std::string ToMorse(const std::string& text) {
  std::string morse;
  for (char c : text) {
    bool extra = false;
    for (const ExtraSign& s : kExtraSigns) {
      if (s.c == c) {
        morse += s.pattern;
        morse += ' ';
        extra = true;
      }
    }
    if (!extra) morse += EncodeMorse(std::string(1, c));
  }
  return morse;
}

// Decoded Morse as text: one character per pattern ('#' when none), one
// space per word break; the decoder's mark for a character it could not
// read ('*', written without a space after it) stays one character.
inline std::string ToText(const std::string& morse) {
  std::string text, pattern;
  int spaces = 0;
  auto flush = [&] {
    if (pattern.empty()) return;
    char out = '#';
    for (const ExtraSign& s : kExtraSigns)
      if (pattern == s.pattern) out = s.c;
    const std::string decoded = DecodeMorse(pattern);
    if (out == '#' && decoded.size() == 1) out = decoded[0];
    text += out;
    pattern.clear();
  };
  for (char c : morse + " ") {
    if (c != ' ') {
      if (spaces >= 2 && !text.empty()) text += ' ';
      spaces = 0;
      if (c == '*') {
        flush();
        text += '*';
      } else {
        pattern += c;
      }
      continue;
    }
    flush();
    ++spaces;
  }
  return text;
}

inline std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = row[j];
      row[j] = next;
    }
  }
  return row[b.size()];
}

// Lower case, one space between words, none at the ends.
inline std::string Fold(const std::string& s) {
  std::string out;
  for (char c : s) {
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == ' ' || lower == '\n' || lower == '\r' || lower == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += lower;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

inline double CharacterErrorRate(const std::string& got, const std::string& sent) {
  const std::string a = Fold(got), b = Fold(sent);
  return b.empty() ? 0 : static_cast<double>(EditDistance(a, b)) / static_cast<double>(b.size());
}

struct Signal {
  double wpm = 20, farnsworth = 20, toneHz = 600;
  double snrDb = INFINITY;  // key-down tone power over the noise power within 2,500 Hz
  int rate = 8000;
  bool hand = false;        // each element and gap stretched or shrunk by up to 15%
  double fade = 0;          // the tone's amplitude falls by this fraction and back, over 20 s
};

// The sound of `morse` with a second of lead-in and tail, noise included.
// The tone's amplitude is chosen so that tone and noise fit without clipping.
inline std::vector<float> MakeSound(const std::string& morse, const Signal& s, std::mt19937& random) {
  KeyingSettings k;
  k.wpm = s.wpm;
  k.farnsworthWpm = s.farnsworth;
  k.toneHz = s.toneHz;
  k.sampleRate = s.rate;
  k.volume = 1;
  std::vector<KeyElement> elements = TimeMorse(morse, k);
  if (s.hand) {
    std::uniform_real_distribution<double> stretch(0.85, 1.15);
    for (KeyElement& e : elements) e.seconds *= stretch(random);
  }
  ToneGenerator generator(std::move(elements), k);
  std::vector<std::int16_t> tone(generator.FramesTotal());
  generator.Fill(tone.data(), tone.size());

  // Noise sigma per unit of tone amplitude: sigma^2 = P_2500 * (rate/2) / 2500.
  const double noisePerAmplitude =
      std::isfinite(s.snrDb) ? std::sqrt(0.5 / std::pow(10, s.snrDb / 10) * (s.rate / 2.0) / 2500) : 0;
  const double amplitude = std::min(0.5, 0.12 / std::max(noisePerAmplitude, 1e-9));
  std::normal_distribution<double> noise(0, amplitude * noisePerAmplitude);
  std::vector<float> x(tone.size() + 2 * static_cast<std::size_t>(s.rate));
  for (std::size_t i = 0; i < x.size(); ++i) {
    double v = 0;
    if (i >= static_cast<std::size_t>(s.rate) && i - s.rate < tone.size()) {
      const double t = static_cast<double>(i) / s.rate;
      const double gain = 1 - s.fade * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * t / 20));
      v = amplitude * gain * tone[i - s.rate] / 32767.0;
    }
    if (noisePerAmplitude > 0) v += noise(random);
    x[i] = static_cast<float>(v);
  }
  return x;
}

}  // namespace corvane::bench
