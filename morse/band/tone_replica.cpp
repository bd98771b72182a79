// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/band/tone_replica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

namespace {

constexpr int kFactor = 16;
// The channel: the band mixed down, brought to a sixteenth of its rate and
// put through a Hann window this long, whose step response never
// overshoots (a filtered edge passes half way exactly where the edge lies,
// for marks and spaces down to half the window) and whose sidelobes leave
// out a neighbour 60 Hz off. A mark is found where its envelope passes a
// quarter of its highest within kLevelSeconds (a fade moves it less than
// that meanwhile); its edges are where it passes half of the mark's own
// level. A channel whose level stands less than kLeastLevel over its noise
// (in power) is taken as unkeyed. A mark still going after kLongSeconds
// has its rise settled.
constexpr double kHannSeconds = 0.04;
constexpr double kLevelSeconds = 0.25, kLeastLevel = 20, kLongSeconds = 0.2;
// What the first low-pass keeps, and where it stops.
constexpr double kKeepHz = 60;
// Marks and spaces shorter than this are noise, not keying.
constexpr double kShortestSeconds = 0.004;
// The rise and fall put back at each edge.
constexpr double kEdgeSeconds = 0.005;
// Amplitude and phase are fitted over this either side of a sample, every
// few channel samples.
constexpr double kFitSeconds = 0.1;
constexpr std::uint64_t kFitEvery = 4;

std::vector<float> GentleTaps(double rate) {
  const double stop = rate / kFactor - kKeepHz;
  return LowPassTaps((kKeepHz + stop) / 2 / rate, LengthForTransition(stop - kKeepHz, rate));
}

std::vector<float> HannTaps(double rate) {
  const std::size_t taps = static_cast<std::size_t>(std::lround(kHannSeconds * rate)) | 1;
  std::vector<float> hann;
  double sum = 0;
  for (std::size_t k = 0; k < taps; ++k) {
    const double phase = static_cast<double>(k + 1) / static_cast<double>(taps + 1);
    hann.push_back(static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase)));
    sum += hann.back();
  }
  for (float& t : hann) t = static_cast<float>(t / sum);
  return hann;
}

// 0 before an edge, 1 after it, rising as a raised cosine over its width
// (x in edge widths from its middle).
double Rise(double x) {
  if (x >= 0.5) return 1;
  if (x <= -0.5) return 0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * (x + 0.5));
}

}  // namespace

ToneReplica::ToneReplica(double bandRate, std::uint64_t first)
    : rate_(bandRate),
      first_(first),
      hann_(HannTaps(bandRate / kFactor)),
      mix_(GentleTaps(bandRate), kFactor),
      mixHann_(hann_, 1),
      keyHann_(hann_, 1),
      bandBase_(first),
      replicaBase_(first) {
  delay_ = static_cast<std::size_t>(std::lround(mix_.DelayInputs() + kFactor * mixHann_.DelayInputs()));
  level_ = static_cast<std::size_t>(kLevelSeconds * bandRate / kFactor);
  fit_ = static_cast<std::size_t>(kFitSeconds * bandRate / kFactor);
  for (std::size_t k = 0; k <= 2 * fit_; ++k) {
    const double tau = static_cast<double>(k) - static_cast<double>(fit_);
    fitWeights_.push_back(0.5 + 0.5 * std::cos(std::numbers::pi * tau / static_cast<double>(fit_ + 1)));
  }
  // Band noise of unit variance, mixed down, through the window.
  for (float t : hann_) noisePerVariance_ += static_cast<double>(t) * t;
}

double ToneReplica::TimeOf(std::uint64_t n) const {
  return static_cast<double>(first_) + static_cast<double>(kFactor * n + kFactor - 1) - static_cast<double>(delay_);
}

void ToneReplica::Process(const float* x, std::size_t n, double pitchHz, double noiseVariance) {
  noiseVariance_ = static_cast<float>(std::max(0.0, noiseVariance));
  const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * pitchHz / rate_);
  for (std::size_t i = 0; i < n; ++i) {
    oscillator_ *= turn;
    band_.push_back({std::complex<float>(oscillator_), 0.0f});
    std::complex<float> out;
    if (mix_.Push(std::complex<float>(static_cast<double>(x[i]) * oscillator_), &out)) {
      std::complex<float> y;
      mixHann_.Push(out, &y);
      channel_.push_back({y, 0.0f});
      edge_.push_back(std::abs(y));
    }
  }
  pushed_ += n;
  oscillator_ /= std::abs(oscillator_);
  FindEdges();
  RenderKeying();
  Rebuild();
}

void ToneReplica::Finish() {
  // Enough silence for the last band sample to come out of every stage.
  const std::size_t tail = 2 * delay_ + kFactor * (level_ + fit_ + 2 * kFitEvery + 2 * hann_.size() + 4);
  const std::vector<float> silence(tail, 0.0f);
  Process(silence.data(), silence.size(), 0, 0);
}

