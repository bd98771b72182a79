// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// What morse remembers between runs: the sound's speed, spacing, pitch and
// volume, and the alphabet chosen for decoding.

#include "morse/codec/morse_alphabet.h"
#include "morse/sound/keying.h"

namespace corvane {

struct MorseSettings {
  KeyingSettings keying;
  MorseAlphabet alphabet = MorseAlphabet::Latin;

  // Out-of-range values read back as the nearest allowed ones.
  static MorseSettings Load();
  void Save() const;
};

inline constexpr int kMinWpm = 5;
inline constexpr int kMaxWpm = 60;
inline constexpr int kMinToneHz = 300;
inline constexpr int kMaxToneHz = 1200;

}  // namespace corvane
