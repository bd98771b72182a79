// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "morse/codec/morse_alphabet.h"
#include "morse/sound/carrier_follower.h"
#include "morse/sound/decimator.h"
#include "morse/sound/input_level.h"
#include "morse/sound/keying_trellis.h"
#include "morse/sound/pitch_finder.h"
#include "morse/sound/pitch_tracker.h"
#include "morse/sound/run_tracker.h"
#include "morse/sound/spectrum_frames.h"
#include "morse/sound/timing_estimate.h"

namespace corvane {

// Reads Morse from sound, block by block (files and live input alike).
//
// The input is brought down to 4..16 kHz. Spectra of 64 ms frames every
// 16 ms find the tone (an averaged spectrum, PitchFinder) and then follow it
// (PitchTracker), with the noise's level near it; the samples wait meanwhile.
// An oscillator that follows the pitch mixes the tone to zero, and the
// magnitude of a moving sum over half a dot is the tone's envelope, which no
// drift or chirp of the tone's phase disturbs. Against the noise's level and
// the marks' level (followed through fading), each step's envelope gives the
// log-likelihood of tone against silence, and the keying is decided whole
// from those (KeyingTrellis), some 20 dots behind the sound. The decided
// signs in turn give the dot, the weighting, the gap between patterns and
// how evenly the sender keys. A squelch holds the evidence at silence while
// the marks' level hardly stands above the noise: noise alone, static and
// the pauses between transmissions give no text. Where the marks keep their
// phase from one to the next, as a transmitter's oscillator that runs on
// between them gives, each step is weighed against the phase the marks
// around it foretell instead (CarrierFollower holds the phase still): some
// 3 dB better in noise.
//
// Until the speed is judged for good, trial passes over the first seconds,
// a quarter second apart (half a second once text flows), give the signs two
// of them in a row agree on: the first text comes that much sooner, and the
// pass that follows gives only what comes after them.
class MorseDecoder {
 public:
  // With an alphabet, a sign that only other alphabets have (---- reading
  // Latin) is as unreadable as any other; without, every alphabet's signs
  // come out.
  explicit MorseDecoder(int sampleRate, std::optional<MorseAlphabet> alphabet = std::nullopt);
  // Any block size, mono, -1..1 or any other level; NaN and infinities are
  // silence (InputLevel).
  void Feed(const float* samples, std::size_t n);
  // End of input: flush what is pending.
  void Finish();
  // Takes the tone at `hz` from the start and keeps it there, for sound
  // whose tone something else holds in place (one channel of a band).
  void HoldPitch(double hz);
  // Morse text decoded since the last call, shaped as EncodeMorse writes it:
  // each pattern followed by a space, one more space between words; a sign
  // that could not be read is '*' with no space after it.
  std::string TakeMorse();
  // False while nothing that looks like Morse was found.
  bool HeardMorse() const { return patterns_ > 0; }
  // What is followed: 0 until found.
  double PitchHz() const { return locked_ ? pitch_ : 0; }
  double Wpm() const { return timed_ ? 1.2 / dot_ : 0; }
  // The tone's key-down power over the noise's in 2,500 Hz, while it is heard.
  double SnrDb() const;

 private:
  struct HopInfo {
    float pitch, noise;
  };
  void TakeDecimated(const float* x, std::size_t n);
  void TakeSpectra();
  void Lock(double pitch);
  void Mix(bool all);
  void Step(std::complex<float> sum, double noise);
  void StartStreaming(const TimingEstimate& e);
  struct Waiting;
  void Stream(std::complex<float> sum, double noise, double mixPitch);
  void Weigh(const Waiting& w, std::size_t at, int half);
  void SetWindow();
  int WindowFor() const;
  void SumWindows();
  void FollowSpeed(bool down);
  void PushFrame(double evidence);
  void TakeSigns(bool all);
  void LearnFrom(const KeyingTrellis::Sign& sign);
  void Emit(const std::string& pattern, bool wordBefore);
  KeyingTrellis::Timing TrellisTiming() const;
  // A sign a trial pass decided, where its marks lie in steps since the first.
  struct Tried {
    std::string pattern;
    bool wordBefore;
    std::size_t start, end;
  };
  void Try();
  std::size_t StepOfFrame(std::size_t frame) const { return frameEnds_[frame % KeyingTrellis::kHistory]; }

  InputLevel input_;
  std::optional<MorseAlphabet> alphabet_;
  Decimator decimator_;
  double rate_;  // after decimation
  std::vector<float> scratch_;

  // Spectra, the pitch and the noise near it, hop by hop.
  SpectrumFrames spectra_;
  std::vector<std::vector<float>> newSpectra_;
  PitchFinder finder_;
  int finderFrames_ = 0;
  PitchTracker tracker_;
  bool locked_ = false;
  double pitch_ = 0;
  double held_ = 0;
  std::deque<std::vector<float>> waitingSpectra_;  // until the pitch is found
  std::deque<HopInfo> hops_;                       // from hopBase_ on
  std::uint64_t hopBase_ = 0;
  std::uint64_t spectraSeen_ = 0;
  // Decimated samples from sampleBase_ on, not yet mixed.
  std::deque<float> samples_;
  std::uint64_t sampleBase_ = 0;
  std::uint64_t samplesSeen_ = 0;

