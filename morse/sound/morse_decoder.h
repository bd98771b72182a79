// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <string>
#include <vector>

#include "morse/sound/decimator.h"
#include "morse/sound/input_level.h"
#include "morse/sound/keying_trellis.h"
#include "morse/sound/pitch_finder.h"
#include "morse/sound/run_tracker.h"
#include "morse/sound/timing_estimate.h"

namespace corvane {

// Reads Morse from sound, block by block (files and live input alike).
//
// The input is brought down to 8..16 kHz, and an averaged spectrum finds the
// tone (the samples wait meanwhile). The tone is then mixed to zero and summed
// over 2 ms steps; the first seconds of steps set the speed and the levels
// (see EstimateTiming) and the tone's phase. From there a filter matched to
// the current dot and a phase loop give a slicer's view, mark or space, step
// by step, against a threshold midway between the tracked mark and space
// levels; its runs keep the speed, the levels and the phase followed.
//
// Where the phase is followed, each step's part in phase with the tone is
// Gaussian about zero in the gaps and about the tone's level under marks, so
// frames of about a tenth of a dot give the log-likelihood of tone against
// silence, and the keying is decided whole from them (KeyingTrellis), some
// 30 dots behind the sound. The decided patterns in turn give the dot, the
// gap between patterns, how evenly the sender keys and the tone's level.
// While no tone is heard (the power in phase with it hardly passes the power
// across it), the levels hold what they were: a pause in the sending is not
// read as text, and the text after it is decided as well as before.
// Where the phase jumps from mark to mark, the slicer's runs are the
// patterns.
class MorseDecoder {
 public:
  explicit MorseDecoder(int sampleRate);
  // Any block size, mono, -1..1 or any other level; NaN and infinities are
  // silence (InputLevel).
  void Feed(const float* samples, std::size_t n);
  // End of input: flush what is pending.
  void Finish();
  // Morse text decoded since the last call, shaped as EncodeMorse writes it:
  // each pattern followed by a space, one more space between words.
  std::string TakeMorse();
  // False while nothing that looks like Morse was found.
  bool HeardMorse() const { return patterns_ > 0; }
  double PitchHz() const { return locked_ ? pitch_ : 0; }
  double Wpm() const { return timed_ ? 1.2 / laidDot_ : 0; }

 private:
  void TakeDecimated(const float* x, std::size_t n);
  void Lock(double pitch);
  void Mix(const float* x, std::size_t n);
  void Step(std::complex<float> sum);
  void StartStreaming(const TimingEstimate& e);
  void Stream(std::complex<float> sum);
  void EndRun(const RunTracker::Run& run);
  void SetWindow();
  void StartPhase(const std::vector<std::complex<float>>& steps);
  // Compares a value with the midpoint of two tracked levels and updates them.
  bool Slice(double value, double& mark, double& space, double follow, bool holdMark = false) const;
  void EmitPattern();
  void Emit(const std::string& pattern, bool wordBefore);
  void PushFrame(double value);
  void TakeSigns(bool all);
  void LearnFrom(const KeyingTrellis::Sign& sign);
  double FullLevel() const;
  bool ToneHeard() const;
  bool Coherent() const;
  double PatternGap() const;  // seconds: a longer gap ends a pattern
  double WordGap() const;     // and a word

  InputLevel input_;
  Decimator decimator_;
  double rate_;  // after decimation
  std::vector<float> scratch_;

  // Until the pitch is found.
  PitchFinder finder_;
  int finderFrames_ = 0;
  std::vector<float> waiting_;
  bool locked_ = false;
  double pitch_ = 0;

  // Mixing down and summing.
  std::complex<double> oscillator_{1, 0};
  std::complex<double> rotation_{1, 0};
  std::complex<double> sum_{0, 0};
  int summed_ = 0;
  int stepLength_ = 1;
  double stepSeconds_ = 0.002;

  // Until the speed is known.
  std::vector<std::complex<float>> firstSteps_;
  std::size_t nextEstimate_ = 0;
  bool timed_ = false;

  // Streaming.
  std::vector<std::complex<float>> ring_;
  std::size_t ringPos_ = 0;
  int window_ = 1;
  double windowDot_ = 0;  // the dot length the window was set for
  RunTracker runs_;
  double dot_ = 0.06;
  double charGapDots_ = 3;  // the gap between patterns, in dots
  double markLevel_ = 0;  // of the envelope
  double spaceLevel_ = 0;
  std::complex<double> reference_{1, 0};  // the tone's phase
  double drift_ = 0;                       // its turn per step
  double inPhaseShare_ = 0;  // the marks' level in phase, and whole
  double markShare_ = 0;
  int phaseSteps_ = 0;  // steps the loop has learnt from
  double inPhaseMark_ = 0;  // levels of the part in phase
  double inPhaseSpace_ = 0;
  std::size_t step_ = 0;         // steps streamed so far
  double laidDot_ = 0.06;   // the dot as the decided patterns lay
  std::string pattern_;
  bool wordGap_ = false;  // a word space is due before the next pattern
  std::array<double, 24> recentMarks_{};
  std::size_t recentCount_ = 0;
  int patterns_ = 0;
  std::string out_;

  // Where the phase is followed, the keying is decided whole, a little
  // behind the sound (KeyingTrellis); the slicer's patterns are given out
  // only where it is not. Which one speaks is settled once the first
  // seconds have been streamed.
  enum class Voice { Undecided, Slicer, Trellis };
  Voice voice_ = Voice::Undecided;
  std::string slicerOut_;  // while undecided
  int slicerPatterns_ = 0;
  KeyingTrellis trellis_;
  std::vector<KeyingTrellis::Sign> heldSigns_;  // while undecided
  int frameSteps_ = 1;  // steps a frame
  double frameSum_ = 0;
  int frameFill_ = 0;
  std::vector<float> frameValues_;  // the in-phase level of recent frames
  double noisePower_ = 0;  // of each step's part across the tone's phase
  std::vector<float> frameMarks_;  // the slicer's mark level at those frames
  std::array<double, 16> recentGaps_{};  // between patterns and words, in seconds
  std::size_t gapCount_ = 0;
  double spreadPower_ = 0.15 * 0.15;  // of the decided lengths' logarithms about their due
  double levelRatio_ = 0;
  double markSmooth_ = 0;  // the slicer's mark level, followed more slowly
  double inPhasePower_ = 0;  // of the steps, in phase with the tone and across it
  double acrossPower_ = 0;
  std::size_t presenceSteps_ = 0;  // steps those have seen  // of the decided marks' level to the slicer's
};

}  // namespace corvane
