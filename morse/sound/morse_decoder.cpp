// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/morse_decoder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
// Until patterns have been decided, half the full level is taken from the
// tracked mark level (see FullLevel).
constexpr double kHalfOfMarkLevel = 0.65;
// Below this ratio of mark to space level the speed is no longer followed;
// below the second the slicer's speed no longer overrides the decided one.
constexpr double kTrustedContrast = 2.6;
constexpr double kLeadingContrast = 3.5;
// How far the dot the decided patterns lay may drift from the slicer's
// (which runs some percent long) before it starts again from there.
constexpr double kLaidDrift = 0.2;
// The keying is decided in frames of about a tenth of a dot.
constexpr double kFramesADot = 10;
constexpr std::size_t kFramesKept = KeyingTrellis::kHistory;
// How fast the noise power is learnt, and the least noise assumed, as a
// part of the tone's level: a clean tone must not make every frame certain.
constexpr double kNoiseSeconds = 2;
constexpr double kLeastNoise = 1.0 / 30;
constexpr double kSpreadFollow = 0.02;
// The tone's level for deciding follows fading this slowly: in weak signals
// the slicer's own level wanders with the noise.
constexpr double kMarkSeconds = 2;
// A tone is heard while the power in phase with it passes the power across
// it (noise alone) by this many of its standard deviations, as averaged
// over this time.
constexpr double kPresenceSeconds = 1.5;
constexpr double kPresenceDeviations = 4;
constexpr double kShortestDot = 0.02, kLongestDot = 0.24;  // 60 and 5 WPM

}  // namespace

MorseDecoder::MorseDecoder(int sampleRate)
    : input_(sampleRate),
      decimator_(std::max(1, sampleRate)),
      rate_(decimator_.OutputRate()),
      finder_(rate_) {
  stepLength_ = std::max(1, static_cast<int>(std::lround(rate_ * kStepSeconds)));
  stepSeconds_ = stepLength_ / rate_;
  ring_.assign(512, {0, 0});
}

void MorseDecoder::Feed(const float* samples, std::size_t n) {
  scratch_.clear();
  decimator_.Process(input_.Clean(samples, n), n, scratch_);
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
  frameSteps_ = std::max(1, static_cast<int>(std::lround(dot_ / stepSeconds_ / kFramesADot)));
  frameValues_.assign(kFramesKept, 0.0f);
  frameMarks_.assign(kFramesKept, 0.0f);
  // A first pass over the first seconds learns what the keying is like:
  // speed, spacing, how evenly it is keyed, the tone's level as decided.
  // The second starts over with that known, so the first patterns are
  // decided as well as the later ones.
  {
    MorseDecoder learner(*this);
    learner.voice_ = Voice::Trellis;
    for (std::complex<float> s : first) learner.Stream(s);
    learner.TakeSigns(true);
    dot_ = learner.dot_;
    laidDot_ = learner.laidDot_;
    charGapDots_ = learner.charGapDots_;
    spreadPower_ = learner.spreadPower_;
    levelRatio_ = learner.levelRatio_;
    recentGaps_ = learner.recentGaps_;
    gapCount_ = learner.gapCount_;
    // The levels and the phase as followed to the end, the phase turned
    // back by its drift to where the first step was.
    markLevel_ = learner.markLevel_;
    spaceLevel_ = learner.spaceLevel_;
    inPhaseMark_ = learner.inPhaseMark_;
    inPhaseSpace_ = learner.inPhaseSpace_;
    markSmooth_ = learner.markSmooth_;
    noisePower_ = learner.noisePower_;
    inPhasePower_ = learner.inPhasePower_;
    acrossPower_ = learner.acrossPower_;
    presenceSteps_ = learner.presenceSteps_;
    inPhaseShare_ = learner.inPhaseShare_;
    markShare_ = learner.markShare_;
    phaseSteps_ = learner.phaseSteps_;
    drift_ = learner.drift_;
    reference_ = learner.reference_ * std::polar(1.0, -drift_ * static_cast<double>(first.size()));
    SetWindow();
    frameSteps_ = std::max(1, static_cast<int>(std::lround(laidDot_ / stepSeconds_ / kFramesADot)));
  }
  for (std::complex<float> s : first) Stream(s);
  // The phase is followed by now if it ever will be.
  if (Coherent()) {
    voice_ = Voice::Trellis;
    std::vector<KeyingTrellis::Sign> held;
    held.swap(heldSigns_);
    for (const KeyingTrellis::Sign& sign : held) Emit(sign.pattern, sign.wordBefore);
  } else {
    voice_ = Voice::Slicer;
    out_ += slicerOut_;
    patterns_ += slicerPatterns_;
  }
  slicerOut_.clear();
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
  // While the sender pauses, the mark level in phase would sink to the
  // noise and take a while to come back: it holds what it was.
  const bool inPhaseDown = Slice(turned.real() / window_, inPhaseMark_, inPhaseSpace_, follow,
                                 voice_ == Voice::Trellis && !ToneHeard());
  // A sender whose phase jumps from mark to mark leaves only the envelope.
  const bool down = Coherent() ? inPhaseDown : envelopeDown;
  // This step alone, in phase and across: the part across is noise only.
  const std::complex<double> step = std::complex<double>(sum) * std::conj(reference_);
  noisePower_ += stepSeconds_ / kNoiseSeconds * (step.imag() * step.imag() - noisePower_);
  const double presence = stepSeconds_ / kPresenceSeconds;
  inPhasePower_ += presence * (step.real() * step.real() - inPhasePower_);
  acrossPower_ += presence * (step.imag() * step.imag() - acrossPower_);
  ++presenceSteps_;
  // While the sender pauses, the slicer's mark level sinks to the noise;
  // the level for deciding holds what it was.
  if (ToneHeard() || markSmooth_ <= 0)
    markSmooth_ = markSmooth_ > 0 ? markSmooth_ + stepSeconds_ / kMarkSeconds * (inPhaseMark_ - markSmooth_) : inPhaseMark_;
  if (voice_ != Voice::Slicer) {
    frameSum_ += step.real();
    if (++frameFill_ == frameSteps_) {
      PushFrame(frameSum_ / frameSteps_);
      frameSum_ = 0;
      frameFill_ = 0;
    }
  }
  ++step_;

  RunTracker::Run run;
  if (runs_.Push(down, &run)) EndRun(run);
  if (runs_.State()) return;
  // Key up: end the pattern, then the word, as soon as the gap is long enough,
  // so live text shows without waiting for the next mark.
  const double gap = runs_.Length() * stepSeconds_;
  if (!pattern_.empty() && gap > PatternGap()) EmitPattern();
  // The word space waits for the next pattern: the text ends without one.
  if (patterns_ > 0 && pattern_.empty() && gap > WordGap()) wordGap_ = true;
}

