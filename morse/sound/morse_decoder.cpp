// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/morse_decoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "morse/codec/decode_morse.h"

namespace corvane {

namespace {

constexpr double kStepSeconds = 0.002;
constexpr double kSpectrumSeconds = 0.064, kHopSeconds = 0.016;
constexpr double kHighestHz = PitchFinder::kHighestHz + 400;
// The speed is judged once this much sound after the pitch holds enough
// marks, or at the latest after kMostFirst.
constexpr double kFirstSeconds = 3;
constexpr double kMostFirst = 15;
constexpr int kEnoughMarks = 12;
constexpr double kClearContrast = 3.0;
// Trial passes (Try) run every kTryEvery from kTryFirst of steps until
// the speed is judged or kTryLast, each on an estimate from fewer marks
// than the judgement's and clearer (a weak signal waits for the judgement);
// a sign they agree on is given once this many dots of sound follow it.
constexpr double kTryFirst = 1, kTryEvery = 0.25, kTryLast = 4;
constexpr int kTryMarks = 6;
constexpr double kTryContrast = 4.5;
constexpr double kTriedDots = 8;
constexpr double kSureCharGap = 5, kSureWordGap = 1.8;
constexpr double kQuietBefore = 7;  // dots of sound before the first sign given
constexpr int kFramesBeforeLock = 8;  // of PitchFinder's, some 2 s
// Samples kept while no tone is found (the oldest go first).
constexpr double kMostWaiting = 30;
// The envelope's window, as a part of the dot: longer sees less noise,
// shorter keeps the gaps within a pattern clear; at most this part of those
// gaps.
constexpr double kWindowDots = 0.5;
constexpr double kGapShare = 0.9;
// The speed's lead (FollowSpeed) reads a shorter window: weighting leaves
// gaps shorter than the envelope's.
constexpr double kSlicerDots = 0.25;
// The marks' level follows fading this fast; down through a fade more
// slowly, from steps only a little above the noise.
constexpr double kLevelSeconds = 0.15;
// ...and down at full speed only where the marks stand this far above the
// noise (power, within the window), at most this many times slower below.
constexpr double kSteadySnr = 50, kSlowest = 0.25;
// Keying is taken to go on this many dots after the last mark (more than a
// word space).
constexpr double kKeyingDots = 10;
// The squelch opens when the marks' level stands this far above the noise
// (power, within the window) and closes below the second.
constexpr double kOpen = 4, kClose = 3.5;
constexpr double kSquelchSeconds = 1;
// A weaker signal opens it on evidence summed over seconds: the power at the
// pitch above the noise's (crashes left out), over kExcessSeconds, beside
// the marks' level over kWeakOpen. It stays open while the same excess over
// kExcessRecent holds: the slow sum alone would read on through the first
// seconds of a pause.
constexpr double kWeakOpen = 1.6, kWeakClose = 1.4;
constexpr double kExcessOpen = 0.4, kExcessClose = 0.3;
constexpr double kExcessSeconds = 5, kExcessRecent = 1.5;
// A step whose noise stands this far above the noise of the last seconds
// lies in a crash of static.
constexpr double kCrash = 2, kNoiseSeconds = 2;
// When the sender changes speed, the envelope's own marks lead the way:
// their dot, once this far from the one followed, and only while they stand
// this far above the noise.
constexpr double kSpeedJump = 0.4;
constexpr double kClearSnr = 40;
constexpr std::size_t kLeadMarks = 6;
// A mark this many dashes long cannot be one at the speed followed.
constexpr double kOverlong = 2;
constexpr double kSlowerGaps = 1.5;  // dots
// No step's evidence counts as if the noise were weaker than this against
// the marks: real sound is never as clean as its noise alone says.
constexpr double kMostSnr = 100;
// Where marks keep their phase from one to the next (a transmitter's
// oscillator runs on between them), each step is weighed against the phase
// the steps within kReferenceDots either side foretell: some 3 dB better
// than the envelope alone. That is judged from how well a mark's phase
// follows from its neighbours' beyond kInnerDots (their correlation, with
// what the noise adds to each one's power taken out, so that weak marks
// that keep their phase show it as well as strong ones; followed over some
// 500 marked windows): above kPhaseKept it is used, below kPhaseLost
// no more (drift faster than the carrier is followed, chirp, keying that
// starts each mark afresh).
constexpr double kReferenceDots = 4, kInnerDots = 2.5;
constexpr double kCoherenceFollow = 0.002;
constexpr double kPhaseKept = 0.65, kPhaseLost = 0.5;
// While closed, each frame counts this much for silence.
constexpr double kClosedEvidence = 2;
constexpr double kFramesADot = 10;
constexpr double kFollow = 0.2;  // how fast the dot and the gaps follow the decided signs
// The weighting is learnt fast from the first seconds, then slowly: a
// sender keeps it, and signs misread for a while must not teach it.
constexpr double kWeightFollow = 0.1, kWeightKept = 0.03;
constexpr double kLevelFollow = 0.05;
constexpr double kSpreadFollow = 0.02;
constexpr double kShortestDot = 0.02, kLongestDot = 0.24;  // 60 and 5 WPM

// log I0(x), after Abramowitz and Stegun 9.8.1 and 9.8.2.
double LogI0(double x) {
  if (x < 3.75) {
    const double t = (x / 3.75) * (x / 3.75);
    return std::log(1 + t * (3.5156229 + t * (3.0899424 + t * (1.2067492 + t * (0.2659732 + t * (0.0360768 + t * 0.0045813))))));
  }
  const double t = 3.75 / x;
  return x - 0.5 * std::log(x) +
         std::log(0.39894228 + t * (0.01328592 + t * (0.00225319 + t * (-0.00157565 + t * (0.00916281 + t * (-0.02057706 + t * (0.02635537 + t * (-0.01647633 + t * 0.00392377))))))));
}

}  // namespace

MorseDecoder::MorseDecoder(int sampleRate, std::optional<MorseAlphabet> alphabet)
    : input_(sampleRate),
      alphabet_(alphabet),
      decimator_(std::max(1, sampleRate)),
      rate_(decimator_.OutputRate()),
      spectra_(rate_, kSpectrumSeconds, kHopSeconds, kHighestHz),
      finder_(rate_),
      tracker_(spectra_.BinHz(), static_cast<double>(spectra_.HopSamples()) / rate_) {
  stepLength_ = std::max(1, static_cast<int>(std::lround(rate_ * kStepSeconds)));
  stepSeconds_ = stepLength_ / rate_;
  carrier_ = CarrierFollower(stepSeconds_);
}

void MorseDecoder::Feed(const float* samples, std::size_t n) {
  scratch_.clear();
  decimator_.Process(input_.Clean(samples, n), n, scratch_);
  TakeDecimated(scratch_.data(), scratch_.size());
}

void MorseDecoder::TakeDecimated(const float* x, std::size_t n) {
  samples_.insert(samples_.end(), x, x + n);
  samplesSeen_ += n;
  if (!locked_) finder_.Feed(x, n);
  spectra_.Feed(x, n, newSpectra_);
  TakeSpectra();
  if (!locked_) {
    // A few seconds of spectra first, so that the strongest station is
    // found rather than whichever keyed first (the sound waits meanwhile).
    if (finder_.Frames() != finderFrames_ && finder_.Frames() >= kFramesBeforeLock) {
      finderFrames_ = finder_.Frames();
      const double pitch = finder_.Pitch();
      if (pitch > 0) {
        Lock(pitch);
        return;
      }
    }
    // Nothing found yet: the oldest sound goes, and its spectra with it.
    const std::size_t most = static_cast<std::size_t>(kMostWaiting * rate_);
    if (samples_.size() > 2 * most) {
      const std::size_t drop = samples_.size() - most;
      samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(drop));
      sampleBase_ += drop;
      const std::size_t hop = spectra_.HopSamples();
      const std::uint64_t keepFrom = sampleBase_ / hop > 1 ? sampleBase_ / hop - 1 : 0;
      while (hopBase_ < keepFrom && !waitingSpectra_.empty()) {
        waitingSpectra_.pop_front();
        ++hopBase_;
      }
    }
    return;
  }
  Mix(false);
}

