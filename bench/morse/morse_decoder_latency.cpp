// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// How long after a character's last mark ends its text comes out, when the
// sound arrives in blocks as a sound server delivers it: random text at
// 20 WPM (or --wpm), +6 dB in 2,500 Hz (or --snr), 20 ms blocks (or
// --block-ms). The n-th pattern out is taken as the n-th sent, so the figure
// means something only where the text comes out right (it says so).
//   bench_morse_decoder_latency [--wpm N] [--snr DB] [--block-ms N] [--chars N] [--rate N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/morse/morse_signal.h"
#include "morse/sound/morse_decoder.h"

namespace {

namespace bench = corvane::bench;

// Patterns in decoded Morse text: '*' stands for one.
std::size_t CountPatterns(const std::string& morse, bool* inPattern) {
  std::size_t n = 0;
  for (char c : morse) {
    if (c == '*') {
      ++n;
      *inPattern = false;
    } else if (c == ' ') {
      *inPattern = false;
    } else if (!*inPattern) {
      ++n;
      *inPattern = true;
    }
  }
  return n;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char* argv[]) {
  bench::Signal s;
  s.snrDb = 6;
  double blockMs = 20;
  std::size_t chars = 150;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    const double v = std::strtod(argv[i + 1], nullptr);
    if (a == "--wpm") s.wpm = s.farnsworth = v;
    else if (a == "--snr") s.snrDb = v;
    else if (a == "--block-ms") blockMs = v;
    else if (a == "--chars") chars = static_cast<std::size_t>(v);
    else if (a == "--rate") s.rate = static_cast<int>(v);
    else {
      std::fprintf(stderr, "usage: %s [--wpm N] [--snr DB] [--block-ms N] [--chars N] [--rate N]\n", argv[0]);
      return 2;
    }
  }
  std::mt19937 random(21);
  const std::string text = bench::RandomText(random, chars);
  const std::string morse = bench::ToMorse(text);
  const std::vector<float> x = bench::MakeSound(morse, s, random);

  // When each pattern's last mark ends, and when the first begins (the sound
  // has a second of lead-in).
  corvane::KeyingSettings k;
  k.wpm = k.farnsworthWpm = s.wpm;
  k.sampleRate = s.rate;
  const double dot = 1.2 / s.wpm;
  std::vector<double> ends;
  double t = 1, firstMark = -1, lastMarkEnd = 0;
  for (const corvane::KeyElement& e : corvane::TimeMorse(morse, k)) {
    if (e.keyDown) {
      if (firstMark < 0) firstMark = t;
      lastMarkEnd = t + e.seconds;
    } else if (e.seconds > 2.5 * dot && lastMarkEnd > 0) {
      if (ends.empty() || ends.back() != lastMarkEnd) ends.push_back(lastMarkEnd);
    }
    t += e.seconds;
  }
  if (ends.empty() || ends.back() != lastMarkEnd) ends.push_back(lastMarkEnd);

  corvane::MorseDecoder decoder(s.rate);
  const std::size_t block = std::max<std::size_t>(1, static_cast<std::size_t>(blockMs / 1000 * s.rate));
  std::vector<double> latencies;
  std::string all;
  bool inPattern = false;
  std::size_t out = 0;
  double firstText = -1;
  for (std::size_t at = 0; at < x.size(); at += block) {
    const std::size_t n = std::min(block, x.size() - at);
    decoder.Feed(x.data() + at, n);
    const std::string got = decoder.TakeMorse();
    if (got.empty()) continue;
    all += got;
    const double now = static_cast<double>(at + n) / s.rate;
    if (firstText < 0) firstText = now;
    const std::size_t before = out;
    out += CountPatterns(got, &inPattern);
    for (std::size_t i = before; i < out && i < ends.size(); ++i) latencies.push_back(now - ends[i]);
  }
  decoder.Finish();
  all += decoder.TakeMorse();
  const double cer = bench::CharacterErrorRate(bench::ToText(all), text);
  std::printf("%g WPM, %+g dB, %g ms blocks, %zu characters: CER %.1f%%\n", s.wpm, s.snrDb, blockMs, ends.size(),
              100 * cer);
  std::printf("first text %.2f s after the first mark began (%.2f s after its pattern ended)\n", firstText - firstMark,
              firstText - ends.front());
  std::printf("from a character's end to its text: median %.2f s, 90%% %.2f s, most %.2f s (%zu of %zu out before the end)\n",
              Percentile(latencies, 0.5), Percentile(latencies, 0.9), Percentile(latencies, 1.0), latencies.size(),
              ends.size());
  return 0;
}
