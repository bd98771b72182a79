// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/band/signal_finder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "morse/sound/peak_centre.h"

namespace corvane {

namespace {

// Averages: over a second to find tones, over a few hops to follow them.
constexpr double kAverageSeconds = 1.0, kRecentSeconds = 0.15;
// The floor: the least of the recent average over parts of half a second,
// the last six of them, raised by what noise's least falls short of its
// mean (measured on white noise through these very averages).
constexpr double kPartSeconds = 0.5;
constexpr std::size_t kParts = 6;
constexpr double kLeastBias = 2.0;
// A fast signal leaves its bins quiet too seldom for that: the floor is
// also at most the lower quartile of the average over the bins within
// 200 Hz, which a few signals among them do not move (raised by what the
// quartile of averaged noise falls short of its mean).
constexpr double kQuartileHz = 200, kQuartileBias = 1.1;
constexpr float kLowestShare = 0.6f;
// A tone becomes a candidate when its average stands this far over the
// floor, away from every tone already followed.
constexpr double kCandidate = 3;
constexpr double kSameHz = 25;
// Candidates are judged from this age on, every few hops, over this much
// of the past; a signal's key-down power must stand this far over the floor.
constexpr double kJudgeAfterSeconds = 1.0;
constexpr int kJudgeEvery = 8;
constexpr double kJudgeSeconds = 4;
constexpr double kClearLevel = 8;
// Keyed: on for some but not all of the time, and switched several times.
constexpr double kLeastOn = 0.08, kMostOn = 0.92;
constexpr int kLeastSwitches = 3, kLeastRun = 3;
// An echo of a stronger signal: while that one is quiet (for two hops
// either side) the candidate keeps less than this share of the power it
// has while that one is keyed. Judged once enough quiet hops are seen.
constexpr double kEchoShare = 0.15;
constexpr double kEchoReachHz = 400, kEchoStronger = 2, kFarEchoStronger = 1000;
constexpr int kEchoQuiet = 2, kLeastQuietHops = 12;
// A keyed signal's sidebands reach this far in the averages. A candidate
// found only in the quiet average lies within kQuietNearHz of a signal,
// well inside its reach (at the edge of it, the step from bins left alone
// to bins followed makes a peak of its own), and no more than 30 dB under
// the signals within echo reach (in power): further down, it is their echo
// in a clean sound (its quantization), or too weak to read beside them.
constexpr double kQuietShadowHz = 150, kQuietNearHz = 100, kQuietLeast = 1e-3;
// The mean power of the louder of two noise bins, in floors.
constexpr double kNoiseOfTwo = 1.4;
// A candidate whose average has not stood clear for this long is dropped.
constexpr double kGoneSeconds = 1.5;
// Keyed when its power stands this far over the floor for a few hops;
// ended once unkeyed for this long.
constexpr double kKeyed = 6;
constexpr int kKeyedHops = 3;
constexpr double kEndSeconds = 10;
// Following: the peak within this reach (and never past halfway to a
// neighbour), where it stands clear, pulls the pitch this part of the way.
constexpr double kReachHz = 20;
constexpr double kPull = 0.3, kMostStepHz = 3;
constexpr double kClearPeak = 4;
// Key clicks: the frames are this long (the single-signal decoder's); the
// estimate is taken this many times over, since a pulse a decoder takes for
// a dot costs more than noise it was told of.
constexpr double kFrameSeconds = 0.064, kClickMargin = 1;
// Pulses below this part of the signal's own key-down power are left out:
// the decoder takes them for no mark, and noise that jumps at every
// neighbour's edge would keep it from following the signal through a fade.
constexpr double kClickShare = 0.1;
// What is left of the clicks of a neighbour taken out of the band.
constexpr double kTakenOutShare = 0.1;
// A hop whose bins stand this far over their floor, most of them, lies in
// a crash of static.
constexpr double kCrash = 2, kUsualCrashSeconds = 2;
// The noise a channel is given: from the floor 50 to 400 Hz either side,
// leaving out 40 Hz about each signal; the lower quartile of bins whose
// floor scatters by a fifth lies that far below their mean.
constexpr double kNoiseInnerHz = 50, kNoiseOuterHz = 400, kSignalHz = 40, kNoiseQuartileBias = 1.15;

}  // namespace

SignalFinder::SignalFinder(double binHz, double hopSeconds, double lowestHz, double highestHz)
    : binHz_(binHz),
      hopSeconds_(hopSeconds),
      lo_(static_cast<std::size_t>(std::max(2.0, std::ceil(lowestHz / binHz)))),
      hi_(static_cast<std::size_t>(std::floor(highestHz / binHz))),
      historyHops_(static_cast<std::size_t>(kHistorySeconds / hopSeconds)) {}

const std::vector<float>& SignalFinder::Held(std::uint64_t hop) const {
  return history_[static_cast<std::size_t>(hop - OldestHop())];
}

double SignalFinder::PowerAt(const std::vector<float>& power, double hz) const {
  // The louder of the two bins either side of the pitch.
  const std::size_t k = std::min(static_cast<std::size_t>(std::max(0.0, hz / binHz_)), power.size() - 2);
  return std::max(power[k], power[k + 1]);
}

double SignalFinder::FloorAt(double hz) const {
  const std::size_t k = std::min(static_cast<std::size_t>(std::max(0.0, hz / binHz_ + 0.5)), floor_.size() - 1);
  return floor_[k];
}

double SignalFinder::TrackPitchAt(const Track& t, std::uint64_t hop) const {
  if (t.pitches.empty()) return t.pitch;
  if (hop < t.pitchBase) return t.pitches.front();
  const std::uint64_t i = hop - t.pitchBase;
  return i < t.pitches.size() ? t.pitches[static_cast<std::size_t>(i)] : t.pitches.back();
}

double SignalFinder::PitchAt(std::size_t signal, std::uint64_t hop) const {
  for (const Track& t : tracks_)
    if (t.signal == static_cast<int>(signal)) return TrackPitchAt(t, hop);
  return signals_[signal].pitchHz;
}

double SignalFinder::NoiseNear(double hz, std::uint64_t hop) const {
  // The floor around the tone, where the decoder itself would judge the
  // noise: the floor is too high right under a strong signal and its keying
  // sidebands, so the lower quartile of the bins around, those of signals
  // left out. Raised through a crash of static.
  scratch_.clear();
  const std::size_t from = static_cast<std::size_t>(std::max(1.0, (hz - kNoiseOuterHz) / binHz_));
  const std::size_t to = std::min(floor_.size() - 1, static_cast<std::size_t>((hz + kNoiseOuterHz) / binHz_));
  for (std::size_t k = from; k <= to; ++k) {
    const double f = static_cast<double>(k) * binHz_;
    if (std::abs(f - hz) < kNoiseInnerHz || k < lo_ || k > hi_) continue;
    bool held = false;
    for (const Track& t : tracks_) held = held || std::abs(t.pitch - f) < kSignalHz;
    if (!held) scratch_.push_back(floor_[k]);
  }
  double floor = FloorAt(hz);
  if (scratch_.size() >= 8) {
    auto q = scratch_.begin() + static_cast<std::ptrdiff_t>(scratch_.size() / 4);
    std::nth_element(scratch_.begin(), q, scratch_.end());
    floor = std::min(floor, kNoiseQuartileBias * *q);
  }
  return floor * crashes_[static_cast<std::size_t>(hop - OldestHop())];
}

double SignalFinder::ClicksNear(double hz, std::uint64_t hop, double widthHz, double level,
                                const std::vector<std::size_t>& takenOut) const {
  const std::uint64_t oldest = OldestHop(), newest = hops_ - 1;
  const std::uint64_t before = std::clamp(hop < 2 ? 0 : hop - 2, oldest, newest);
  const std::uint64_t after = std::clamp(hop + 2, oldest, newest);
  // A tone's bin power is A^2 N / 6 for a Hann frame of N samples; the pulse
  // of A' for 1/B, in a channel at rate R, weighs as noise of variance
  // A'^2 R / (4 B) would: together, 1.5 (R / N) B / (2 pi f)^2 of the
  // edge's power step, R / N being one over the frame's length.
  const double perStep = 1.5 / kFrameSeconds * widthHz / (4 * std::numbers::pi * std::numbers::pi);
  double sum = 0;
  for (const Track& t : tracks_) {
    const double f = std::abs(t.pitch - hz);
    if (f < kSameHz || f > kEchoReachHz) continue;
    const bool out =
        t.signal >= 0 && std::find(takenOut.begin(), takenOut.end(), static_cast<std::size_t>(t.signal)) != takenOut.end();
    const double share = out ? kTakenOutShare : 1;
    const double a = std::sqrt(PowerAt(Held(before), TrackPitchAt(t, before)));
    const double b = std::sqrt(PowerAt(Held(after), TrackPitchAt(t, after)));
    // As a tone's bin power, the pulse is (a - b)^2 (B / (2 pi f))^2: one
    // well below the signal's own level makes no mark of its own.
    const double pulse = share * (a - b) * (a - b) * widthHz * widthHz / (4 * std::numbers::pi * std::numbers::pi * f * f);
    if (pulse < kClickShare * level) continue;
    sum += share * kClickMargin * perStep * (a - b) * (a - b) / (f * f);
  }
  return sum;
}

float SignalFinder::CrashOf(const std::vector<float>& power) {
  scratch_.clear();
  for (std::size_t k = lo_; k <= hi_; ++k)
    if (floor_[k] > 0) scratch_.push_back(power[k] / floor_[k]);
  if (scratch_.empty()) return 1;
  // The lower quartile, which the signals (in the upper part) leave alone:
  // for noise, -ln 0.75 of its mean.
  auto q = scratch_.begin() + static_cast<std::ptrdiff_t>(scratch_.size() / 4);
  std::nth_element(scratch_.begin(), q, scratch_.end());
  const double ratio = *q / -std::log(0.75);
  // Against its own usual level, since the floor is no exact mean.
  const double usual = usualCrash_ > 0 ? usualCrash_ : ratio;
  if (ratio > kCrash * usual) return static_cast<float>(ratio / usual);
  usualCrash_ = usual + hopSeconds_ / kUsualCrashSeconds * (ratio - usual);
  return 1.0f;
}

void SignalFinder::FollowFloor() {
  // The recent average of the first hops is still the mean of a few frames,
  // whose least says little.
  const auto warm = static_cast<std::uint64_t>(2 * kRecentSeconds / hopSeconds_);
  if (hops_ < warm) {
    floor_ = average_;
    return;
  }
  const std::size_t part = static_cast<std::size_t>(std::lround(kPartSeconds / hopSeconds_));
  for (std::size_t k = 0; k < least_.size(); ++k) least_[k] = std::min(least_[k], recent_[k]);
  if ((hops_ - warm + 1) % part == 0) {
    leasts_.push_back(least_);
    if (leasts_.size() > kParts) leasts_.pop_front();
    std::fill(least_.begin(), least_.end(), INFINITY);
  }
  // Until a whole part is seen, the mean so far: too high where signals
  // are, never too low.
  if (leasts_.empty()) {
    floor_ = average_;
    return;
  }
  if (hops_ % 4 == 0) {
    const auto reach = static_cast<std::size_t>(kQuartileHz / binHz_);
    for (std::size_t k = 0; k < quartile_.size(); ++k) {
      const std::size_t from = k > reach ? k - reach : 0, to = std::min(average_.size(), k + reach + 1);
      scratch_.assign(average_.begin() + static_cast<std::ptrdiff_t>(from), average_.begin() + static_cast<std::ptrdiff_t>(to));
      auto q = scratch_.begin() + static_cast<std::ptrdiff_t>(scratch_.size() / 4);
      std::nth_element(scratch_.begin(), q, scratch_.end());
      quartile_[k] = static_cast<float>(kQuartileBias * *q);
    }
  }
  for (std::size_t k = 0; k < floor_.size(); ++k) {
    float least = least_[k];
    for (const std::vector<float>& l : leasts_) least = std::min(least, l[k]);
    // Nor far below it: the least of many bins over many seconds is now and
    // then far below the mean, and a floor that low would make noise a tone.
    floor_[k] = std::clamp(static_cast<float>(kLeastBias * least), kLowestShare * quartile_[k], quartile_[k]);
  }
}

void SignalFinder::Take(const std::vector<float>& power) {
  if (power.size() < 4) return;
  if (history_.empty() && hops_ == 0) {
    hi_ = std::min(hi_, power.size() - 3);
    average_.assign(power.begin(), power.end());
    recent_.assign(power.begin(), power.end());
    least_.assign(power.size(), INFINITY);
    floor_.assign(power.size(), 0.0f);
    quartile_.assign(power.size(), INFINITY);
  }
  history_.push_back(power);
  crashes_.push_back(1.0f);
  if (history_.size() > historyHops_) {
    history_.pop_front();
    crashes_.pop_front();
  }
  const float a = static_cast<float>(std::min(1.0, hopSeconds_ / kAverageSeconds));
  const float r = static_cast<float>(hopSeconds_ / kRecentSeconds);
  // Faster at the start, so that the first second is not lost.
  const float start = 1.0f / static_cast<float>(hops_ + 1);
  for (std::size_t k = 0; k < power.size(); ++k) {
    average_[k] += std::max(a, start) * (power[k] - average_[k]);
    recent_[k] += std::max(r, start) * (power[k] - recent_[k]);
  }
  FollowFloor();
  crashes_.back() = CrashOf(power);
  for (Track& t : tracks_) Follow(t, power);
  Merge();
  ++hops_;
  FollowQuiet(a);
  if (hops_ % 4 == 0) Detect();
  if (hops_ % kJudgeEvery == 0) {
    // The strongest first, so that an echo is judged against its source.
    std::vector<Track*> candidates;
    for (Track& t : tracks_)
      if (Measure(t) && t.signal < 0) candidates.push_back(&t);
    std::sort(candidates.begin(), candidates.end(), [](const Track* x, const Track* y) { return x->level > y->level; });
    for (Track* t : candidates) Judge(*t);
    const std::uint64_t now = hops_ - 1;
    const auto gone = static_cast<std::uint64_t>(kGoneSeconds / hopSeconds_);
    const auto ended = static_cast<std::uint64_t>(kEndSeconds / hopSeconds_);
    std::erase_if(tracks_, [&](const Track& t) {
      if (t.signal < 0) return now - t.lastClear > gone;
      if (now - t.lastKeyed <= ended) return false;
      signals_[static_cast<std::size_t>(t.signal)].active = false;
      return true;
    });
  }
}

void SignalFinder::Merge() {
  // Two tracks on one tone: the one found later goes (a candidate before
  // a signal), and a signal that goes ends.
  auto later = [](const Track& a, const Track& b) {
    if ((a.signal < 0) != (b.signal < 0)) return a.signal < 0;
    return a.signal >= 0 ? a.signal > b.signal : a.firstSeen > b.firstSeen;
  };
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    for (std::size_t j = i + 1; j < tracks_.size(); ++j) {
      if (std::abs(tracks_[i].pitch - tracks_[j].pitch) >= kSameHz) continue;
      const std::size_t gone = later(tracks_[i], tracks_[j]) ? i : j;
      if (tracks_[gone].signal >= 0) signals_[static_cast<std::size_t>(tracks_[gone].signal)].active = false;
      tracks_.erase(tracks_.begin() + static_cast<std::ptrdiff_t>(gone));
      Merge();
      return;
    }
  }
}