void MorseDecoder::TakeSpectra() {
  for (std::vector<float>& s : newSpectra_) {
    ++spectraSeen_;
    if (locked_) {
      const PitchTracker::Hop hop = tracker_.Take(s);
      hops_.push_back({held_ > 0 ? static_cast<float>(held_) : hop.pitch, hop.noise});
    } else {
      waitingSpectra_.push_back(std::move(s));
    }
  }
  newSpectra_.clear();
}

void MorseDecoder::HoldPitch(double hz) {
  held_ = hz;
  if (!locked_) Lock(hz);
}

void MorseDecoder::Lock(double pitch) {
  locked_ = true;
  pitch_ = pitch;
  tracker_.Start(pitch);
  // The spectra that waited are followed from the pitch found over them all.
  for (const std::vector<float>& s : waitingSpectra_) {
    const PitchTracker::Hop hop = tracker_.Take(s);
    hops_.push_back({hop.pitch, hop.noise});
  }
  waitingSpectra_.clear();
  nextEstimate_ = static_cast<std::size_t>(kFirstSeconds / stepSeconds_);
  nextTry_ = static_cast<std::size_t>(kTryFirst / stepSeconds_);
  Mix(false);
}

void MorseDecoder::Mix(bool all) {
  // Sample i lies nearest the centre of hop (i - window/2 + hop/2) / hop.
  const std::uint64_t hop = spectra_.HopSamples(), half = spectra_.WindowSamples() / 2;
  auto hopFor = [&](std::uint64_t i) -> std::uint64_t { return i + hop / 2 >= half ? (i + hop / 2 - half) / hop : 0; };
  std::size_t used = 0;
  const std::uint64_t hopsKnown = hopBase_ + hops_.size();
  if (hops_.empty()) return;
  std::uint64_t current = ~std::uint64_t{0};
  std::complex<double> turn{1, 0};
  double noise = 0;
  for (; used < samples_.size(); ++used) {
    const std::uint64_t i = sampleBase_ + used;
    std::uint64_t h = hopFor(i);
    if (h >= hopsKnown) {
      if (!all) break;
      h = hopsKnown - 1;
    }
    if (h != current) {
      current = h;
      const HopInfo& info = hops_[static_cast<std::size_t>(std::max(h, hopBase_) - hopBase_)];
      pitch_ = info.pitch;
      turn = std::polar(1.0, -2 * std::numbers::pi * info.pitch / rate_);
      noise = info.noise;
    }
    oscillator_ *= turn;
    sum_ += static_cast<double>(samples_[used]) * oscillator_;
    noiseSum_ += noise;
    if (++summed_ == stepLength_) {
      oscillator_ /= std::abs(oscillator_);  // keep rounding from growing it
      Step(std::complex<float>(sum_ / static_cast<double>(stepLength_)), noiseSum_ / stepLength_);
      sum_ = 0;
      noiseSum_ = 0;
      summed_ = 0;
    }
  }
  samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(used));
  sampleBase_ += used;
  // Hops no sample left needs.
  const std::uint64_t needed = hopFor(sampleBase_);
  while (hopBase_ + 1 < needed && hops_.size() > 1) {
    hops_.pop_front();
    ++hopBase_;
  }
}

