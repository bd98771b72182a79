// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The band decoder on band recordings (band_recording.h): for every station,
// whether a row was found for it and the character error rate of that row's
// text; rows that match no station are ghosts. A row matches the station
// whose pitch (anywhere along its drift) lies within 20 Hz, one row to a
// station; a station heard in two rows (it paused long enough to end)
// counts both, in order. Beside each, the CER of the same station alone
// over the same noise ("alone"): what the other stations cost, and the SNR
// its (last) row reads against the one it was made with.
//   bench_band_decoder_accuracy [--seeds N] [--rate HZ] [--seconds S] [--only N] [--write DIR] [--texts 1]
// --write keeps each recording as DIR/band-N-SEED.wav with its texts beside;
// --texts prints, under each station that misses its goal, what was sent and
// what its rows read.
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/morse/band_recording.h"
#include "morse/band/band_decoder.h"

namespace {

namespace bench = corvane::bench;

struct Tally {
  int stations = 0, found = 0, within = 0, aloneWithin = 0;
  double cer = 0, alone = 0;
};

std::vector<corvane::BandSignal> Decode(const std::vector<float>& x, int rate) {
  corvane::BandDecoder decoder(rate);
  for (std::size_t at = 0; at < x.size(); at += 4096)
    decoder.Feed(x.data() + at, std::min<std::size_t>(4096, x.size() - at));
  decoder.Finish();
  return decoder.Signals();
}

bool Near(const bench::Station& s, double hz) {
  const double lo = std::min(s.toneHz, s.toneHz + s.driftHz), hi = std::max(s.toneHz, s.toneHz + s.driftHz);
  return hz > lo - 20 && hz < hi + 20;
}

double Distance(const bench::Station& s, double hz) {
  const double lo = std::min(s.toneHz, s.toneHz + s.driftHz), hi = std::max(s.toneHz, s.toneHz + s.driftHz);
  return hz < lo ? lo - hz : hz > hi ? hz - hi : 0;
}

// The text of the rows near a station, in order.
std::string TextNear(const std::vector<corvane::BandSignal>& rows, const bench::Station& s) {
  std::string text;
  for (const corvane::BandSignal& row : rows)
    if (Near(s, row.pitchHz)) {
      if (!text.empty()) text += ' ';
      text += bench::ToText(row.morse);
    }
  return text;
}

void Write(const std::string& dir, const std::string& name, const bench::BandRecording& r) {
  std::filesystem::create_directories(dir);
  SF_INFO info{};
  info.samplerate = r.rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  const std::string path = (std::filesystem::path(dir) / (name + ".wav")).string();
  if (SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info)) {
    sf_writef_float(f, r.sound.data(), static_cast<sf_count_t>(r.sound.size()));
    sf_close(f);
  }
  std::ofstream sent(std::filesystem::path(dir) / (name + ".sent.tsv"));
  for (const bench::Station& s : r.stations)
    sent << s.toneHz << '\t' << s.wpm << '\t' << s.snrDb << '\t' << s.startSeconds << '\t' << s.text << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
  int seeds = 3, rate = 8000, only = 0;
  bool texts = false;
  double seconds = 40;
  std::string write;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--seeds") seeds = std::atoi(argv[i + 1]);
    else if (a == "--rate") rate = std::atoi(argv[i + 1]);
    else if (a == "--seconds") seconds = std::atof(argv[i + 1]);
    else if (a == "--only") only = std::atoi(argv[i + 1]);
    else if (a == "--write") write = argv[i + 1];
    else if (a == "--texts") texts = std::atoi(argv[i + 1]) != 0;
    else {
      std::fprintf(stderr, "usage: %s [--seeds N] [--rate HZ] [--seconds S] [--only N] [--write DIR] [--texts 1]\n", argv[0]);
      return 2;
    }
  }
  Tally strong, weak;  // +6 dB and more; below
  int ghosts = 0, ghostsWithText = 0, pairs = 0, pairsApart = 0;
  int snrRows = 0, snrOff = 0;
  double snrError = 0, snrSquares = 0;
  double sound = 0, work = 0;
  std::printf("| N | seed | station Hz | nearest Hz | its dB | nearer's dB | WPM | drift | fade | found Hz | rows | read dB | CER %% | alone CER %% |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (int count : {2, 4, 8, 12}) {
    if (only != 0 && count != only) continue;
    for (int seed = 1; seed <= seeds; ++seed) {
      const bench::BandRecording r = bench::MakeBandRecording(count, static_cast<unsigned>(1000 * count + seed), rate, seconds);
      if (!write.empty()) Write(write, "band-" + std::to_string(count) + "-" + std::to_string(seed), r);
      const auto start = std::chrono::steady_clock::now();
      const std::vector<corvane::BandSignal> rows = Decode(r.sound, rate);
      work += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      sound += static_cast<double>(r.sound.size()) / rate;
      // Each row to the nearest station it lies near.
      std::vector<std::vector<std::size_t>> matched(r.stations.size());
      for (std::size_t k = 0; k < rows.size(); ++k) {
        std::size_t best = r.stations.size();
        for (std::size_t i = 0; i < r.stations.size(); ++i)
          if (Near(r.stations[i], rows[k].pitchHz) &&
              (best == r.stations.size() || Distance(r.stations[i], rows[k].pitchHz) < Distance(r.stations[best], rows[k].pitchHz)))
            best = i;
        if (best < r.stations.size()) {
          matched[best].push_back(k);
        } else {
          ++ghosts;
          ghostsWithText += !bench::ToText(rows[k].morse).empty();
          std::printf("| %d | %d | ghost | | | | | | | %.0f | | | %s |\n", count, seed, rows[k].pitchHz,
                      bench::ToText(rows[k].morse).substr(0, 30).c_str());
        }
      }
      for (std::size_t i = 0; i < r.stations.size(); ++i) {
        const bench::Station& s = r.stations[i];
        double nearest = INFINITY, nearerDb = -INFINITY;
        for (std::size_t j = 0; j < r.stations.size(); ++j) {
          if (j == i) continue;
          const double d = std::abs(r.stations[j].toneHz - s.toneHz);
          if (d < nearest) nearest = d, nearerDb = r.stations[j].snrDb;
        }
        std::string text;
        double foundHz = 0;
        for (std::size_t k : matched[i]) {
          if (!text.empty()) text += ' ';
          text += bench::ToText(rows[k].morse);
          foundHz = rows[k].pitchHz;
        }
        const double cer = matched[i].empty() ? 1 : bench::CharacterErrorRate(text, s.text);
        const bench::BandRecording solo =
            bench::MakeBandRecording(count, static_cast<unsigned>(1000 * count + seed), rate, seconds, static_cast<int>(i));
        const double alone = bench::CharacterErrorRate(TextNear(Decode(solo.sound, rate), s), s.text);
        Tally& t = s.snrDb >= 6 ? strong : weak;
        const double goal = s.snrDb >= 6 ? 0.02 : 0.05;
        ++t.stations;
        t.found += !matched[i].empty();
        t.cer += cer;
        t.within += cer <= goal;
        t.alone += alone;
        t.aloneWithin += alone <= goal;
        const double readDb = matched[i].empty() ? 0 : rows[matched[i].back()].snrDb;
        if (!matched[i].empty()) {
          ++snrRows;
          snrError += readDb - s.snrDb;
          snrSquares += (readDb - s.snrDb) * (readDb - s.snrDb);
          snrOff += std::abs(readDb - s.snrDb) > 3;
        }
        std::printf("| %d | %d | %.0f | %.0f | %.1f | %.1f | %.0f | %+.0f | %s | %s | %zu | %+.1f | %.1f | %.1f |\n", count,
                    seed, s.toneHz, nearest, s.snrDb, nearerDb, s.wpm, s.driftHz, s.fadeDb > 0 ? "10 dB" : "-",
                    matched[i].empty() ? "-" : std::to_string(static_cast<int>(foundHz)).c_str(), matched[i].size(),
                    readDb, 100 * cer, 100 * alone);
        if (texts && cer > goal) std::printf("|   sent: %s\n|   read: %s\n", s.text.c_str(), text.c_str());
      }
      // The pair 60 Hz apart: kept apart when each has a row of its own.
      ++pairs;
      pairsApart += !matched[0].empty() && !matched[1].empty();
      std::fflush(stdout);
    }
  }
  auto line = [](const char* what, const Tally& t, double goal) {
    if (t.stations == 0) return;
    std::printf("%-16s stations %3d  found %3d (%.0f%%)  mean CER %.2f%%  within %.0f%%: %d (%.0f%%);"
                "  alone: mean CER %.2f%%, within %d (%.0f%%)\n",
                what, t.stations, t.found, 100.0 * t.found / t.stations, 100 * t.cer / t.stations, 100 * goal, t.within,
                100.0 * t.within / t.stations, 100 * t.alone / t.stations, t.aloneWithin,
                100.0 * t.aloneWithin / t.stations);
  };
  std::printf("\n");
  line("+6 dB and more", strong, 0.02);
  line("0 to +6 dB", weak, 0.05);
  std::printf("ghost rows %d (%d with text); pairs 60 Hz apart kept apart %d of %d; %.0fx real time on one core\n", ghosts,
              ghostsWithText, pairsApart, pairs, sound / work);
  if (snrRows > 0)
    std::printf("SNR read: mean error %+.1f dB, rms %.1f dB, %d of %d more than 3 dB off\n", snrError / snrRows,
                std::sqrt(snrSquares / snrRows), snrOff, snrRows);
  return 0;
}