double SignalFinder::NearestOther(const Track& t) const {
  double nearest = INFINITY;
  for (const Track& o : tracks_)
    if (&o != &t) nearest = std::min(nearest, std::abs(o.pitch - t.pitch));
  return nearest;
}

void SignalFinder::Follow(Track& t, const std::vector<float>& power) {
  const std::uint64_t hop = hops_;
  const double reach = std::min(kReachHz, 0.45 * NearestOther(t));
  const std::size_t lo = static_cast<std::size_t>(std::max(1.0, std::floor((t.pitch - reach) / binHz_)));
  const std::size_t hi = std::min(recent_.size() - 2, static_cast<std::size_t>(std::ceil((t.pitch + reach) / binHz_)));
  if (lo <= hi) {
    std::size_t peak = lo;
    for (std::size_t k = lo; k <= hi; ++k)
      if (recent_[k] > recent_[peak]) peak = k;
    // Only a peak of its own: at the edge of the reach it would be the
    // flank of a neighbour, which must not draw the track onto it.
    const bool own = peak > lo && peak < hi && recent_[peak] > recent_[peak - 1] && recent_[peak] >= recent_[peak + 1];
    if (own && recent_[peak] > kClearPeak * floor_[peak]) {
      const double hz = PeakCentre(recent_, peak) * binHz_;
      t.pitch += std::clamp(kPull * (hz - t.pitch), -kMostStepHz, kMostStepHz);
    }
  }
  if (t.pitches.empty()) t.pitchBase = hop;
  t.pitches.push_back(static_cast<float>(t.pitch));
  while (t.pitches.size() > historyHops_) {
    t.pitches.pop_front();
    ++t.pitchBase;
  }
  const double floor = FloorAt(t.pitch);
  if (average_[std::min(static_cast<std::size_t>(t.pitch / binHz_ + 0.5), average_.size() - 1)] > kCandidate * floor)
    t.lastClear = hop;
  const double p = PowerAt(power, t.pitch);
  const double threshold = std::max(kKeyed * floor, std::sqrt(std::max(t.level, 0.0) * floor));
  t.keyedRun = p > threshold ? t.keyedRun + 1 : 0;
  if (t.keyedRun >= kKeyedHops) t.lastKeyed = hop;
  if (t.signal >= 0) {
    FoundSignal& s = signals_[static_cast<std::size_t>(t.signal)];
    s.pitchHz = t.pitch;
    s.level = t.level;  // as last measured
    s.noise = floor;
    s.lastHop = t.lastKeyed;
  }
}