void MorseDecoder::Step(std::complex<float> sum, double noise) {
  if (timed_) {
    Stream(sum, noise, pitch_);
    return;
  }
  firstSteps_.push_back(sum);
  firstNoise_.push_back(static_cast<float>(noise));
  firstPitch_.push_back(static_cast<float>(pitch_));
  if (trying_ && firstSteps_.size() >= nextTry_) {
    Try();
    // Once text flows, half as often keeps each sign within a second of its end.
    nextTry_ = firstSteps_.size() + static_cast<std::size_t>((triedGiven_ > 0 ? 2 : 1) * kTryEvery / stepSeconds_);
  }
  if (firstSteps_.size() < nextEstimate_) return;
  const TimingEstimate e = EstimateTiming(firstSteps_, stepSeconds_);
  // A weak signal gets more time: the estimate improves with every mark.
  const bool clear = e.ok && e.marks >= kEnoughMarks && e.markLevel > kClearContrast * e.spaceLevel;
  if (clear || firstSteps_.size() * stepSeconds_ >= kMostFirst) {
    StartStreaming(e);
  } else {
    nextEstimate_ += static_cast<std::size_t>(1.0 / stepSeconds_);
  }
}

void MorseDecoder::Try() {
  if (static_cast<double>(firstSteps_.size()) * stepSeconds_ > kTryLast) {
    trying_ = false;
    return;
  }
  const TimingEstimate e = EstimateTiming(firstSteps_, stepSeconds_);
  if (!e.ok || e.marks < kTryMarks || e.markLevel <= kTryContrast * e.spaceLevel) {
    lastTried_.clear();
    return;
  }
  std::vector<Tried> signs;
  MorseDecoder trial(*this);
  trial.tried_ = &signs;
  trial.StartStreaming(e);
  trial.TakeSigns(true);
  const double dot = trial.dot_ / stepSeconds_;
  auto same = [&](const Tried& a, const Tried& b) {
    return a.pattern == b.pattern && a.wordBefore == b.wordBefore &&
           std::abs(static_cast<double>(a.end) - static_cast<double>(b.end)) <= 0.5 * dot;
  };
  std::size_t agreed = 0;
  while (agreed < signs.size() && agreed < lastTried_.size() && same(signs[agreed], lastTried_[agreed])) ++agreed;
  if (agreed < triedGiven_) {
    // It takes back what was given: the rest waits for the speed judged.
    trying_ = false;
    return;
  }
  const std::size_t settled = static_cast<std::size_t>(std::lround(kTriedDots * dot));
  // So few gaps cannot tell a word space from spacing stretched as
  // Farnsworth's: only a gap as short as even spacing has within a word, or
  // a word space well beyond the gaps within words, is sure.
  auto gapBefore = [&](std::size_t k) {
    return (static_cast<double>(signs[k].start) - static_cast<double>(signs[k - 1].end)) / dot;
  };
  double longestCharGap = 0;  // in dots
  for (std::size_t k = 1; k < triedGiven_; ++k)
    if (!signs[k].wordBefore) longestCharGap = std::max(longestCharGap, gapBefore(k));
  for (; triedGiven_ < agreed && signs[triedGiven_].end + settled <= trial.weighed_; ++triedGiven_) {
    const Tried& sign = signs[triedGiven_];
    // A pattern that is no sign says the pass is unsure there.
    if (!KeyingTrellis::IsSign(sign.pattern)) break;
    // Sound that begins in the middle of the keying may have cut the first
    // sign short: it waits for the judgement, and no more trials are needed.
    if (triedGiven_ == 0 && static_cast<double>(sign.start) < kQuietBefore * dot) {
      trying_ = false;
      break;
    }
    if (triedGiven_ > 0) {
      const double gap = gapBefore(triedGiven_);
      if (!sign.wordBefore && gap > kSureCharGap) break;
      if (sign.wordBefore && (longestCharGap == 0 || gap < kSureWordGap * longestCharGap)) break;
      if (!sign.wordBefore) longestCharGap = std::max(longestCharGap, gap);
    }
    Emit(sign.pattern, sign.wordBefore);
    givenUntil_ = sign.end;
  }
  lastTried_ = std::move(signs);
}

