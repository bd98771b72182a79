// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// How fast the band decoder reads a band on one core, and what the
// waterfall costs live. Counters: "realtime", seconds of sound read per
// second of work (the share of one core it takes live is 1 / realtime);
// "pictures", waterfall pictures made per second of work (live at 25 a
// second, 25 / pictures of one core).
//   BandDecode: every signal of a 3 kHz band found and decoded, N stations
//   WaterfallSpectra: the band's spectra and the waterfall's rows alone
//   WaterfallPicture: one picture of the newest 300 rows
#include <benchmark/benchmark.h>

#include <QImage>

#include <map>

#include "bench/morse/band_recording.h"
#include "morse/band/band_decoder.h"
#include "morse/band/band_spectra.h"
#include "morse/band/waterfall_rows.h"
#include "morse/bandview/waterfall_image.h"

namespace {

const corvane::bench::BandRecording& Recording(int rate, int count) {
  static std::map<std::pair<int, int>, corvane::bench::BandRecording> made;
  auto [at, fresh] = made.try_emplace({rate, count});
  if (fresh) at->second = corvane::bench::MakeBandRecording(count, static_cast<unsigned>(7000 + count), rate, 40);
  return at->second;
}

void Counters(benchmark::State& state, double seconds) {
  state.counters["sound_s"] = seconds;
  state.counters["realtime"] =
      benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BandDecode(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  const corvane::bench::BandRecording& r = Recording(rate, static_cast<int>(state.range(1)));
  std::size_t rows = 0;
  for (auto _ : state) {
    corvane::BandDecoder decoder(rate);
    for (std::size_t at = 0; at < r.sound.size(); at += 4096)
      decoder.Feed(r.sound.data() + at, std::min<std::size_t>(4096, r.sound.size() - at));
    decoder.Finish();
    rows += decoder.Signals().size();
  }
  benchmark::DoNotOptimize(rows);
  Counters(state, static_cast<double>(r.sound.size()) / rate);
}
BENCHMARK(BandDecode)
    ->ArgNames({"rate", "signals"})
    ->Args({8000, 2})
    ->Args({8000, 12})
    ->Args({44100, 12})
    ->Args({48000, 12})
    ->Unit(benchmark::kMillisecond);

void WaterfallSpectra(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  const corvane::bench::BandRecording& r = Recording(rate, 12);
  // Blocks as a sound server gives them live: 20 ms.
  const std::size_t block = static_cast<std::size_t>(rate / 50);
  std::vector<float> samples;
  std::vector<std::vector<float>> spectra;
  for (auto _ : state) {
    corvane::BandSpectra band(rate);
    corvane::WaterfallRows rows(band.LowestHz(), band.BinHz(),
                                static_cast<std::size_t>((band.HighestHz() - band.LowestHz()) / band.BinHz()) + 2,
                                band.HopSeconds(), 1024);
    for (std::size_t at = 0; at < r.sound.size(); at += block) {
      samples.clear();
      spectra.clear();
      band.Feed(r.sound.data() + at, std::min(block, r.sound.size() - at), samples, spectra);
      for (const std::vector<float>& s : spectra) rows.Push(s);
    }
    benchmark::DoNotOptimize(rows.Pushed());
  }
  Counters(state, static_cast<double>(r.sound.size()) / rate);
}
BENCHMARK(WaterfallSpectra)->ArgName("rate")->Arg(8000)->Arg(48000)->Unit(benchmark::kMillisecond);

void WaterfallPicture(benchmark::State& state) {
  const corvane::bench::BandRecording& r = Recording(8000, 12);
  corvane::BandDecoder decoder(8000);
  decoder.Feed(r.sound.data(), r.sound.size());
  for (auto _ : state) {
    const QImage image = corvane::WaterfallImage(decoder.Waterfall(), corvane::WaterfallOrder::NewestAtTop, 300);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["pictures"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WaterfallPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
