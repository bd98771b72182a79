// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Scores a learner's copy against the text sent: both are aligned by the
// smallest number of edits (a character wrong, missed or extra), traced
// back so that each character carries its mark.

#include <string>
#include <string_view>
#include <vector>

#include "morse/practice/character_weights.h"

namespace corvane {

enum class MarkKind : unsigned char { Right, Wrong, Missed, Extra };

// One step of the alignment. sent is 0 for an extra character, typed is 0
// for a missed one.
struct Mark {
  MarkKind kind;
  char sent;
  char typed;
  bool operator==(const Mark&) const = default;
};

// A copy scores 90% or better to open the next lesson.
inline constexpr double kPassPercent = 90.0;

struct CopyScore {
  std::vector<Mark> marks;  // in order, spaces included
  // Spaces only separate groups: these count the other characters.
  int sentCharacters = 0;
  int right = 0;
  int wrong = 0;
  int missed = 0;
  int extra = 0;
  // (right - extra) / sentCharacters, as a percentage, never below 0; 0 when
  // nothing was sent.
  double percent = 0;
  // Each sent character: how often it was sent, and copied wrong or missed.
  Tallies characters;

  int Errors() const { return wrong + missed + extra; }
  bool OffersNextLesson() const { return sentCharacters > 0 && percent >= kPassPercent; }
};

// Upper case, every run of white space one space, none at the ends.
std::string NormalizeCopy(std::string_view text);

// Both texts are normalized first. A space is never aligned with another
// character, so a missed group break cannot hide a missed letter. The
// alignment takes (sent + 1) x (typed + 1) bytes.
CopyScore ScoreCopy(std::string_view sent, std::string_view typed);

}  // namespace corvane