void MorseDecoder::StartStreaming(const TimingEstimate& e) {
  timed_ = true;
  trying_ = false;
  dot_ = std::clamp(e.dotSeconds, kShortestDot, kLongestDot);
  charGapDots_ = std::max(e.charGapSeconds / dot_, 2.5);
  weight_ = e.weight;
  markLevel_ = e.markLevel;
  SetWindow();
  std::vector<std::complex<float>> first;
  std::vector<float> noise, pitches;
  first.swap(firstSteps_);
  noise.swap(firstNoise_);
  pitches.swap(firstPitch_);
  // A first pass over the first seconds learns what the keying is like:
  // speed, weighting, spacing, how evenly it is keyed. The second starts
  // over with that known, so the first signs are decided as well as the
  // later ones.
  {
    MorseDecoder learner(*this);
    learner.learning_ = true;
    for (std::size_t k = 0; k < first.size(); ++k) learner.Stream(first[k], noise[k], pitches[k]);
    learner.TakeSigns(true);
    dot_ = learner.dot_;
    charGapDots_ = learner.charGapDots_;
    weight_ = learner.weight_;
    levelRatio_ = learner.levelRatio_;
    spreadPower_ = learner.spreadPower_;
    dashSpreadPower_ = learner.dashSpreadPower_;
    recentGaps_ = learner.recentGaps_;
    gapCount_ = learner.gapCount_;
    SetWindow();
  }
  for (std::size_t k = 0; k < first.size(); ++k) Stream(first[k], noise[k], pitches[k]);
}

int MorseDecoder::WindowFor() const {
  // Weighting shortens the gaps within a pattern: the window must not fill them.
  const double dots = std::max(kSlicerDots, std::min(kWindowDots, kGapShare * (1 - weight_)));
  return std::clamp(static_cast<int>(std::lround(dots * dot_ / stepSeconds_)), 1, static_cast<int>(ring_.size()) - 1);
}

void MorseDecoder::SetWindow() {
  window_ = WindowFor();
  slicerWindow_ = std::clamp(static_cast<int>(std::lround(kSlicerDots * dot_ / stepSeconds_)), 1, window_);
  windowDot_ = dot_;
  SumWindows();
  // The frames keep their length until the dot has moved well away from
  // it: signs decided over frames of the old length are learnt from in the
  // new one, and a dot at the rounding's edge would flip it to and fro.
  const double perFrame = dot_ / stepSeconds_ / kFramesADot;
  if (perFrame < 0.7 * frameSteps_ || perFrame > 1.4 * frameSteps_)
    frameSteps_ = std::max(1, static_cast<int>(std::lround(perFrame)));
  // Noise's blips are shorter than any mark or gap, even weighted.
  slicer_.SetHold(std::max(1, static_cast<int>(std::lround(0.3 * dot_ / stepSeconds_))));
}

void MorseDecoder::SumWindows() {
  windowSum_ = slicerSum_ = 0;
  for (int k = 0; k < window_; ++k) {
    const std::complex<double> z(ring_[(ringPos_ + ring_.size() - 1 - k) % ring_.size()]);
    windowSum_ += z;
    if (k < slicerWindow_) slicerSum_ += z;
  }
}