void SignalFinder::FollowQuiet(float share) {
  // The hop two back, where it lies two hops from every keyed moment of
  // the signals around.
  if (quiet_.empty()) quiet_ = average_;
  if (history_.size() < 2 * kEchoQuiet + 1) return;
  shadowed_.assign(quiet_.size(), 0);
  const std::uint64_t now = hops_ - 1;
  for (const Track& t : tracks_) {
    if (t.signal < 0) continue;
    const double threshold = std::max(kKeyed * FloorAt(t.pitch), std::sqrt(std::max(t.level, 0.0) * FloorAt(t.pitch)));
    bool on = false;
    for (std::uint64_t h = now - 2 * kEchoQuiet; h <= now && !on; ++h) on = PowerAt(Held(h), TrackPitchAt(t, h)) > threshold;
    if (!on) continue;
    const std::size_t from = static_cast<std::size_t>(std::max(0.0, (t.pitch - kQuietShadowHz) / binHz_));
    const std::size_t to = std::min(quiet_.size() - 1, static_cast<std::size_t>((t.pitch + kQuietShadowHz) / binHz_));
    for (std::size_t k = from; k <= to; ++k) shadowed_[k] = 1;
  }
  const std::vector<float>& power = Held(now - kEchoQuiet);
  // Never above the average, which holds the spill as well: a bin rarely
  // quiet keeps no peak a signal has since drifted away from.
  for (std::size_t k = 0; k < quiet_.size(); ++k) {
    if (!shadowed_[k]) quiet_[k] += share * (power[k] - quiet_[k]);
    quiet_[k] = std::min(quiet_[k], average_[k]);
  }
}