bool MorseDecoder::Slice(double value, double& mark, double& space, double follow, bool holdMark) const {
  const double threshold = (mark + space) / 2;
  const bool down = value > threshold;
  // The mark level learns from everything clearly above the space level, not
  // only from what passes the threshold: a fading tone would otherwise drop
  // below the threshold and leave the mark level stuck above it.
  if (!holdMark && value > space + 0.3 * (mark - space)) mark += follow * (value - mark);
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
  if (seconds < PatternGap() || voice_ == Voice::Trellis) return;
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

bool MorseDecoder::ToneHeard() const {
  // Until the averages have seen enough, as if heard.
  if (presenceSteps_ * stepSeconds_ < kPresenceSeconds) return true;
  return inPhasePower_ - acrossPower_ > kPresenceDeviations * acrossPower_ * std::sqrt(2 * stepSeconds_ / kPresenceSeconds);
}

double MorseDecoder::PatternGap() const { return dot_ * std::max(2.0, (1 + charGapDots_) / 2); }

double MorseDecoder::WordGap() const { return dot_ * std::max(3.5, charGapDots_ * 5 / 3); }

void MorseDecoder::EmitPattern() {
  if (voice_ != Voice::Trellis) {
    laidDot_ = dot_;
    std::string& out = voice_ == Voice::Undecided ? slicerOut_ : out_;
    int& count = voice_ == Voice::Undecided ? slicerPatterns_ : patterns_;
    if (wordGap_) out += ' ';
    out += pattern_;
    out += ' ';
    ++count;
  }
  wordGap_ = false;
  pattern_.clear();
}

void MorseDecoder::Emit(const std::string& pattern, bool wordBefore) {
  if (wordBefore && patterns_ > 0) out_ += ' ';
  out_ += pattern;
  out_ += ' ';
  ++patterns_;
}

// The tone's level in phase under the marks. The slicer's mark level
// follows fading at once but is an average over the filter's slopes, and in
// noise pulled up by it; the decided marks, which come later, say by how
// much. Until some are decided, it is taken as four fifths of the full level.
double MorseDecoder::FullLevel() const {
  return (levelRatio_ > 0 ? levelRatio_ : 2 * kHalfOfMarkLevel) * markSmooth_;
}

void MorseDecoder::PushFrame(double value) {
  // Kept by the number the trellis gives this frame (it counts from 1).
  const std::size_t frame = (trellis_.Frames() + 1) % kFramesKept;
  frameValues_[frame] = static_cast<float>(value);
  // 0: no tone heard then.
  frameMarks_[frame] = ToneHeard() ? static_cast<float>(markSmooth_) : 0.0f;
  // For a tone of level A in Gaussian noise of power s2 per frame, the log
  // of how much likelier tone is than silence.
  const double level = FullLevel();
  const double noise = std::max(noisePower_ / frameSteps_, kLeastNoise * kLeastNoise * level * level);
  const double evidence = noise > 0 ? level / noise * (value - level / 2) : 0;
  const double dot = laidDot_ / stepSeconds_ / frameSteps_;
  trellis_.Push(evidence, {dot, charGapDots_ * dot, std::sqrt(spreadPower_)});
  TakeSigns(false);
}

void MorseDecoder::TakeSigns(bool all) {
  for (KeyingTrellis::Sign& sign : trellis_.Take(all)) {
    LearnFrom(sign);
    if (voice_ == Voice::Undecided) {
      heldSigns_.push_back(std::move(sign));
    } else {
      Emit(sign.pattern, sign.wordBefore);
    }
  }
}

void MorseDecoder::LearnFrom(const KeyingTrellis::Sign& sign) {
  // The decided marks give the tone's level, the dot and the gaps as sent.
  // Not from what noise made of a pause, though.
  double sum = 0, slicer = 0, units = 0;
  bool heard = true;
  for (std::size_t i = 0; i < sign.marks.size(); ++i) {
    const auto [start, length] = sign.marks[i];
    for (int k = 1; k <= length; ++k) {
      sum += frameValues_[(start + k) % kFramesKept];
      const float level = frameMarks_[(start + k) % kFramesKept];
      slicer += level;
      heard = heard && level > 0;
    }
    units += (sign.pattern[i] == '-' ? 3 : 1) + (i > 0 ? 1 : 0);
  }
  if (!heard) return;
  if (!sign.marks.empty() && slicer > 0) {
    const double ratio = std::clamp(sum / slicer, 0.5, 2.0);
    levelRatio_ = levelRatio_ > 0 ? levelRatio_ + kFollow * (ratio - levelRatio_) : ratio;
    // The dot from the pattern's whole span, marks and gaps: noise that
    // blurs the edges of each mark shifts the span's two ends only.
    const double span = static_cast<double>(sign.marks.back().first + sign.marks.back().second - sign.marks.front().first);
    laidDot_ += kFollow * (span / units * frameSteps_ * stepSeconds_ - laidDot_);
  }
  const double dot = laidDot_ / stepSeconds_ / frameSteps_;
  // How evenly the sender keys: hand keying spreads lengths, a machine's
  // only by what noise blurs at the edges.
  for (std::size_t i = 0; i < sign.marks.size(); ++i) {
    const auto [start, length] = sign.marks[i];
    const double off = std::log(length / (dot * (sign.pattern[i] == '-' ? 3 : 1)));
    spreadPower_ += kSpreadFollow * (off * off - spreadPower_);
    if (i + 1 < sign.marks.size()) {
      const double gap = static_cast<double>(sign.marks[i + 1].first - start - static_cast<std::size_t>(length));
      const double gapOff = std::log(std::max(gap, 0.5) / dot);
      spreadPower_ += kSpreadFollow * (gapOff * gapOff - spreadPower_);
    }
  }
  // The gaps between patterns and between words form two clusters 3:7
  // apart (more under Farnsworth): the shorter gives the pattern gap.
  // Each gap as it was classed would only confirm the class it was put in.
  const double gapDots = static_cast<double>(sign.gapBefore) / dot;
  if (sign.gapBefore > 0 && gapDots > 2 && gapDots < 100) {
    recentGaps_[gapCount_++ % recentGaps_.size()] = gapDots;
    if (gapCount_ >= 6) {
      const std::size_t n = std::min(gapCount_, recentGaps_.size());
      const double gap = ShortFromClusters(std::vector<double>(recentGaps_.begin(), recentGaps_.begin() + n), 7.0 / 3);
      // Far from what was assumed (Farnsworth spacing heard too early to
      // tell): taken at once.
      if (gap > 0) {
        charGapDots_ = std::abs(gap - charGapDots_) > 0.4 * charGapDots_ ? gap : charGapDots_ + kFollow * (gap - charGapDots_);
        charGapDots_ = std::max(2.5, charGapDots_);
      }
    }
  }
  // When the sender changes speed, the slicer's marks lead the way, where
  // they stand clear of the noise.
  if (std::abs(laidDot_ - dot_) > kLaidDrift * dot_ && markLevel_ > kLeadingContrast * spaceLevel_) laidDot_ = dot_;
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
  if (voice_ == Voice::Trellis) TakeSigns(true);
}

std::string MorseDecoder::TakeMorse() {
  std::string out;
  out.swap(out_);
  return out;
}

}  // namespace corvane