KeyingTrellis::Timing MorseDecoder::TrellisTiming() const {
  const double dot = dot_ / stepSeconds_ / frameSteps_;
  return {dot, charGapDots_ * dot, std::sqrt(spreadPower_), weight_, std::sqrt(dashSpreadPower_)};
}

void MorseDecoder::Stream(std::complex<float> sum, double noise, double mixPitch) {
  const std::size_t size = ring_.size();
  windowSum_ += std::complex<double>(sum) - std::complex<double>(ring_[(ringPos_ + size - window_) % size]);
  ring_[ringPos_] = sum;
  ringPos_ = (ringPos_ + 1) % size;
  slicerSum_ += std::complex<double>(sum) - std::complex<double>(ring_[(ringPos_ + size - 1 - slicerWindow_) % size]);
  if (++steps_ % 4096 == 0) {  // rounding must not pile up
    SumWindows();
    referenceHalf_ = 0;
  }
  const double r = std::abs(windowSum_) / window_;
  const double slicerLevel = std::abs(slicerSum_) / slicerWindow_;
  noiseLevel_ = noise;
  const double variance = std::max(noise / (static_cast<double>(stepLength_) * window_), 1e-30);
  const double floor = std::sqrt(variance);

  // The marks' level: up at once, down through fading from steps that
  // stand clear of the noise. In weak signals each window's level is mostly
  // noise: while marks that keep their phase keep coming (a steady carrier
  // keyed, not noise nor a pause that the squelch must shut out), it goes
  // down the more slowly the weaker they are (upwards at full speed, so
  // that the marks are met at once after a fade).
  const double follow = stepSeconds_ / kLevelSeconds;
  const bool keying = phased_ && steps_ < markSeen_ + static_cast<std::size_t>(kKeyingDots * dot_ / stepSeconds_);
  const double steady = follow * (keying && snrSlow_ > 0 ? std::clamp(std::sqrt(snrSlow_ / kSteadySnr), kSlowest, 1.0) : 1.0);
  double& a = markLevel_;
  // A crash of static: the noise near the tone jumps, and the levels hold.
  // (One far below the marks' level, as the keying's own sidebands in a
  // clean signal, is no crash.)
  const double tracked = levelRatio_ * a;
  const bool crash = noiseSlow_ > 0 && noise > kCrash * noiseSlow_ && variance * kMostSnr > tracked * tracked;
  if (!crash) noiseSlow_ = noiseSlow_ > 0 ? noiseSlow_ + stepSeconds_ / kNoiseSeconds * (noise - noiseSlow_) : noise;
  if (crash) {
  } else if (r > 0.5 * a) {
    a += (r > a ? follow : steady) * (std::min(r, 2 * a + floor) - a);
  } else if (r > std::max(0.25 * a, 3 * floor)) {
    a += 0.5 * steady * (r - a);
  }
  // The tracked level sits below the marks' own: noise in the gaps pulls
  // it down. The decided marks say by how much (LearnFrom).
  const double level = levelRatio_ * a;
  const double snr = level * level / variance;
  snrSlow_ = snrSlow_ > 0 ? snrSlow_ + stepSeconds_ / kSquelchSeconds * (snr - snrSlow_) : snr;
  const double excess = crash ? 0 : r * r / variance - 1;
  excessSlow_ += stepSeconds_ / kExcessSeconds * (excess - excessSlow_);
  excessRecent_ += stepSeconds_ / kExcessRecent * (excess - excessRecent_);
  const bool weakStays = snrSlow_ > kWeakClose && excessRecent_ > kExcessClose;
  open_ = open_ ? snrSlow_ > kClose || weakStays
                : snrSlow_ > kOpen || (weakStays && snrSlow_ > kWeakOpen && excessSlow_ > kExcessOpen);
  if (open_) heardSnr_ = snrSlow_;
  // Not through a crash of static (the noise near the tone jumps with it).
  if (open_ && !crash && snr > kClearSnr) FollowSpeed(slicerLevel > 0.5 * level);

  // The envelope's evidence: tone against silence whatever the phase.
  double envelope;
  if (open_) {
    const double s2 = std::max(variance, level * level / kMostSnr);
    // Through a crash the envelope counts at most as a mark's own level: the
    // crash's power says nothing of the tone.
    envelope = (LogI0(2 * level * std::min(r, (crash ? 1 : 2) * level) / s2) - level * level / s2) / window_;
  } else {
    envelope = -kClosedEvidence / frameSteps_;
  }
  // Each step is weighed once the reference around it is known, kReferenceDots
  // later.
  const std::complex<float> z = carrier_.Take(sum, mixPitch, r > 0.5 * level);
  const std::size_t newest = (ringPos_ + size - 1) % size;
  steady_[newest] = z;
  const int half = std::clamp(static_cast<int>(std::lround(kReferenceDots * dot_ / stepSeconds_)), 1,
                              static_cast<int>(size / 2) - 2);
  if (half != referenceHalf_) {
    referenceHalf_ = half;
    reference_ = 0;
    for (int k = 0; k <= 2 * half; ++k) reference_ += std::complex<double>(steady_[(newest + size - k) % size]);
  } else {
    reference_ += std::complex<double>(z) - std::complex<double>(steady_[(newest + size - 2 * half - 1) % size]);
  }
  waiting_.push_back({z, level, noise / stepLength_, envelope, r * r - variance, open_ ? a : 0, open_, crash});
  while (static_cast<int>(waiting_.size()) > half) {
    Weigh(waiting_.front(), (newest + size - static_cast<std::size_t>(half)) % size, half);
    waiting_.pop_front();
  }
}