void SignalFinder::Detect() {
  Detect(average_, false);
  // A weak signal beside a strong one shows only while the strong one is
  // quiet: its keying sidebands hide it the rest of the time.
  Detect(quiet_, true);
}

void SignalFinder::Detect(const std::vector<float>& average, bool quiet) {
  for (std::size_t k = std::max<std::size_t>(lo_, 2); k <= hi_; ++k) {
    const float v = average[k];
    if (v <= kCandidate * floor_[k] || v < average[k - 1] || v < average[k - 2] || v <= average[k + 1] ||
        v <= average[k + 2])
      continue;
    const double hz = PeakCentre(average, k) * binHz_;
    if (quiet) {
      double strongest = 0;
      bool near = false;
      for (const Track& t : tracks_) {
        if (t.signal < 0) continue;
        if (std::abs(t.pitch - hz) < kEchoReachHz) strongest = std::max(strongest, t.level);
        near = near || std::abs(t.pitch - hz) < kQuietNearHz;
      }
      if (!near || v < kQuietLeast * strongest) continue;
    }
    bool known = false;
    for (const Track& t : tracks_) known = known || std::abs(t.pitch - hz) < kSameHz;
    if (known) continue;
    Track t;
    t.pitch = hz;
    t.firstSeen = t.lastClear = t.lastKeyed = hops_ - 1;
    tracks_.push_back(std::move(t));
  }
}

