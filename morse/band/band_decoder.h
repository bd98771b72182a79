// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "morse/band/band_spectra.h"
#include "morse/band/channel_filter.h"
#include "morse/band/signal_finder.h"
#include "morse/band/tone_replica.h"
#include "morse/band/waterfall_rows.h"
#include "morse/sound/morse_decoder.h"

namespace corvane {

// One signal of the band, as decoded so far.
struct BandSignal {
  double pitchHz = 0;
  double wpm = 0;    // 0 until known
  double snrDb = 0;  // key-down power over the noise in 2,500 Hz; 0 until known
  std::string morse;  // as MorseDecoder::TakeMorse gives it, all of it so far
  double firstSeconds = 0;  // first heard, from the start of the sound
  double lastSeconds = 0;   // last keyed
  bool active = true;       // false once it has ended
  bool heard = false;       // Morse has been read from it
};

// Reads every Morse signal on the band at once, block by block (files and
// live input alike).
//
// The band's spectra (BandSpectra) feed the waterfall and the signal finder
// (SignalFinder). Each signal found gets a channel of its own
// (ChannelFilter) that follows its pitch, from a little before it was first
// heard (the band's samples wait some seconds for that), and a MorseDecoder
// that reads it with its own speed and levels. Each signal is also rebuilt
// (ToneReplica) and taken out of the band its much weaker neighbours are
// read from, since its keying sidebands reach into their channels. A signal
// ends some seconds after it was last keyed; its row stays, with all of
// its text.
class BandDecoder {
 public:
  explicit BandDecoder(int sampleRate, std::size_t waterfallRows = 1024);
  ~BandDecoder();
  // Any block size, mono, -1..1.
  void Feed(const float* samples, std::size_t n);
  // End of input: every signal ends and its text is flushed.
  void Finish();
  // In the order found (which is also the row's id).
  const std::vector<BandSignal>& Signals() const { return signals_; }
  const WaterfallRows& Waterfall() const { return waterfall_; }
  double Seconds() const { return static_cast<double>(fed_) / inputRate_; }
  double LowestHz() const { return spectra_.LowestHz(); }
  double HighestHz() const { return spectra_.HighestHz(); }

 private:
  struct Channel {
    Channel(double rate, unsigned seed);
    ChannelFilter filter;
    MorseDecoder decoder;
    std::unique_ptr<ToneReplica> replica;  // once a weaker neighbour needs it taken out
    std::uint64_t nextHop = 0, replicaHop = 0;
    double replicaNoise = -1;
    std::vector<float> out;
  };
  std::uint64_t BlockStart(std::uint64_t hop) const;
  void Step();
  void Rebuild(std::size_t index, std::uint64_t untilHop);
  // The neighbours taken out of a signal's band (those rebuilt so far).
  std::vector<std::size_t> TakenOut(std::size_t index, bool rebuilt) const;
  void Run(std::size_t index, std::uint64_t untilHop, bool tail);
  void Update(std::size_t index);
  void End(std::size_t index);

  double inputRate_;
  std::uint64_t fed_ = 0;
  BandSpectra spectra_;
  SignalFinder finder_;
  WaterfallRows waterfall_;
  std::vector<float> decimated_;
  std::vector<std::vector<float>> newSpectra_;
  std::deque<float> samples_;  // decimated, from sampleBase_ on
  std::uint64_t sampleBase_ = 0;
  std::vector<std::unique_ptr<Channel>> channels_;  // by signal; empty once it ended
  std::vector<BandSignal> signals_;
};

}  // namespace corvane