void MorseDecoder::Weigh(const Waiting& w, std::size_t at, int half) {
  ++weighed_;
  double evidence = w.envelope;
  if (w.open) {
    const std::size_t size = steady_.size();
    const double level = w.level;
    const double v = std::max(w.variance, level * level * window_ / kMostSnr);
    // The step against a phase foretold by the steps around it: a von Mises
    // prior about the reference's phase, as sure as the reference stands
    // above its own noise.
    const std::complex<double> ref = reference_ - std::complex<double>(w.z);
    const double ref2 = std::norm(ref), n = 2.0 * half * v;
    const double kappa = 2 * std::sqrt(ref2) * std::sqrt(std::max(0.0, ref2 - n)) / n;
    std::complex<double> z(w.z);
    if (w.crash && std::abs(z) > level) z *= level / std::abs(z);
    const std::complex<double> u = 2 * level * z / v + (ref2 > 0 ? kappa * ref / std::sqrt(ref2) : 0.0);
    const double phased = -level * level / v + LogI0(std::abs(u)) - LogI0(kappa);
    // Whether marks keep their phase from one to the next: a window under a
    // mark against the reference from beyond it, more than kInnerDots away.
    std::complex<double> around = 0;
    for (int k = -window_ / 2; k < window_ - window_ / 2; ++k) around += std::complex<double>(steady_[(at + size + k) % size]);
    if (!w.crash && std::abs(around) / window_ > 0.5 * level) {
      const int m = std::min(half - 1, static_cast<int>(std::lround(kInnerDots * dot_ / stepSeconds_)));
      std::complex<double> outer = reference_;
      for (int k = -m; k <= m; ++k) outer -= std::complex<double>(steady_[(at + size + k) % size]);
      markSeen_ = steps_;
      const double aroundNoise = window_ * w.variance, outerNoise = 2.0 * (half - m) * w.variance;
      coherenceCross_ += kCoherenceFollow * (std::real(around * std::conj(outer)) - coherenceCross_);
      coherenceAround_ += kCoherenceFollow * (std::norm(around) - aroundNoise - coherenceAround_);
      coherenceOuter_ += kCoherenceFollow * (std::norm(outer) - outerNoise - coherenceOuter_);
      ++coherenceSeen_;
      coherence_ = coherenceAround_ > 0 && coherenceOuter_ > 0
                       ? coherenceCross_ / std::sqrt(coherenceAround_ * coherenceOuter_)
                       : 0;
    }
    if (coherenceSeen_ > 1 / kCoherenceFollow) phased_ = phased_ ? coherence_ > kPhaseLost : coherence_ > kPhaseKept;
    if (phased_) evidence = phased;
  }
  frameSum_ += evidence;
  framePower_ += w.power;
  frameLevel_ += w.tracked;
  if (++frameFill_ >= frameSteps_) {
    const std::size_t frame = (trellis_.Frames() + 1) % KeyingTrellis::kHistory;
    framePowers_[frame] = static_cast<float>(framePower_ / frameSteps_);
    frameLevels_[frame] = static_cast<float>(frameLevel_ / frameSteps_);
    framePower_ = frameLevel_ = 0;
    PushFrame(frameSum_);
    frameSum_ = 0;
    frameFill_ = 0;
  }
}

