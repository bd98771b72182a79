// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Loading a 10 MB file of the same traditional text in code page 936 and in
// Big5: the detection and decoding alone, and into a pane as the load
// command puts it (one undo step).
#include <QApplication>
#include <QStringEncoder>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "app/pane_edit.h"
#include "files/text_file.h"

namespace {

constexpr std::size_t kSize = 10u << 20;

// The same lines in the given converter's bytes, about kSize of them.
std::string TraditionalText(const char* converter) {
  const QString line = QString::fromUtf8("無法開啟檔案，請確認路徑是否正確。臺灣與香港的電報碼本，每個字四位數字。\r\n");
  QStringEncoder encoder(converter);
  const QByteArray bytes = encoder.encode(line);
  std::string text;
  text.reserve(kSize + static_cast<std::size_t>(bytes.size()));
  while (text.size() < kSize) text.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return text;
}

const char* Converter(std::int64_t which) { return which == 0 ? "windows-936" : "Big5"; }

void BM_DecodeFile(benchmark::State& state) {
  const std::string text = TraditionalText(Converter(state.range(0)));
  state.SetLabel(state.range(0) == 0 ? "GBK" : "Big5");
  for (auto _ : state) benchmark::DoNotOptimize(corvane::DecodeTextFile(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pane's own teardown is left out of the time.
void BM_LoadIntoPaneTimed(benchmark::State& state) {
  const std::string text = TraditionalText(Converter(state.range(0)));
  state.SetLabel(state.range(0) == 0 ? "GBK" : "Big5");
  for (auto _ : state) {
    state.PauseTiming();
    auto* pane = new corvane::PaneEdit;
    state.ResumeTiming();
    pane->ReplaceText(corvane::DecodeTextFile(text));
    state.PauseTiming();
    delete pane;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadIntoPaneTimed)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole-buffer copy of the same bytes, for scale.
void BM_Memcpy(benchmark::State& state) {
  const std::string text = TraditionalText("Big5");
  std::string copy(text.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), text.data(), text.size());
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
