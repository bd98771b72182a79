// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace corvane {

struct KeyingSettings {
  double wpm = 20;            // character speed, 5..60
  double farnsworthWpm = 20;  // overall speed, <= wpm (equal: no Farnsworth spacing)
  double toneHz = 600;        // 300..1200
  double volume = 0.8;        // 0..1, peak amplitude as a fraction of full scale
  int sampleRate = 48000;
};

// One key-down or key-up stretch. textBegin/textEnd: the byte range of the
// Morse text that this element belongs to, for highlighting. A key-down or a
// gap inside a pattern carries the pattern's range; a gap between patterns
// carries the bytes between them (the spaces and anything skipped).
struct KeyElement {
  bool keyDown;
  double seconds;
  std::size_t textBegin;
  std::size_t textEnd;
};

// Morse text as EncodeMorse writes it: '.' and '-' make patterns; one space
// ends a pattern (a 3-unit gap after it), each further space adds a word gap
// (7 units in all for the first); any other byte is skipped, but a run of them
// between patterns counts like a word gap. PARIS timing: dot = 1200/wpm ms,
// dash 3 dots, gap inside a pattern 1 dot. Farnsworth stretches only the 3-
// and 7-unit gaps: the time a PARIS word loses at the slower overall speed is
// spread over its 19 gap units. Silence before the first and after the last
// pattern is left out. Settings out of range are clamped.
std::vector<KeyElement> TimeMorse(std::string_view morse, const KeyingSettings& settings);

// The settings with every field clamped to the range the sound supports.
KeyingSettings ClampKeying(const KeyingSettings& settings);

}  // namespace corvane
