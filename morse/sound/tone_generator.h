// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "morse/sound/keying.h"

namespace corvane {

// Streams the samples of the elements block by block (for a pull loop),
// raised-cosine edges of about 5 ms centred on each element's boundary, so a
// dot lasts 1200/wpm ms measured at half amplitude. The sine's phase runs on
// through the gaps, so no edge clicks. The sound starts half an edge early and
// ends half an edge late, so the first and last edges are whole.
class ToneGenerator {
 public:
  ToneGenerator(std::vector<KeyElement> elements, const KeyingSettings& settings);

  // Mono; returns the frames written (fewer than asked only at the end).
  std::size_t Fill(std::int16_t* out, std::size_t frames);
  bool Done() const { return done_ >= total_; }
  std::size_t FramesTotal() const { return total_; }
  std::size_t FramesDone() const { return done_; }
  // The element sounding at a frame: its index, or -1 after the end.
  int ElementAt(std::size_t frame) const;
  const std::vector<KeyElement>& Elements() const { return elements_; }

  // Changes made while the sound is made, for the frames not yet filled:
  // a new pitch keeps the sine's phase, a new volume glides over one edge's
  // time, so neither clicks.
  void SetTone(double toneHz, double volume);
  // The first pattern that starts after the frame: its first element's
  // index, or Elements().size() when none does.
  std::size_t NextPatternAfter(std::size_t frame) const;
  // Replaces the elements from index on (none of which has started) with
  // others, as when the rest is keyed at a new speed.
  void ReplaceFrom(std::size_t index, std::vector<KeyElement> rest);

  static constexpr double kEdgeSeconds = 0.005;

 private:
  double Envelope(double t);
  void Place();

  std::vector<KeyElement> elements_;
  std::vector<double> starts_;  // each element's start, seconds after the lead-in
  KeyingSettings settings_;
  std::size_t total_ = 0;
  std::size_t done_ = 0;
  std::size_t cursor_ = 0;  // the first key-down whose falling edge may still lie ahead
  std::vector<std::size_t> keyDowns_;
  double phaseOffset_ = 0;  // cycles, so that a changed pitch goes on from the same phase
  double amplitude_;        // gliding towards settings_.volume after a change
};

// The whole sound of a Morse text at once.
std::vector<std::int16_t> RenderMorse(std::string_view morse, const KeyingSettings& settings);

}  // namespace corvane