void MorseDecoder::FollowSpeed(bool down) {
  RunTracker::Run run;
  if (!slicer_.Push(down, &run)) return;
  if (!run.keyDown) {
    recentSpaces_[spaceCount_++ % recentSpaces_.size()] = run.length * stepSeconds_;
    return;
  }
  const double seconds = run.length * stepSeconds_;
  recentMarks_[markCount_++ % recentMarks_.size()] = seconds;
  // Marks far longer than a dash at this speed: the sender has slowed
  // down. Two among the last four (one alone may be a carrier held, not
  // keying) are taken at once as dashes, long before the marks' clusters
  // would show it; and only where the gaps between them have grown too
  // (noise that fills a gap makes one long mark of two, and leaves the
  // gaps beside it short).
  const double dash = (3 + weight_) * dot_;
  overlong_ = ((overlong_ << 1) | (seconds > kOverlong * dash ? 1u : 0u)) & 0xfu;
  const double shortestSpace = *std::min_element(recentSpaces_.begin(), recentSpaces_.end());
  if (std::popcount(overlong_) >= 2 && spaceCount_ >= recentSpaces_.size() &&
      shortestSpace > kSlowerGaps * (1 - weight_) * dot_) {
    double shorter = seconds;
    for (std::size_t k = 1; k < 4 && k < markCount_; ++k) {
      const double m = recentMarks_[(markCount_ - 1 - k) % recentMarks_.size()];
      if ((overlong_ >> k) & 1u) shorter = std::min(shorter, m);
    }
    dot_ = std::clamp(shorter / (3 + weight_), kShortestDot, kLongestDot);
    overlong_ = 0;
    leadDot_ = 0;
    markCount_ = 0;
    SetWindow();
    return;
  }
  if (markCount_ < 8) return;
  const std::size_t n = std::min(markCount_, recentMarks_.size());
  double weight = 0;
  const double dot = WeightedDotFromMarks(std::vector<double>(recentMarks_.begin(), recentMarks_.begin() + n), &weight);
  if (dot <= 0 || std::abs(dot - dot_) <= kSpeedJump * dot_) {
    leadDot_ = 0;
    return;
  }
  // Taken once a few more marks say the same (hand keying's uneven marks
  // say a new speed now and then for a mark or four).
  if (leadDot_ <= 0 || std::abs(dot - leadDot_) > 0.15 * leadDot_) {
    leadDot_ = dot;
    leadSince_ = markCount_;
    return;
  }
  if (markCount_ < leadSince_ + kLeadMarks) return;
  dot_ = std::clamp(dot, kShortestDot, kLongestDot);
  leadDot_ = 0;
  markCount_ = 0;
  SetWindow();
}

void MorseDecoder::PushFrame(double evidence) {
  frameEnds_[(trellis_.Frames() + 1) % KeyingTrellis::kHistory] = weighed_;
  trellis_.Push(evidence, TrellisTiming());
  TakeSigns(false);
}

void MorseDecoder::TakeSigns(bool all) {
  for (KeyingTrellis::Sign& sign : trellis_.Take(all)) {
    LearnFrom(sign);
    if (learning_ || sign.marks.empty()) continue;
    const std::size_t start = StepOfFrame(sign.marks.front().first);
    if (tried_ != nullptr) {
      const auto [last, length] = sign.marks.back();
      tried_->push_back({sign.pattern, sign.wordBefore, start, StepOfFrame(last + static_cast<std::size_t>(length))});
      continue;
    }
    // Given already by the trial passes.
    if (triedGiven_ > 0 && start < givenUntil_) continue;
    Emit(sign.pattern, sign.wordBefore);
  }
}

