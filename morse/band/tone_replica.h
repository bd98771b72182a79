// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "morse/band/fir_filter.h"

namespace corvane {

// One signal of the band rebuilt as it sounds: its keying, amplitude and
// phase, so that it can be taken out of the band before a weaker neighbour
// is read. A keyed tone's edges spread its power far beside it (as 1/f in
// amplitude), and 60 Hz from a station 17 dB stronger each edge brings as
// much into a narrow channel as a dot of the weak one: no filter can part
// them, but the strong one's own channel shows exactly when its key moved.
//
// The signal is mixed down at its pitch and cut to a narrow channel. Its
// key is down where that channel's envelope stands over half the mark's
// level (the filters are symmetric and never overshoot, so a filtered edge
// passes half way where the edge itself lies); the edges are put back with
// a raised-cosine rise of a few ms, as transmitters shape them. The keying
// through the very same filters, fitted to the channel over a tenth of a
// second either side (amplitude and phase, and how fast the phase turns),
// gives the tone's amplitude and phase under each mark, fades and drift
// included.
class ToneReplica {
 public:
  // `first` is the band sample the first Process call starts at.
  ToneReplica(double bandRate, std::uint64_t first);
  // The next band samples, the pitch they are mixed at and the band's
  // per-sample noise variance near it.
  void Process(const float* x, std::size_t n, double pitchHz, double noiseVariance);
  // End of input: silence pushed through, every sample made known.
  void Finish();
  std::uint64_t First() const { return first_; }
  // The replica is known for band samples before Ready().
  std::uint64_t Ready() const { return replicaBase_ + replica_.size(); }
  // 0 before it started.
  float At(std::uint64_t sample) const {
    return sample >= replicaBase_ && sample < Ready() ? replica_[static_cast<std::size_t>(sample - replicaBase_)] : 0.0f;
  }
  // Band samples before `sample` are no longer asked for.
  void Drop(std::uint64_t sample);

 private:
  struct BandSample {
    std::complex<float> turn;  // the mixer's
    float key;                 // the keying put back, 0..1
  };
  struct Sample {
    std::complex<float> y;  // the channel
    float m;                // the keying through the same filters
  };
  struct Edge {
    double at;  // band sample
    bool down;  // the key goes down
  };
  double TimeOf(std::uint64_t n) const;
  void FindEdges();
  bool Refine(std::uint64_t on, std::uint64_t off, bool longMark, double* up, double* down) const;
  float EdgeAt(std::uint64_t n) const { return edge_[static_cast<std::size_t>(n - edgeBase_)]; }
  void AddEdge(double at, bool down);
  void RenderKeying();
  void Rebuild();
  std::complex<float> GainAt(std::uint64_t n) const;

  double rate_;
  std::uint64_t first_;
  std::vector<float> hann_;
  std::size_t delay_ = 0;            // band samples from an input to the channel sample that stands for it
  std::size_t level_ = 0, fit_ = 0;  // half-widths, in channel samples
  std::vector<double> fitWeights_;
  double noisePerVariance_ = 0;  // the channel's noise power for band noise of unit variance
  std::complex<double> oscillator_{1, 0};
  ComplexDecimator mix_, mixHann_, keyHann_;
  std::uint64_t pushed_ = 0;  // band samples mixed
  std::uint64_t keyed_ = 0;   // band samples whose keying went through the filters
  float noiseVariance_ = 0;   // the band's, per sample

  // Band samples from bandBase_ on, until rebuilt.
  std::deque<BandSample> band_;
  std::uint64_t bandBase_;
  // Channel samples by number n (the n-th stands for band sample TimeOf(n)),
  // from channelBase_ on; their keying is known before keyFilled_.
  std::deque<Sample> channel_;
  std::uint64_t channelBase_ = 0, keyFilled_ = 0;
  // The channel's envelope, which the edges are read from, by number from
  // edgeBase_ on.
  std::deque<float> edge_;
  std::uint64_t edgeBase_ = 0;
  std::uint64_t scanned_ = 0;  // envelope samples looked at for edges
  std::deque<std::uint64_t> peaks_;  // where the envelope may be highest ahead
  std::uint64_t peaksNext_ = 0;
  std::deque<Edge> edges_;     // not yet rendered past
  bool down_ = false, upSent_ = false;
  bool markOpen_ = false;  // a mark's rise is among the edges, its fall not yet
  std::uint64_t markFrom_ = 0;  // where the mark being read crossed the first threshold
  double safe_ = 0;  // band sample before which the keying is known
  double keyState_ = 0;  // before the first edge held
  std::complex<float> gains_[2];
  std::uint64_t gainAt_ = 0;
  bool gained_ = false;
  std::deque<float> replica_;
  std::uint64_t replicaBase_;
};

}  // namespace corvane
