// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Throughput of both translations on large Chinese texts, next to memcpy of
// the same bytes and the literal reference on small inputs. The table is
// the shipped telex.dat when it can be read, else a made-up one of about
// 7000 entries in the same format.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/reference/reference_translate.h"
#include "translate/codes_to_text.h"
#include "translate/telegraph_table.h"
#include "translate/text_to_codes.h"

namespace {

constexpr std::size_t kMiB = 1 << 20;

std::string ReadTableFile() {
  std::ifstream in(CORVANE_TABLE_FILE, std::ios::binary);
  if (in) return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Characters B0A1.. in order, each with the next code, lines ending in CR LF.
  std::string t;
  int code = 1;
  for (unsigned lead = 0xB0; lead <= 0xF7 && code <= 7000; ++lead) {
    for (unsigned trail = 0xA1; trail <= 0xFE && code <= 7000; ++trail, ++code) {
      char line[16];
      std::snprintf(line, sizeof line, "%c%c%04d\r\n", static_cast<char>(lead), static_cast<char>(trail), code);
      t += line;
    }
  }
  return t;
}

struct Data {
  std::string tableBytes;
  corvane::TelegraphTable table;
  std::vector<std::string> characters;  // two-byte characters with codes up to 9700
};

const Data& TheData() {
  static const Data data = [] {
    Data d;
    d.tableBytes = ReadTableFile();
    d.table = corvane::TelegraphTable(d.tableBytes);
    const std::string& t = d.table.Bytes();
    for (std::size_t i = 0; i + 6 <= t.size(); ++i) {
      if (static_cast<unsigned char>(t[i]) >= 0x81 && (i == 0 || t[i - 1] == '\n') &&
          std::isdigit(static_cast<unsigned char>(t[i + 2])) && std::isdigit(static_cast<unsigned char>(t[i + 5])))
        d.characters.push_back(t.substr(i, 2));
    }
    return d;
  }();
  return data;
}

// Chinese prose: characters of the table, a comma or full stop now and
// then, and a CR LF about every 60 characters.
std::string ChineseText(std::size_t bytes) {
  const Data& d = TheData();
  std::mt19937 rng(42);
  std::uniform_int_distribution<std::size_t> pick(0, d.characters.size() - 1);
  std::string s;
  s.reserve(bytes + 2);
  std::size_t column = 0;
  while (s.size() + 2 <= bytes) {
    const unsigned roll = rng() % 100;
    if (column >= 60 && s.size() + 2 <= bytes) {
      s += "\r\n";
      column = 0;
    } else if (roll < 4) {
      s += "\xA3\xAC";  // full-width comma
    } else if (roll < 6) {
      s += "\xA1\xA3";  // ideographic full stop
    } else {
      s += d.characters[pick(rng)];
    }
    ++column;
  }
  s.resize(bytes, ' ');
  return s;
}

const std::string& Chinese(std::size_t bytes) {
  static std::string one = ChineseText(kMiB), eight = ChineseText(8 * kMiB), small = ChineseText(64 * 1024);
  return bytes == kMiB ? one : bytes == 8 * kMiB ? eight : small;
}

// The codes of the Chinese text, as the code pane would hold them.
const std::string& Codes(std::size_t chineseBytes) {
  static std::string one = corvane::TextToCodes(TheData().table, Chinese(kMiB));
  static std::string eight = corvane::TextToCodes(TheData().table, Chinese(8 * kMiB));
  static std::string small = corvane::TextToCodes(TheData().table, Chinese(64 * 1024));
  return chineseBytes == kMiB ? one : chineseBytes == 8 * kMiB ? eight : small;
}

// Codes separated by spaces only: the whole text is one line.
std::string OneLine(std::size_t bytes) {
  std::string s = Codes(8 * kMiB).substr(0, bytes);
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

void BM_TextToCodes(benchmark::State& state) {
  const std::string& text = Chinese(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(corvane::TextToCodes(TheData().table, text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TextToCodes)->Arg(kMiB)->Arg(8 * kMiB)->Unit(benchmark::kMillisecond);

void BM_CodesToText(benchmark::State& state) {
  const std::string& text = Codes(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(corvane::CodesToText(TheData().table, text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["input_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_CodesToText)->Arg(kMiB)->Arg(8 * kMiB)->Unit(benchmark::kMillisecond);

void BM_CodesToTextOneLine(benchmark::State& state) {
  const std::string text = OneLine(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(corvane::CodesToText(TheData().table, text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CodesToTextOneLine)->Arg(kMiB)->Arg(8 * kMiB)->Unit(benchmark::kMillisecond);

void BM_Memcpy(benchmark::State& state) {
  const std::string& text = Chinese(static_cast<std::size_t>(state.range(0)));
  std::string copy(text.size(), '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), text.data(), text.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Memcpy)->Arg(kMiB)->Arg(8 * kMiB)->Unit(benchmark::kMillisecond);

// Building the lookup index when the table is loaded.
void BM_TableLoad(benchmark::State& state) {
  const std::string& bytes = TheData().tableBytes;
  for (auto _ : state) benchmark::DoNotOptimize(corvane::TelegraphTable(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_TableLoad)->Unit(benchmark::kMillisecond);

void BM_ReferenceTextToCodes(benchmark::State& state) {
  const std::string& text = Chinese(64 * 1024);
  const std::string& table = TheData().table.Bytes();
  for (auto _ : state) benchmark::DoNotOptimize(corvane::reference::TextToCodes(table, text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReferenceTextToCodes)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReferenceCodesToText(benchmark::State& state) {
  const std::string text = Codes(8 * kMiB).substr(0, 64 * 1024);
  const std::string& table = TheData().table.Bytes();
  for (auto _ : state) benchmark::DoNotOptimize(corvane::reference::CodesToText(table, text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReferenceCodesToText)->Unit(benchmark::kMillisecond)->Iterations(1);

// One line: each separator search of the reference rescans the rest for a
// line break, so doubling the text should about quadruple the time.
void BM_ReferenceCodesToTextOneLine(benchmark::State& state) {
  const std::string text = OneLine(static_cast<std::size_t>(state.range(0)));
  const std::string& table = TheData().table.Bytes();
  for (auto _ : state) benchmark::DoNotOptimize(corvane::reference::CodesToText(table, text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReferenceCodesToTextOneLine)->Arg(32 * 1024)->Arg(64 * 1024)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const Data& d = TheData();
  std::fprintf(stderr, "table: %zu bytes, %zu characters%s\n", d.table.Bytes().size(), d.characters.size(),
               std::ifstream(CORVANE_TABLE_FILE) ? " (telex.dat)" : " (made up)");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