  // Mixing down and summing into 2 ms steps.
  std::complex<double> oscillator_{1, 0};
  std::complex<double> sum_{0, 0};
  double noiseSum_ = 0;
  int summed_ = 0;
  int stepLength_ = 1;
  double stepSeconds_ = 0.002;

  // Until the speed is known.
  std::vector<std::complex<float>> firstSteps_;
  std::vector<float> firstNoise_;
  std::vector<float> firstPitch_;
  std::size_t nextEstimate_ = 0;
  bool timed_ = false;
  // The trial passes meanwhile: when the next comes, what the last decided,
  // how many of those were given, and the step the last given one ends at
  // (the pass after them gives nothing that begins sooner).
  std::size_t nextTry_ = 0;
  std::vector<Tried> lastTried_;
  std::size_t triedGiven_ = 0;
  std::size_t givenUntil_ = 0;
  bool trying_ = true;
  std::vector<Tried>* tried_ = nullptr;  // in a trial pass: where its signs go

  // Streaming: the envelope over a window of steps.
  static constexpr std::size_t kRingSteps = 512;
  std::vector<std::complex<float>> ring_ = std::vector<std::complex<float>>(kRingSteps);
  std::size_t ringPos_ = 0;
  std::complex<double> windowSum_{0, 0}, slicerSum_{0, 0};
  int window_ = 1, slicerWindow_ = 1;
  double windowDot_ = 0;
  double dot_ = 0.06;
  double charGapDots_ = 3;  // the gap between patterns, in dots
  double weight_ = 0;       // dots each mark runs long
  double spreadPower_ = 0.15 * 0.15;      // of the logarithm of dots' and gaps' lengths
  double dashSpreadPower_ = 0.15 * 0.15;  // of dashes
  double markLevel_ = 0;    // of the envelope under marks
  double noiseLevel_ = 0;   // per-sample variance near the tone
  double noiseSlow_ = 0;    // the same over the last seconds, crashes left out
  bool open_ = false;       // the squelch
  double snrSlow_ = 0;      // the marks' level over the noise's, per window, followed slowly
  double excessSlow_ = 0, excessRecent_ = 0;  // the window's power over the noise's, less one, followed
  RunTracker slicer_;       // the envelope against half the marks' level...
  std::array<double, 16> recentMarks_{};  // ...and the marks it gives, in seconds
  std::size_t markCount_ = 0;
  double leadDot_ = 0;  // a new speed the marks suggest, until confirmed
  std::size_t leadSince_ = 0;
  std::array<double, 3> recentSpaces_{};  // the slicer's last gaps, in seconds
  std::size_t spaceCount_ = 0;
  unsigned overlong_ = 0;  // of the last four marks, those far longer than a dash (a bit each)
  double heardSnr_ = 0;     // per window, while open
  // The steps again, the phase held still across marks (carrier_), and
  // their sum over the reference's span; each step waits until the
  // reference around it is known.
  struct Waiting {
    std::complex<float> z;
    double level, variance, envelope, power, tracked;
    bool open, crash;
  };
  CarrierFollower carrier_{0.002};
  std::vector<std::complex<float>> steady_ = std::vector<std::complex<float>>(kRingSteps);  // indexed as ring_
  std::complex<double> reference_{0, 0};
  int referenceHalf_ = 0;
  std::deque<Waiting> waiting_;
  double coherence_ = 0;
  double coherenceCross_ = 0, coherenceAround_ = 0, coherenceOuter_ = 0;  // followed, as coherence_ is made of
  std::size_t coherenceSeen_ = 0;
  std::size_t markSeen_ = 0;  // the step of the last mark weighed for it
  bool phased_ = false;
  int frameSteps_ = 1;
  int frameFill_ = 0;
  double frameSum_ = 0;
  KeyingTrellis trellis_;
  std::array<double, 16> recentGaps_{};
  std::size_t gapCount_ = 0;
  std::size_t steps_ = 0;
  int patterns_ = 0;
  std::string out_;
  bool learning_ = false;  // the first pass over the first seconds
  // The marks' level as the decided marks show it, against the tracked one;
  // by frame, the envelope's power over the noise's and the tracked level
  // (0 while the squelch was shut).
  double levelRatio_ = 1;
  double framePower_ = 0, frameLevel_ = 0;
  std::vector<float> framePowers_ = std::vector<float>(KeyingTrellis::kHistory);
  std::vector<float> frameLevels_ = std::vector<float>(KeyingTrellis::kHistory);
  // By frame, the steps weighed when it ended.
  std::size_t weighed_ = 0;
  std::vector<std::size_t> frameEnds_ = std::vector<std::size_t>(KeyingTrellis::kHistory);
};

}  // namespace corvane
