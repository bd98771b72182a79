// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// What the practice window remembers between runs (QSettings, beside the
// Morse window's own): the material, lesson, speeds and counts, the
// learner's text and the band conditions.

#include <QString>

#include <optional>

#include "morse/practice/band_conditions.h"
#include "morse/practice/practice_material.h"

namespace corvane {

// The Koch method's character speed is 20 WPM at the least.
inline constexpr int kPracticeMinWpm = 20;
inline constexpr int kPracticeMaxWpm = 60;
inline constexpr int kPracticeMinFarnsworthWpm = 5;

struct PracticeChoices {
  MaterialKind material = MaterialKind::Groups;
  int lesson = 1;
  int wpm = 20;
  int farnsworthWpm = 15;
  int groupLength = 5;  // 0: random lengths
  int count = 10;
  QString ownText;
  BandConditions band;

  // None before the first save; values out of range read back as the nearest allowed.
  static std::optional<PracticeChoices> Load();
  void Save() const;
};

}  // namespace corvane
