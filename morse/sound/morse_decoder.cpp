// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/morse_decoder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "morse/sound/pattern_refiner.h"

namespace corvane {

namespace {

constexpr double kStepSeconds = 0.002;
// The speed is judged once this much sound after the pitch holds enough
// marks, or at the latest after kMostFirst.
constexpr double kFirstSeconds = 3;
constexpr double kMostFirst = 15;
constexpr int kEnoughMarks = 12;
constexpr double kClearContrast = 3.0;
// Samples kept while no tone is found (the oldest go first).
constexpr double kMostWaiting = 30;
constexpr double kLevelSeconds = 0.5;  // how fast the mark and space levels follow fading
constexpr double kFollow = 0.15;       // how fast the gap lengths follow the sender
// The phase loop: how much of each step's phase error it takes, and of its
// drift; and how much of the marks' level must lie in phase for the
// in-phase part to decide.
constexpr double kPhaseGain = 0.01;
constexpr double kDriftGain = kPhaseGain * kPhaseGain / 4;
constexpr double kCoherent = 0.8;
constexpr int kPhaseSettling = 100;  // steps of marks
// The filter spans this much of a dot, a little less than all so that a
// dot sent short still reaches full level; flips shorter than this part of
// the filter are noise.
constexpr double kWindowDots = 0.9;
constexpr double kHoldWindows = 0.35;
// Until a pattern has been laid, half the full level is taken from the
// tracked mark level (see HalfMark).
constexpr double kHalfOfMarkLevel = 0.65;
// Below this ratio of mark to space level the speed is no longer followed.
constexpr double kTrustedContrast = 2.6;
// How far the dot the patterns lay may drift from the slicer's (which runs
// some percent long) before it starts again from there.
constexpr double kLaidDrift = 0.2;
// In-phase steps kept between patterns (a pattern's own are kept whole).
constexpr std::size_t kKeptSteps = 8192;
constexpr double kShortestDot = 0.02, kLongestDot = 0.24;  // 60 and 5 WPM

}  // namespace

MorseDecoder::MorseDecoder(int sampleRate)
    : decimator_(std::max(1, sampleRate)),
      rate_(decimator_.OutputRate()),
      finder_(rate_) {
  stepLength_ = std::max(1, static_cast<int>(std::lround(rate_ * kStepSeconds)));
  stepSeconds_ = stepLength_ / rate_;
  ring_.assign(512, {0, 0});
}

void MorseDecoder::Feed(const float* samples, std::size_t n) {
  scratch_.clear();
  decimator_.Process(samples, n, scratch_);
  TakeDecimated(scratch_.data(), scratch_.size());
}

void MorseDecoder::TakeDecimated(const float* x, std::size_t n) {
  if (locked_) {
    Mix(x, n);
    return;
  }
  finder_.Feed(x, n);
  waiting_.insert(waiting_.end(), x, x + n);
  const std::size_t most = static_cast<std::size_t>(kMostWaiting * rate_);
  if (waiting_.size() > 2 * most)
    waiting_.erase(waiting_.begin(), waiting_.end() - static_cast<std::ptrdiff_t>(most));
  if (finder_.Frames() == finderFrames_) return;
  finderFrames_ = finder_.Frames();
  const double pitch = finder_.Pitch();
  if (pitch > 0) Lock(pitch);
}

void MorseDecoder::Lock(double pitch) {
  locked_ = true;
  pitch_ = pitch;
  const double angle = -2 * std::numbers::pi * pitch / rate_;
  rotation_ = {std::cos(angle), std::sin(angle)};
  nextEstimate_ = static_cast<std::size_t>(kFirstSeconds / stepSeconds_);
  std::vector<float> waiting;
  waiting.swap(waiting_);
  Mix(waiting.data(), waiting.size());
}

void MorseDecoder::Mix(const float* x, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    sum_ += static_cast<double>(x[i]) * oscillator_;
    oscillator_ *= rotation_;
    if (++summed_ == stepLength_) {
      oscillator_ /= std::abs(oscillator_);  // keep rounding from growing it
      Step(std::complex<float>(sum_ / static_cast<double>(stepLength_)));
      sum_ = 0;
      summed_ = 0;
    }
  }
}

