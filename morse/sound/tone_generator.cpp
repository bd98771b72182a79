// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/tone_generator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

namespace {

// Turns timed key-down and key-up elements into 16-bit sine samples. Place lays the elements end
// to end on a time axis; Fill then walks the frames in order and asks Envelope for the edge shape
// at each. A frame's time is frame / rate less half an edge, so frame 0 lies half an edge before
// the first element, and every lookup by frame uses that same shift. SetTone and ReplaceFrom act
// from done_ on, so samples already handed out stay valid.
constexpr double kHalfEdge = ToneGenerator::kEdgeSeconds / 2;

// Rises from 0 at x = -kHalfEdge to 1 at x = +kHalfEdge, 0.5 at 0.
double Edge(double x) {
  if (x <= -kHalfEdge) return 0;
  if (x >= kHalfEdge) return 1;
  // Half a cosine wave: at x = -1.25 ms a quarter of the edge is past, giving 0.5 - 0.5 * cos(pi /
  // 4), about 0.15.
  return 0.5 - 0.5 * std::cos(std::numbers::pi * (x + kHalfEdge) / ToneGenerator::kEdgeSeconds);
}

}  // namespace

ToneGenerator::ToneGenerator(std::vector<KeyElement> elements, const KeyingSettings& settings)
    : elements_(std::move(elements)), settings_(ClampKeying(settings)), amplitude_(settings_.volume * 32767.0) {
  Place();
}

void ToneGenerator::Place() {
  starts_.clear();
  keyDowns_.clear();
  double t = 0;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    starts_.push_back(t);
    if (elements_[i].keyDown) keyDowns_.push_back(i);
    t += std::max(0.0, elements_[i].seconds);
  }
  total_ = elements_.empty() ? 0
                             : static_cast<std::size_t>(std::ceil((t + ToneGenerator::kEdgeSeconds) * settings_.sampleRate));
  // Fill subtracts done_ from total_ unsigned, so a shorter replacement must not bring total_
  // below the frames already made.
  total_ = std::max(total_, done_);
  cursor_ = std::min(cursor_, keyDowns_.size());
}

void ToneGenerator::SetTone(double toneHz, double volume) {
  KeyingSettings wanted = settings_;
  wanted.toneHz = toneHz;
  wanted.volume = volume;
  wanted = ClampKeying(wanted);
  const double frame = static_cast<double>(done_);
  // Solves old * frame / rate + offset = new * frame / rate + newOffset, so it needs the old pitch
  // still in settings_. From 600 to 700 Hz at frame 12040 and 48 kHz the offset moves by -25.083
  // cycles, kept as -0.083; both sides then stand at half a cycle.
  phaseOffset_ = std::fmod(phaseOffset_ + (settings_.toneHz - wanted.toneHz) * frame / settings_.sampleRate, 1.0);
  settings_.toneHz = wanted.toneHz;
  settings_.volume = wanted.volume;
}

std::size_t ToneGenerator::NextPatternAfter(std::size_t frame) const {
  const double t = frame / static_cast<double>(settings_.sampleRate) - kHalfEdge;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    if (starts_[i] <= t || !elements_[i].keyDown) continue;
    // A gap inside a pattern carries the pattern's own range.
    if (i == 0 || elements_[i - 1].textBegin != elements_[i].textBegin) return i;
  }
  return elements_.size();
}

void ToneGenerator::ReplaceFrom(std::size_t index, std::vector<KeyElement> rest) {
  // An index past the end just appends. The kept elements get the same starts again from Place, as
  // these are sums over what precedes them.
  elements_.resize(std::min(index, elements_.size()));
  elements_.insert(elements_.end(), rest.begin(), rest.end());
  Place();
}

double ToneGenerator::Envelope(double t) {
  // Frames come in order, so a cursor over the key-downs suffices.
  while (cursor_ < keyDowns_.size()) {
    const std::size_t e = keyDowns_[cursor_];
    if (t < starts_[e] + elements_[e].seconds + kHalfEdge) break;
    ++cursor_;
  }
  if (cursor_ == keyDowns_.size()) return 0;
  const std::size_t e = keyDowns_[cursor_];
  const double start = starts_[e], end = start + elements_[e].seconds;
  // The product of the rising and the falling edge: 0.5 at both boundaries of a 60 ms dot, 1 well
  // inside it.
  return Edge(t - start) * Edge(end - t);
}

std::size_t ToneGenerator::Fill(std::int16_t* out, std::size_t frames) {
  const std::size_t n = std::min(frames, total_ - done_);
  const double rate = settings_.sampleRate;
  const double target = settings_.volume * 32767.0;
  // The largest step per frame, full scale over one edge: at 48 kHz that is 240 frames, so going
  // from volume 0.5 to 0.7 takes 48.
  const double glide = 32767.0 / (ToneGenerator::kEdgeSeconds * rate);
  for (std::size_t i = 0; i < n; ++i) {
    if (amplitude_ != target) {
      amplitude_ = amplitude_ < target ? std::min(target, amplitude_ + glide) : std::max(target, amplitude_ - glide);
    }
    const double amplitude = amplitude_;
    const std::size_t frame = done_ + i;
    const double t = frame / rate - kHalfEdge;
    const double env = Envelope(t);
    double v = 0;
    if (env > 0) {
      // The phase comes from the frame number itself: continuous, and no drift.
      const double cycles = std::fmod(settings_.toneHz * static_cast<double>(frame) / rate + phaseOffset_, 1.0);
      v = amplitude * env * std::sin(2 * std::numbers::pi * cycles);
    }
    out[i] = static_cast<std::int16_t>(std::lround(v));
  }
  done_ += n;
  return n;
}

int ToneGenerator::ElementAt(std::size_t frame) const {
  if (frame >= total_ || starts_.empty()) return -1;
  const double t = frame / static_cast<double>(settings_.sampleRate) - kHalfEdge;
  auto it = std::upper_bound(starts_.begin(), starts_.end(), t);
  // During the lead-in t is negative and no start lies at or before it; the first element is
  // given.
  if (it == starts_.begin()) return 0;
  return static_cast<int>(it - starts_.begin()) - 1;
}

std::vector<std::int16_t> RenderMorse(std::string_view morse, const KeyingSettings& settings) {
  ToneGenerator generator(TimeMorse(morse, settings), settings);
  std::vector<std::int16_t> samples(generator.FramesTotal());
  generator.Fill(samples.data(), samples.size());
  return samples;
}

}  // namespace corvane