bool SignalFinder::EchoOf(const Track& weak, const Track& strong, double floor, std::uint64_t from) const {
  // Clicks and sidebands lie near their source, harmonics at its multiples,
  // and either is well below it.
  const double near = std::abs(weak.pitch - strong.pitch);
  bool harmonic = false;
  for (int m = 2; m <= 3; ++m) harmonic = harmonic || std::abs(weak.pitch - m * strong.pitch) < kSameHz;
  // A far weaker one may lie anywhere: a distorted or overdriven sender's
  // spurs, or a clean sound's quantization, keyed with it.
  const bool far = near > kEchoReachHz && !harmonic && strong.level < kFarEchoStronger * weak.level;
  if (far || strong.level < kEchoStronger * weak.level) return false;
  const double strongFloor = FloorAt(strong.pitch);
  const double threshold = std::max(kKeyed * strongFloor, std::sqrt(strong.level * strongFloor));
  std::vector<char> on;
  for (std::uint64_t h = from; h < hops_; ++h) on.push_back(PowerAt(Held(h), TrackPitchAt(strong, h)) > threshold);
  double quiet = 0, keyed = 0;
  int quietHops = 0, keyedHops = 0;
  for (std::size_t i = kEchoQuiet; i + kEchoQuiet < on.size(); ++i) {
    const double p = PowerAt(Held(from + i), TrackPitchAt(weak, from + i));
    if (on[i]) {
      keyed += p;
      ++keyedHops;
      continue;
    }
    bool still = true;
    for (std::size_t j = i - kEchoQuiet; j <= i + kEchoQuiet; ++j) still = still && !on[j];
    if (still) {
      quiet += p;
      ++quietHops;
    }
  }
  // Keyed but hardly ever quiet: cannot tell yet. Silent all along: no source.
  if (keyedHops < kLeastQuietHops) return false;
  if (quietHops < kLeastQuietHops) return true;
  const double base = kNoiseOfTwo * floor;
  return quiet / quietHops - base < kEchoShare * (keyed / keyedHops - base);
}