void MorseDecoder::Step(std::complex<float> sum) {
  if (timed_) {
    Stream(sum);
    return;
  }
  firstSteps_.push_back(sum);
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

void MorseDecoder::StartStreaming(const TimingEstimate& e) {
  timed_ = true;
  dot_ = std::clamp(e.dotSeconds, kShortestDot, kLongestDot);
  charGapDots_ = std::max(e.charGapSeconds / dot_, 2.5);
  markLevel_ = e.markLevel;
  spaceLevel_ = e.spaceLevel;
  SetWindow();
  std::vector<std::complex<float>> first;
  first.swap(firstSteps_);
  StartPhase(first);
  inPhaseMark_ = markLevel_;
  inPhaseSpace_ = 0;
  laidDot_ = dot_;
  fullLevel_ = 0;
  for (std::complex<float> s : first) Stream(s);
}

void MorseDecoder::StartPhase(const std::vector<std::complex<float>>& steps) {
  // The tone's phase and its slow drift (what the pitch is still off by)
  // from the marks of the first seconds: the matched sums a window apart
  // turn by the drift, and with that taken out they all point one way.
  const double threshold = spaceLevel_ + 0.5 * (markLevel_ - spaceLevel_);
  std::vector<std::complex<double>> sums(steps.size());
  std::vector<bool> strong(steps.size());
  std::complex<double> sum = 0;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    sum += std::complex<double>(steps[k]);
    if (k >= static_cast<std::size_t>(window_)) sum -= std::complex<double>(steps[k - window_]);
    sums[k] = sum;
    strong[k] = std::abs(sum) / window_ > threshold;
  }
  std::complex<double> turn = 0;
  for (std::size_t k = window_; k < steps.size(); ++k)
    if (strong[k] && strong[k - window_]) turn += sums[k] * std::conj(sums[k - window_]);
  drift_ = std::abs(turn) > 0 ? std::arg(turn) / window_ : 0;
  std::complex<double> phase = 0;
  for (std::size_t k = 0; k < steps.size(); ++k)
    if (strong[k]) phase += sums[k] * std::polar(1.0, -drift_ * static_cast<double>(k));
  reference_ = std::polar(1.0, (std::abs(phase) > 0 ? std::arg(phase) : 0.0) - drift_);
}

void MorseDecoder::SetWindow() {
  window_ = std::clamp(static_cast<int>(std::lround(kWindowDots * dot_ / stepSeconds_)), 1,
                       static_cast<int>(ring_.size()));
  windowDot_ = dot_;
  runs_.SetHold(std::max(1, static_cast<int>(window_ * kHoldWindows)));
}

void MorseDecoder::Stream(std::complex<float> sum) {
  ring_[ringPos_] = sum;
  ringPos_ = (ringPos_ + 1) % ring_.size();
  std::complex<float> total = 0;
  for (int k = 1; k <= window_; ++k) total += ring_[(ringPos_ + ring_.size() - k) % ring_.size()];
  const double envelope = std::abs(total) / window_;
  const double follow = stepSeconds_ / kLevelSeconds;
  const bool envelopeDown = Slice(envelope, markLevel_, spaceLevel_, follow);

  // The part of the sum in phase with the tone: in the gaps its noise is
  // Gaussian about zero, where the envelope's noise is always positive with
  // a long tail, so far fewer noise peaks pass for marks. The phase follows
  // the tone through a loop that learns from the marks alone.
  reference_ *= std::polar(1.0, drift_);
  const std::complex<double> turned = std::complex<double>(total) * std::conj(reference_);
  if (envelopeDown && std::abs(turned) > 0) {
    const double error = std::arg(turned);
    reference_ *= std::polar(1.0, kPhaseGain * error);
    reference_ /= std::abs(reference_);
    drift_ += kDriftGain * error;
    // How much of the marks' level lies in phase; the strong steps weigh
    // most, so noise that passed for a mark counts for little.
    inPhaseShare_ += follow * (turned.real() - inPhaseShare_);
    markShare_ += follow * (std::abs(turned) - markShare_);
    ++phaseSteps_;
  }
  const bool inPhaseDown = Slice(turned.real() / window_, inPhaseMark_, inPhaseSpace_, follow);
  // A sender whose phase jumps from mark to mark leaves only the envelope.
  const bool down = Coherent() ? inPhaseDown : envelopeDown;
  inPhase_.push_back(static_cast<float>((std::complex<double>(sum) * std::conj(reference_)).real()));
  ++step_;

  RunTracker::Run run;
  if (runs_.Push(down, &run)) {
    // A pattern's first mark: the filter's output crosses mid level half a
    // window after the tone starts.
    if (!run.keyDown && pattern_.empty()) {
      const std::size_t back = static_cast<std::size_t>(runs_.Length() + window_ / 2);
      patternStart_ = step_ > back ? step_ - back : 0;
    }
    EndRun(run);
  }
  if (pattern_.empty() && !runs_.State() && inPhase_.size() > kKeptSteps) {
    inPhaseBase_ += inPhase_.size() - kKeptSteps / 4;
    inPhase_.erase(inPhase_.begin(), inPhase_.end() - static_cast<std::ptrdiff_t>(kKeptSteps / 4));
  }
  if (runs_.State()) return;
  // Key up: end the pattern, then the word, as soon as the gap is long enough,
  // so live text shows without waiting for the next mark.
  const double gap = runs_.Length() * stepSeconds_;
  if (!pattern_.empty() && gap > PatternGap()) EmitPattern();
  // The word space waits for the next pattern: the text ends without one.
  if (patterns_ > 0 && pattern_.empty() && gap > WordGap()) wordGap_ = true;
}

bool MorseDecoder::Slice(double value, double& mark, double& space, double follow) const {
  const double threshold = (mark + space) / 2;
  const bool down = value > threshold;
  // The mark level learns from everything clearly above the space level, not
  // only from what passes the threshold: a fading tone would otherwise drop
  // below the threshold and leave the mark level stuck above it.
  if (value > space + 0.3 * (mark - space)) mark += follow * (value - mark);
  if (!down) space += follow * (value - space);
  return down;
}

