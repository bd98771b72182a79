// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Band recordings for the band decoder's benchmarks: N stations over
// 300-2,500 Hz, random spacing down to 60 Hz (one pair exactly that close),
// 15-40 WPM, each at its own SNR in 2,500 Hz, some fading and some
// drifting, starting and stopping at their own times.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/morse/morse_signal.h"
#include "morse/band/band_sound.h"

namespace corvane::bench {

struct Station {
  std::string text;
  double toneHz = 600, wpm = 20, snrDb = 10;
  double driftHz = 0, fadeDb = 0;
  double startSeconds = 0, seconds = 0;
};

struct BandRecording {
  std::vector<Station> stations;
  std::vector<float> sound;
  int rate = 8000;
};

inline BandRecording MakeBandRecording(int count, unsigned seed, int rate, double seconds = 40) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> uniform(0, 1);
  BandRecording r;
  r.rate = rate;
  std::vector<double> pitches;
  // One pair 60 Hz apart, the rest anywhere at least that far from all.
  const double pair = 300 + uniform(random) * 2140;
  pitches = {pair, pair + 60};
  while (static_cast<int>(pitches.size()) < count) {
    const double p = 300 + uniform(random) * 2200;
    if (std::all_of(pitches.begin(), pitches.end(), [&](double q) { return std::abs(p - q) >= 60; }))
      pitches.push_back(p);
  }
  pitches.resize(count);
  std::vector<Sender> senders;
  for (int i = 0; i < count; ++i) {
    Station s;
    s.toneHz = pitches[i];
    s.wpm = 15 + uniform(random) * 25;
    s.snrDb = uniform(random) * 20;
    if (uniform(random) < 0.3) s.driftHz = (uniform(random) < 0.5 ? -1 : 1) * (10 + uniform(random) * 40);
    if (uniform(random) < 0.3) s.fadeDb = 10;
    // Most start within the first seconds; some later, some stop early.
    s.startSeconds = uniform(random) < 0.7 ? uniform(random) * 4 : 5 + uniform(random) * 15;
    const double length = std::max(10.0, seconds - s.startSeconds - (uniform(random) < 0.3 ? uniform(random) * 15 : 0));
    // About one character for every 11 dots of sound with its gap.
    const auto characters = static_cast<std::size_t>(length / (11 * 1.2 / s.wpm));
    s.text = RandomText(random, characters);
    Sender sender = SenderFor(ToMorse(s.text), s.wpm, s.toneHz);
    sender.startSeconds = s.startSeconds;
    sender.driftHz = s.driftHz;
    sender.fadeDb = s.fadeDb;
    sender.fadeHz = 0.1 + 0.2 * uniform(random);
    double t = 0;
    for (const KeyElement& e : sender.elements) t += e.seconds;
    s.seconds = t;
    senders.push_back(std::move(sender));
    r.stations.push_back(std::move(s));
  }
  // The first sender sets the noise; the others stand against it.
  for (int i = 0; i < count; ++i) senders[i].levelDb = r.stations[i].snrDb - r.stations[0].snrDb;
  Band band;
  band.snrDb = r.stations[0].snrDb;
  band.leadSeconds = 1;
  r.sound = RenderBand(senders, band, rate, random);
  return r;
}

}  // namespace corvane::bench
