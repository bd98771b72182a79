// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace corvane {

// A Morse signal found on the band.
struct FoundSignal {
  double pitchHz = 0;
  double level = 0;  // key-down power in its bins, as SpectrumFrames scales it
  double noise = 0;  // the noise floor there, the same way
  std::uint64_t firstHop = 0;  // the hop it was first heard
  std::uint64_t lastHop = 0;   // the last hop it was keyed
  bool active = true;          // false once it has ended
};

// Finds every keyed tone on the band from spectra, hop by hop, and follows
// each.
//
// A tone whose averaged power stands clear of the noise floor becomes a
// candidate; so does one that stands clear in the average over the moments
// the signals around it are unkeyed, where a weak signal beside a strong
// one shows through its keying sidebands. It is taken for a signal once its key-down power stands well
// above the noise, it is keyed (on and off, unlike a carrier or a whistle),
// and it is no echo of a stronger one: a strong signal's key clicks,
// keying sidebands and harmonics come and go with its own keying, so a
// candidate that stays quiet whenever the stronger one is quiet is left
// out. Signals are followed through drift, each no closer than halfway to
// its neighbours, and end after some seconds unkeyed.
//
// The floor is each bin's least recent power over the last seconds (keyed
// signals leave every bin quiet now and then, so dense signals do not raise
// it, and it follows a band that grows noisier within seconds), or where a
// fast signal leaves no quiet moment, the quieter bins around it.
class SignalFinder {
 public:
  SignalFinder(double binHz, double hopSeconds, double lowestHz, double highestHz);
  // The next hop's power spectrum, bin 0 at 0 Hz.
  void Take(const std::vector<float>& power);
  // End of input: every signal ends.
  void Finish();
  std::uint64_t Hops() const { return hops_; }
  // Every signal found, active or ended, in the order found.
  const std::vector<FoundSignal>& Signals() const { return signals_; }
  // The hops still held: from OldestHop() to Hops() - 1.
  std::uint64_t OldestHop() const { return hops_ - history_.size(); }
  // A signal's pitch at a held hop (before it was found, the pitch it was
  // first found at).
  double PitchAt(std::size_t signal, std::uint64_t hop) const;
  // The per-sample noise variance near `hz` at a held hop: the floor around
  // it (leaving out the signals' bins), or more through a crash of static.
  double NoiseNear(double hz, std::uint64_t hop) const;
  // What the key clicks of the signals near `hz` bring into a channel there
  // `widthHz` wide, at a held hop, as the per-sample variance of white
  // noise that would weigh as much. A keyed tone's edge spreads power as
  // 1/f^2 about it: an edge of a tone of amplitude A, seen through a
  // channel B wide and f away, gives a pulse of some A B / (2 pi f) that
  // lasts some 1/B. Needs the two hops after `hop` (they are read when held).
  // The signals `takenOut` (indices into Signals()) were taken out of the
  // band before: what is left of their clicks brings a little.
  double ClicksNear(double hz, std::uint64_t hop, double widthHz, double level,
                    const std::vector<std::size_t>& takenOut = {}) const;

  static constexpr double kHistorySeconds = 10;

 private:
  struct Track {
    double pitch = 0;
    double level = 0;
    std::uint64_t firstSeen = 0;
    std::uint64_t lastClear = 0;  // the last hop its average stood clear of the floor
    std::uint64_t lastKeyed = 0;
    int keyedRun = 0;
    std::deque<float> pitches;  // by hop, from pitchBase
    std::uint64_t pitchBase = 0;
    int signal = -1;  // index into signals_ once found
    std::vector<float> powers;  // its power over the hops last measured
  };

  const std::vector<float>& Held(std::uint64_t hop) const;
  double PowerAt(const std::vector<float>& power, double hz) const;
  double FloorAt(double hz) const;
  double TrackPitchAt(const Track& t, std::uint64_t hop) const;
  void FollowFloor();
  float CrashOf(const std::vector<float>& power);
  void Follow(Track& t, const std::vector<float>& power);
  void Merge();
  void FollowQuiet(float share);
  void Detect();
  void Detect(const std::vector<float>& average, bool quiet);
  bool Measure(Track& t);
  void Judge(Track& t);
  bool EchoOf(const Track& weak, const Track& strong, double floor, std::uint64_t from) const;
  std::uint64_t FirstHeard(const Track& t, double threshold) const;
  double NearestOther(const Track& t) const;

  double binHz_, hopSeconds_;
  std::size_t lo_ = 0, hi_ = 0;  // the band's bins
  std::size_t historyHops_;
  std::deque<std::vector<float>> history_;
  std::deque<float> crashes_;  // by held hop: how far a crash raised the noise (1: none)
  double usualCrash_ = 0;      // what CrashOf sees of noise alone
  std::vector<float> floor_, average_, recent_;
  std::vector<float> quiet_;      // the average over the hops no signal near is keyed
  std::vector<char> shadowed_;
  std::vector<float> quartile_;             // of average_ near each bin
  std::vector<float> least_;                // this part's least of recent_, by bin
  std::deque<std::vector<float>> leasts_;   // the parts before
  std::uint64_t hops_ = 0;
  std::vector<Track> tracks_;
  std::vector<FoundSignal> signals_;
  mutable std::vector<float> scratch_;
};

}  // namespace corvane
