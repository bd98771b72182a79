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

// With `alone` set, only that station sounds, over the same noise: what a
// single-signal decoder makes of it is the band decoder's yardstick.
inline BandRecording MakeBandRecording(int count, unsigned seed, int rate, double seconds = 40, int alone = -1) {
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
  // What each station sweeps: drift never brings two closer than 60 Hz.
  std::vector<std::pair<double, double>> spans;
  for (double p : pitches) spans.push_back({p, p});
  for (int i = 0; i < count; ++i) {
    Station s;
    s.toneHz = pitches[i];
    s.wpm = 15 + uniform(random) * 25;
    s.snrDb = uniform(random) * 20;
    if (uniform(random) < 0.3) {
      const double drift = (uniform(random) < 0.5 ? -1 : 1) * (10 + uniform(random) * 40);
      const double lo = std::min(s.toneHz, s.toneHz + drift), hi = std::max(s.toneHz, s.toneHz + drift);
      bool clear = true;
      for (int j = 0; j < count; ++j)
        if (j != i && spans[j].first - 60 < hi && spans[j].second + 60 > lo) clear = false;
      if (clear) {
        s.driftHz = drift;
        spans[i] = {lo, hi};
      }
    }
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
  // Each sender sounded on its own (with a generator of its own), at its
  // SNR over one noise: the same station alone is then the very same
  // sound over the very same noise.
  const double lead = 1;
  double total = 0;
  for (const Station& s : r.stations) total += std::pow(10, s.snrDb / 20);
  const double unit = 0.5 / total;  // the amplitude of a tone at 0 dB
  for (int i = 0; i < count; ++i) {
    if (alone >= 0 && i != alone) continue;
    std::mt19937 own(seed * 131 + static_cast<unsigned>(i));
    Band clean;
    clean.leadSeconds = lead;
    // RenderBand gives a lone sender, with no noise, an amplitude of 0.5.
    const std::vector<float> x = RenderBand({senders[i]}, clean, rate, own);
    const double gain = unit * std::pow(10, r.stations[i].snrDb / 20) / 0.5;
    if (r.sound.size() < x.size()) r.sound.resize(x.size(), 0.0f);
    for (std::size_t k = 0; k < x.size(); ++k) r.sound[k] += static_cast<float>(gain * x[k]);
  }
  if (alone >= 0) {
    // As long as the whole band's recording, so that the noise is the same.
    double longest = 0;
    for (const Station& s : r.stations) longest = std::max(longest, s.startSeconds + s.seconds);
    r.sound.resize(static_cast<std::size_t>((longest + 2 * lead + 0.1) * rate), 0.0f);
  } else {
    r.sound.resize(r.sound.size() + static_cast<std::size_t>(0.1 * rate), 0.0f);
  }
  std::mt19937 noiseRandom(seed * 977 + 1);
  std::normal_distribution<double> white(0, unit * NoisePerAmplitude(0, rate));
  for (float& v : r.sound) v = std::clamp(static_cast<float>(v + white(noiseRandom)), -1.0f, 1.0f);
  return r;
}

}  // namespace corvane::bench
