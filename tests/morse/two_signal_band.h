// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A band recording with two stations, for the command line's and the
// window's tests: the first at 700 Hz from the start, the second at
// 1150 Hz, 6 dB weaker and at another speed, a second later.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "morse/band/band_sound.h"
#include "morse/codec/encode_morse.h"
#include "morse/sound/wav_file.h"

namespace corvane::test {

struct TwoSignalStation {
  double hz;
  double wpm;
  const char* text;
};
inline constexpr TwoSignalStation kTwoSignalStations[] = {{700, 24, "cq test de dl1abc"}, {1150, 18, "qrz de bh1aa k"}};
inline constexpr int kTwoSignalRate = 8000;

// The WAV file's bytes.
inline std::string TwoSignalBandWav() {
  std::vector<Sender> senders;
  for (const TwoSignalStation& s : kTwoSignalStations) senders.push_back(SenderFor(EncodeMorse(s.text), s.wpm, s.hz));
  senders[1].levelDb = -6;
  senders[1].startSeconds = 1;
  Band band;
  band.snrDb = 16;
  std::mt19937 random(7);
  const std::vector<float> x = RenderBand(senders, band, kTwoSignalRate, random);
  std::vector<std::int16_t> pcm(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) pcm[i] = static_cast<std::int16_t>(x[i] * 32767.0f);
  return WavBytes(pcm, kTwoSignalRate);
}

}  // namespace corvane::test