bool ToneReplica::Refine(std::uint64_t on, std::uint64_t off, bool longMark, double* up, double* down) const {
  // Each edge is where the envelope passes half of the mark's level beside
  // it (its peak within a window and a half of that edge, which a fade has
  // hardly moved), or for a mark shorter than the window, its peak over
  // the share of the window it fills. Thrice, as the share depends on the
  // edges.
  const double window = static_cast<double>((hann_.size() + 1) * kFactor);
  const auto reach = static_cast<std::uint64_t>(1.5 * static_cast<double>(hann_.size() + 1));
  float peakUp = 0, peakDown = 0;
  for (std::uint64_t k = on; k <= off; ++k) {
    if (k <= on + reach) peakUp = std::max(peakUp, EdgeAt(k));
    if (k + reach >= off) peakDown = std::max(peakDown, EdgeAt(k));
  }
  double share = 1;
  for (int pass = 0; pass < 3; ++pass) {
    const float half = static_cast<float>(peakUp / share / 2);
    std::uint64_t k = on;
    while (k <= off && EdgeAt(k) < half) ++k;
    if (k > off || k == edgeBase_) return false;
    const float a = EdgeAt(k - 1), b = EdgeAt(k);
    *up = TimeOf(k - 1) + kFactor * (half - a) / std::max(b - a, 1e-12f);
    if (longMark) return true;
    const float low = static_cast<float>(peakDown / share / 2);
    std::uint64_t j = off;
    while (j > k && EdgeAt(j) < low) --j;
    const float c = EdgeAt(j), d = EdgeAt(j + 1);
    *down = TimeOf(j) + kFactor * (c - low) / std::max(c - d, 1e-12f);
    const double length = std::clamp((*down - *up) / window, 0.0, 1.0);
    share = length + std::sin(std::numbers::pi * length) / std::numbers::pi;
    if (share < 0.5) return false;
  }
  return true;
}

void ToneReplica::AddEdge(double at, bool down) {
  // A space this short is noise on an edge: the marks either side are one.
  if (down && !edges_.empty() && !edges_.back().down && at - edges_.back().at < kShortestSeconds * rate_) {
    edges_.pop_back();
    markOpen_ = true;
    return;
  }
  edges_.push_back({at, down});
  markOpen_ = down;
}

void ToneReplica::FindEdges() {
  const std::uint64_t available = edgeBase_ + edge_.size();
  const float gate = static_cast<float>(kLeastLevel * noiseVariance_ * noisePerVariance_);
  const auto longest = static_cast<std::uint64_t>(kLongSeconds * rate_ / kFactor);
  for (; scanned_ + level_ < available; ++scanned_) {
    if (scanned_ == edgeBase_) continue;
    // The highest within level_ either side, as a falling run of the
    // candidates.
    for (; peaksNext_ <= scanned_ + level_; ++peaksNext_) {
      while (!peaks_.empty() && EdgeAt(peaks_.back()) <= EdgeAt(peaksNext_)) peaks_.pop_back();
      peaks_.push_back(peaksNext_);
    }
    while (peaks_.front() + level_ < scanned_) peaks_.pop_front();
    const float level = EdgeAt(peaks_.front());
    const float e = EdgeAt(scanned_);
    const float threshold = level * level < gate ? INFINITY : level / 4;
    if (!down_) {
      if (e >= threshold) {
        down_ = true;
        upSent_ = false;
        markFrom_ = scanned_;
      }
      continue;
    }
    double up = 0, down = 0;
    if (!upSent_ && scanned_ - markFrom_ > longest) {
      // A long mark: its rise is settled now, from its level so far.
      if (Refine(markFrom_, scanned_, true, &up, &down)) AddEdge(up, true);
      upSent_ = true;
    }
    if (e >= threshold) continue;
    down_ = false;
    if (Refine(markFrom_, scanned_, false, &up, &down)) {
      if (!upSent_) AddEdge(up, true);
      if (markOpen_) AddEdge(down, false);
    } else if (markOpen_) {
      AddEdge(TimeOf(scanned_), false);
    }
  }
  // The keying is known up to where a mark still being read may start, or
  // the envelope's window before the scan, where one may end.
  double safe = TimeOf(scanned_ > 0 ? scanned_ - 1 : 0) - kHannSeconds * rate_;
  if (down_ && !upSent_) safe = std::min(safe, TimeOf(markFrom_ > 0 ? markFrom_ - 1 : 0));
  safe_ = std::max(safe_, safe);
}