void MorseDecoder::LearnFrom(const KeyingTrellis::Sign& sign) {
  if (sign.marks.empty()) return;
  const double frameSeconds = frameSteps_ * stepSeconds_;
  // The marks' own level against the tracked one, from the frames well inside them.
  double power = 0, tracked = 0;
  int inside = 0;
  bool heard = true;
  for (const auto& [start, length] : sign.marks) {
    for (int k = 2; k < length; ++k) {
      const std::size_t f = (start + static_cast<std::size_t>(k)) % KeyingTrellis::kHistory;
      power += framePowers_[f];
      tracked += frameLevels_[f];
      heard = heard && frameLevels_[f] > 0;
      ++inside;
    }
  }
  if (heard && inside > 0 && power > 0 && tracked > 0) {
    const double ratio = std::clamp(std::sqrt(power / inside) / (tracked / inside), 0.7, 1.6);
    levelRatio_ += kLevelFollow * (ratio - levelRatio_);
  }
  // The dot from the pattern's whole span, marks and gaps: noise that
  // blurs the edges of each mark shifts the span's two ends only.
  double units = 0;
  for (std::size_t i = 0; i < sign.pattern.size(); ++i) units += (sign.pattern[i] == '-' ? 3 : 1) + (i > 0 ? 1 : 0);
  const double span = static_cast<double>(sign.marks.back().first + sign.marks.back().second - sign.marks.front().first);
  const double seen = span * frameSeconds / (units + weight_);
  dot_ = std::clamp(dot_ + kFollow * (seen - dot_), kShortestDot, kLongestDot);
  const double dot = dot_ / frameSeconds;
  // Weighting: how much longer the marks run and shorter the gaps than due,
  // the two weighed alike. A dot misjudged moves both the same way and
  // cancels; marks alone (a pattern of one) would take it for weighting.
  if (sign.marks.size() > 1) {
    double longer = 0, shorter = 0;
    for (std::size_t i = 0; i < sign.marks.size(); ++i) {
      const auto [start, length] = sign.marks[i];
      longer += length / dot - (sign.pattern[i] == '-' ? 3 : 1);
      if (i + 1 < sign.marks.size())
        shorter += 1 - static_cast<double>(sign.marks[i + 1].first - start - static_cast<std::size_t>(length)) / dot;
    }
    const double off = 0.5 * (longer / static_cast<double>(sign.marks.size()) + shorter / static_cast<double>(sign.marks.size() - 1));
    weight_ = std::clamp(weight_ + (learning_ ? kWeightFollow : kWeightKept) * (off - weight_), -0.6, 0.7);
  }
  // How evenly the sender keys (the logarithm's spread, so that marks that
  // noise breaks short count fully): hand keying stretches dots and dashes
  // alike, a machine's keying only by what noise blurs at the edges, which
  // is a smaller part of a dash.
  for (std::size_t i = 0; i < sign.marks.size(); ++i) {
    const auto [start, length] = sign.marks[i];
    const bool dash = sign.pattern[i] == '-';
    const double d = std::log(length / (dot * ((dash ? 3 : 1) + weight_)));
    double& power = dash ? dashSpreadPower_ : spreadPower_;
    power += kSpreadFollow * (d * d - power);
    if (i + 1 < sign.marks.size()) {
      const double gap = static_cast<double>(sign.marks[i + 1].first - start - static_cast<std::size_t>(length));
      const double g = std::log(std::max(gap, 0.5) / (dot * std::max(0.3, 1 - weight_)));
      spreadPower_ += kSpreadFollow * (g * g - spreadPower_);
    }
  }
  // The gaps between patterns and between words form two clusters 3:7
  // apart (more under Farnsworth): the shorter gives the pattern gap.
  const double gapDots = static_cast<double>(sign.gapBefore) / dot + weight_;
  if (sign.gapBefore > 0 && gapDots > 2 && gapDots < 100) {
    recentGaps_[gapCount_++ % recentGaps_.size()] = gapDots;
    if (gapCount_ >= 6) {
      const std::size_t n = std::min(gapCount_, recentGaps_.size());
      const double gap = ShortFromClusters(std::vector<double>(recentGaps_.begin(), recentGaps_.begin() + n), 7.0 / 3);
      if (gap > 0) {
        charGapDots_ = std::abs(gap - charGapDots_) > 0.4 * charGapDots_ ? gap : charGapDots_ + kFollow * (gap - charGapDots_);
        charGapDots_ = std::max(2.5, charGapDots_);
      }
    }
  }
  if (std::abs(dot_ - windowDot_) > 0.15 * windowDot_ || std::abs(WindowFor() - window_) > 0.15 * window_) SetWindow();
}

void MorseDecoder::Emit(const std::string& pattern, bool wordBefore) {
  if (wordBefore && patterns_ > 0) out_ += ' ';
  // (DecodeMorse copies a pattern it cannot read as it stands.)
  if (KeyingTrellis::IsSign(pattern) && (!alphabet_ || DecodeMorse(pattern, *alphabet_) != pattern)) {
    out_ += pattern;
    out_ += ' ';
  } else {
    out_ += '*';
  }
  ++patterns_;
}

double MorseDecoder::SnrDb() const {
  if (heardSnr_ <= 0) return 0;
  // Per window of kWindowDots dots: the noise within 2,500 Hz is
  // 2,500 x the window's length times as much.
  const double windowSeconds = window_ * stepSeconds_;
  return 10 * std::log10(heardSnr_ / (2500 * windowSeconds));
}

void MorseDecoder::Finish() {
  if (!locked_) {
    const double pitch = finder_.Pitch();
    if (pitch <= 0) return;
    Lock(pitch);
  }
  // Spectra for the last samples, then every sample mixed.
  const std::vector<float> silence(spectra_.WindowSamples(), 0.0f);
  spectra_.Feed(silence.data(), silence.size(), newSpectra_);
  TakeSpectra();
  Mix(true);
  if (!timed_) {
    if (firstSteps_.empty()) return;
    StartStreaming(EstimateTiming(firstSteps_, stepSeconds_));
  }
  // Silence long enough to end the last mark and its pattern.
  const int steps = window_ + referenceHalf_ + 2 * static_cast<int>(charGapDots_ * dot_ / stepSeconds_) + 4;
  for (int i = 0; i < steps; ++i) Stream({0, 0}, noiseLevel_, pitch_);
  TakeSigns(true);
}

std::string MorseDecoder::TakeMorse() {
  std::string out;
  out.swap(out_);
  return out;
}

}  // namespace corvane
