// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Copy practice as on the air: the round's Morse made into the sound a
// receiver hears, with noise, fading, a second station near it and static,
// by the band library the decoder's tests use.

#include <cstdint>
#include <string>
#include <vector>

#include "morse/sound/keying.h"

namespace corvane {

struct BandConditions {
  bool on = false;
  int snrDb = 10;         // the tone over white noise in 2,500 Hz
  bool fading = false;    // QSB: slow swings down to kFadeDb below
  bool secondSignal = false;  // another station kSecondOffsetHz above, kSecondLevelDb weaker
  bool crashes = false;   // static crashes, kCrashesPerSecond on average

  static constexpr int kMinSnrDb = -10;
  static constexpr int kMaxSnrDb = 30;
  static constexpr double kFadeDb = 15;
  static constexpr double kFadeHz = 0.15;
  static constexpr double kSecondOffsetHz = 250;
  static constexpr double kSecondLevelDb = -6;
  static constexpr double kCrashesPerSecond = 0.6;
};

// The round's sound at `rate`, the tone at the keying's volume as its peak;
// the same seed makes the same sound.
std::vector<std::int16_t> BandSound(const std::string& morse, const KeyingSettings& keying,
                                    const BandConditions& conditions, int rate, std::uint32_t seed);

}  // namespace corvane