std::uint64_t SignalFinder::FirstHeard(const Track& t, double threshold) const {
  // Back from where it was found, while its keying has not paused for long.
  const auto pause = static_cast<std::uint64_t>(3 / hopSeconds_);
  std::uint64_t first = t.firstSeen;
  for (std::uint64_t h = t.firstSeen; h-- > OldestHop();) {
    if (first - h > pause) break;
    if (PowerAt(Held(h), TrackPitchAt(t, h)) > threshold) first = h;
  }
  return first;
}

bool SignalFinder::Measure(Track& t) {
  const std::uint64_t now = hops_;
  if (static_cast<double>(now - t.firstSeen) * hopSeconds_ < kJudgeAfterSeconds) return false;
  // Its own life: from a little before it was found.
  const auto window = static_cast<std::uint64_t>(kJudgeSeconds / hopSeconds_);
  const std::uint64_t own = std::max({OldestHop(), now > window ? now - window : 0, t.firstSeen > 30 ? t.firstSeen - 30 : 0});
  t.powers.clear();
  for (std::uint64_t h = own; h < now; ++h) t.powers.push_back(static_cast<float>(PowerAt(Held(h), TrackPitchAt(t, h))));
  if (t.powers.size() < 16) return false;
  scratch_.assign(t.powers.begin(), t.powers.end());
  auto top = scratch_.begin() + static_cast<std::ptrdiff_t>(scratch_.size() * 9 / 10);
  std::nth_element(scratch_.begin(), top, scratch_.end());
  t.level = *top;
  return true;
}

void SignalFinder::Judge(Track& t) {
  const double floor = FloorAt(t.pitch);
  if (t.level < kClearLevel * floor) return;
  const double threshold = std::max(kCandidate * floor, std::sqrt(t.level * floor));
  // Marks last some hops (a dot and a frame); noise over the threshold
  // mostly one or two.
  int on = 0, switches = 0, run = 0;
  std::vector<int> runs;
  for (float p : t.powers) {
    if (p > threshold) {
      ++on;
      switches += run == 0;
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  if (runs.empty()) return;
  std::nth_element(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2), runs.end());
  if (runs[runs.size() / 2] < kLeastRun) return;
  const double share = static_cast<double>(on) / static_cast<double>(t.powers.size());
  if (share < kLeastOn || share > kMostOn || switches < kLeastSwitches) return;
  const std::uint64_t from = hops_ - t.powers.size();
  for (const Track& s : tracks_) {
    if (&s == &t || s.level <= t.level) continue;
    if (EchoOf(t, s, floor, from)) return;
  }
  FoundSignal found;
  found.pitchHz = t.pitch;
  found.level = t.level;
  found.noise = floor;
  found.firstHop = FirstHeard(t, threshold);
  found.lastHop = t.lastKeyed;
  t.signal = static_cast<int>(signals_.size());
  signals_.push_back(found);
}

void SignalFinder::Finish() {
  for (const Track& t : tracks_)
    if (t.signal >= 0) signals_[static_cast<std::size_t>(t.signal)].active = false;
  std::erase_if(tracks_, [](const Track& t) { return t.signal >= 0; });
}

}  // namespace corvane
