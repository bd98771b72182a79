// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <QDateTime>

#include "morse/practice/character_weights.h"
#include "morse/practice/practice_material.h"

namespace corvane {

// One round of copy practice as the progress store keeps it.
struct PracticeRound {
  QDateTime playedAt;  // kept in UTC
  int lesson = 1;
  double charWpm = 20;
  double effectiveWpm = 20;  // the Farnsworth speed; equal to charWpm without
  MaterialKind material = MaterialKind::Groups;
  int characters = 0;  // sent, spaces not counted
  int errors = 0;      // wrong, missed and extra
  double score = 0;    // percent
  Tallies perCharacter;
};

}  // namespace corvane