void MorseDecoder::EndRun(const RunTracker::Run& run) {
  const double seconds = run.length * stepSeconds_;
  if (run.keyDown) {
    pattern_ += seconds >= 2 * dot_ ? '-' : '.';
    // The dot from the recent marks' two clusters rather than from each mark
    // as classified: when the sender speeds up, a new dash is no longer than
    // an old dot and would be taken for one, pushing the estimate the wrong
    // way. Marks that do not form two clusters 3:1 apart (all dots, all
    // dashes) leave it as it is.
    recentMarks_[recentCount_++ % recentMarks_.size()] = seconds;
    // In a weak signal the noise's own blips are short marks; following them
    // shortens the filter, which lets more noise through: the estimate holds
    // while marks stand only a little above the spaces.
    if (recentCount_ >= 8 && markLevel_ > kTrustedContrast * spaceLevel_) {
      const std::size_t n = std::min(recentCount_, recentMarks_.size());
      const double dot = DotFromMarks(std::vector<double>(recentMarks_.begin(), recentMarks_.begin() + n), true);
      if (dot > 0) dot_ = std::clamp(dot, kShortestDot, kLongestDot);
    }
    if (std::abs(dot_ - windowDot_) > 0.15 * windowDot_) SetWindow();
    return;
  }
  if (patterns_ == 0 && pattern_.empty()) return;  // silence before the first mark
  if (seconds < PatternGap()) return;
  // The gaps between patterns and words, in dots: 3 and 7 at even spacing,
  // more under Farnsworth, and a word gap is 7/3 of a pattern gap either way.
  const double dots = seconds / dot_;
  if (seconds < WordGap()) {
    charGapDots_ += kFollow * (dots - charGapDots_);
  } else if (seconds < 3 * WordGap()) {
    charGapDots_ += kFollow * (dots * 3 / 7 - charGapDots_);
  }
  charGapDots_ = std::max(charGapDots_, 2.5);
}

// The phase loop's word counts once it has followed a fifth of a second of
// marks: until then the envelope decides.
bool MorseDecoder::Coherent() const {
  return phaseSteps_ >= kPhaseSettling && inPhaseShare_ > kCoherent * markShare_;
}

double MorseDecoder::PatternGap() const { return dot_ * std::max(2.0, (1 + charGapDots_) / 2); }

double MorseDecoder::WordGap() const { return dot_ * std::max(3.5, charGapDots_ * 5 / 3); }

void MorseDecoder::EmitPattern() {
  // Only where the phase is followed: the envelope has no Gaussian noise to weigh.
  if (!Coherent()) {
    laidDot_ = dot_;
  } else {
    // The patterns are laid within a few percent of the dot they last laid;
    // when the sender changes speed, the slicer's marks lead the way.
    if (std::abs(laidDot_ - dot_) > kLaidDrift * dot_) laidDot_ = dot_;
    const Refined refined = Refine(patternStart_, pattern_);
    pattern_ = refined.pattern;
    // The pattern as laid gives the dot and the tone's level without the
    // slicer's bias (its threshold sits below half the full level).
    if (refined.dot > 0 && refined.level > 0) {
      laidDot_ += kFollow * (refined.dot * stepSeconds_ - laidDot_);
      fullLevel_ = fullLevel_ > 0 ? fullLevel_ + kFollow * (refined.level - fullLevel_) : refined.level;
    }
  }
  if (wordGap_) out_ += ' ';
  wordGap_ = false;
  out_ += pattern_;
  out_ += ' ';
  pattern_.clear();
  ++patterns_;
}

// Half the tone's full level under the marks, as the patterns lay. Until a
// pattern has been laid, from the tracked mark level, which is an average
// over the filter's slopes too: about four fifths of the full level.
double MorseDecoder::HalfMark() const { return fullLevel_ > 0 ? fullLevel_ / 2 : kHalfOfMarkLevel * inPhaseMark_; }

Refined MorseDecoder::Refine(std::size_t start, const std::string& heard) const {
  const double dotSteps = laidDot_ / stepSeconds_;
  const std::size_t from = std::max(inPhaseBase_, start - std::min(start, static_cast<std::size_t>(dotSteps)));
  if (from >= step_ || start < from) return {heard, -1e300};
  return RefinePattern(inPhase_.data() + (from - inPhaseBase_), step_ - from, static_cast<double>(start - from),
                       HalfMark(), dotSteps, heard);
}

void MorseDecoder::Finish() {
  if (!locked_) {
    const double pitch = finder_.Pitch();
    if (pitch <= 0) return;
    Lock(pitch);
  }
  if (!timed_) StartStreaming(EstimateTiming(firstSteps_, stepSeconds_));
  // Silence long enough to end the last mark and its pattern.
  const int steps = window_ + 2 * static_cast<int>(charGapDots_ * dot_ / stepSeconds_) + 4;
  for (int i = 0; i < steps; ++i) Stream({0, 0});
  if (!pattern_.empty()) EmitPattern();
}

std::string MorseDecoder::TakeMorse() {
  std::string out;
  out.swap(out_);
  return out;
}

}  // namespace corvane