void ToneReplica::RenderKeying() {
  const double half = kEdgeSeconds * rate_ / 2;
  const double known = safe_ - half;
  // The channel's j-th sample before the window stands for band sample
  // kFactor j - lead; the keying there goes through the same window (the
  // first low-pass passes the keying's edges as they are).
  const std::int64_t lead = std::lround(mix_.DelayInputs()) - (kFactor - 1);
  auto push = [&](float key) {
    std::complex<float> m;
    keyHann_.Push({key, 0}, &m);
    channel_[static_cast<std::size_t>(keyFilled_ - channelBase_)].m = m.real();
    ++keyFilled_;
  };
  // Those before the first band sample.
  while (static_cast<std::int64_t>(kFactor * keyFilled_) < lead && keyFilled_ < channelBase_ + channel_.size()) push(0);
  const std::uint64_t end =
      std::min(bandBase_ + band_.size(), static_cast<std::uint64_t>(std::max(0.0, std::ceil(known))));
  for (; first_ + keyed_ < end; ++keyed_) {
    const double b = static_cast<double>(first_ + keyed_);
    while (!edges_.empty() && edges_.front().at + half < b) {
      keyState_ = edges_.front().down ? 1 : 0;
      edges_.pop_front();
    }
    double k = keyState_;
    for (const Edge& e : edges_) {
      if (e.at - half > b) break;
      k += (e.down ? 1 : -1) * Rise((b - e.at) / (2 * half));
    }
    const auto key = static_cast<float>(std::clamp(k, 0.0, 1.0));
    band_[static_cast<std::size_t>(first_ + keyed_ - bandBase_)].key = key;
    const std::int64_t at = static_cast<std::int64_t>(keyed_) + lead;
    if (at >= 0 && at % kFactor == 0) push(key);
  }
}

std::complex<float> ToneReplica::GainAt(std::uint64_t n) const {
  // Least squares over the window: the channel against the filtered keying
  // times a + b t, weighted by a Hann window, so that a phase that turns
  // (a pitch a little off) is followed too.
  const std::uint64_t from = std::max<std::uint64_t>(channelBase_, n > fit_ ? n - fit_ : 0);
  const std::uint64_t to = std::min<std::uint64_t>(keyFilled_, n + fit_ + 1);
  double s0 = 0, s1 = 0, s2 = 0;
  std::complex<double> y0 = 0, y1 = 0;
  for (std::uint64_t k = from; k < to; ++k) {
    const Sample& s = channel_[static_cast<std::size_t>(k - channelBase_)];
    const double tau = static_cast<double>(k) - static_cast<double>(n);
    const double w = fitWeights_[static_cast<std::size_t>(tau + static_cast<double>(fit_))];
    const double wm = w * s.m;
    s0 += wm * s.m;
    s1 += wm * s.m * tau;
    s2 += wm * s.m * tau * tau;
    y0 += wm * std::complex<double>(s.y);
    y1 += wm * tau * std::complex<double>(s.y);
  }
  if (s0 < 1e-6) return 0;
  const double det = s0 * s2 - s1 * s1;
  if (det > 1e-3 * s0 * s2) return std::complex<float>((y0 * s2 - y1 * s1) / det);
  return std::complex<float>(y0 / s0);
}

void ToneReplica::Rebuild() {
  // Band sample b lies between the fitted channel samples n0 and
  // n0 + kFitEvery, whose fits need the filtered keying up to fit_ past
  // them; under no mark there is nothing to fit.
  while (replicaBase_ + replica_.size() < first_ + keyed_) {
    const std::uint64_t b = replicaBase_ + replica_.size();
    const double pos =
        (static_cast<double>(b) - static_cast<double>(first_) - (kFactor - 1) + static_cast<double>(delay_)) / kFactor;
    const auto n0 = static_cast<std::uint64_t>(std::max(0.0, std::floor(pos / kFitEvery))) * kFitEvery;
    if (n0 + kFitEvery + fit_ >= keyFilled_) break;
    const BandSample& s = band_.front();
    float value = 0;
    if (s.key > 0) {
      if (!gained_ || gainAt_ != n0) {
        gains_[0] = gained_ && gainAt_ + kFitEvery == n0 ? gains_[1] : GainAt(n0);
        gains_[1] = GainAt(n0 + kFitEvery);
        gainAt_ = n0;
        gained_ = true;
      }
      const float f = static_cast<float>(std::clamp((pos - static_cast<double>(n0)) / kFitEvery, 0.0, 1.0));
      const std::complex<float> g = gains_[0] + f * (gains_[1] - gains_[0]);
      value = 2 * s.key * (g * std::conj(s.turn)).real();
    }
    replica_.push_back(value);
    band_.pop_front();
    ++bandBase_;
  }
  // Channel samples no scan or fit still needs.
  const double pos = (static_cast<double>(replicaBase_ + replica_.size()) - static_cast<double>(first_) -
                      (kFactor - 1) + static_cast<double>(delay_)) / kFactor;
  const auto needed = static_cast<std::uint64_t>(std::max(0.0, pos - static_cast<double>(fit_ + 2 * kFitEvery)));
  while (channelBase_ < needed && channelBase_ < keyFilled_ && !channel_.empty()) {
    channel_.pop_front();
    ++channelBase_;
  }
  std::uint64_t keepEdge = scanned_ > level_ + 1 ? scanned_ - level_ - 1 : 0;
  if (down_) keepEdge = std::min(keepEdge, markFrom_ > 0 ? markFrom_ - 1 : 0);
  while (edgeBase_ < keepEdge && !edge_.empty()) {
    edge_.pop_front();
    ++edgeBase_;
  }
}

void ToneReplica::Drop(std::uint64_t sample) {
  while (replicaBase_ < sample && !replica_.empty()) {
    replica_.pop_front();
    ++replicaBase_;
  }
}

}  // namespace corvane
