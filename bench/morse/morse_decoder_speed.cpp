// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// How many times faster than real time the decoder reads sound on one core,
// at the common sample rates (the counter "realtime": seconds of sound
// decoded per second of work). A minute of 20 WPM Morse at +6 dB in 2,500 Hz,
// and at -10 dB, where the most readings stay in the running.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/morse/morse_signal.h"
#include "morse/sound/morse_decoder.h"

namespace {

void DecodeMinute(benchmark::State& state) {
  corvane::bench::Signal s;
  s.rate = static_cast<int>(state.range(0));
  s.snrDb = static_cast<double>(state.range(1));
  std::mt19937 random(5);
  // 20 WPM is 20 PARIS words (50 units each) a minute; random text has about
  // 11 units a character with its gap, so some 90 characters make a minute.
  const std::string morse = corvane::bench::ToMorse(corvane::bench::RandomText(random, 90));
  const std::vector<float> x = corvane::bench::MakeSound(morse, s, random);
  std::size_t heard = 0;
  for (auto _ : state) {
    corvane::MorseDecoder decoder(s.rate);
    for (std::size_t at = 0; at < x.size(); at += 4096)
      decoder.Feed(x.data() + at, std::min<std::size_t>(4096, x.size() - at));
    decoder.Finish();
    heard += decoder.TakeMorse().size();
  }
  benchmark::DoNotOptimize(heard);
  const double seconds = static_cast<double>(x.size()) / s.rate;
  state.counters["sound_s"] = seconds;
  state.counters["realtime"] =
      benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(DecodeMinute)
    ->ArgNames({"rate", "snr"})
    ->Args({8000, 6})
    ->Args({11025, 6})
    ->Args({22050, 6})
    ->Args({44100, 6})
    ->Args({48000, 6})
    ->Args({8000, -10})
    ->Args({48000, -10})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
