// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A seeded history of practice rounds, one a day, for the store and chart
// tests.

#include <random>
#include <vector>

#include "morse/practice/koch_order.h"
#include "morse/practice/practice_round.h"

namespace corvane {

// Builds one round a day from 5 January 2026, drawing speeds, material and tallies from a single
// generator, so the same seed repeats the history and a longer one begins with the shorter one's
// rounds.
inline std::vector<PracticeRound> SeededHistory(int rounds, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<PracticeRound> history;
  const QDateTime first(QDate(2026, 1, 5), QTime(18, 30), Qt::UTC);
  for (int i = 0; i < rounds; ++i) {
    PracticeRound round;
    round.playedAt = first.addDays(i).addSecs(static_cast<int>(random() % 3600));
    // Moves up a lesson after three rounds, so 12 rounds reach lesson 4.
    round.lesson = 1 + i / 3;
    round.charWpm = 20 + static_cast<int>(random() % 5);
    round.effectiveWpm = round.charWpm - 5;
    round.material = static_cast<MaterialKind>(random() % 5);
    for (char c : LessonCharacters(round.lesson)) {
      CharacterTally& tally = round.perCharacter[c];
      tally.sent = 5 + static_cast<int>(random() % 10);
      // At most half are errors: 5 sent allows 0 to 2.
      tally.errors = static_cast<int>(random() % (tally.sent / 2 + 1));
      round.characters += tally.sent;
      round.errors += tally.errors;
    }
    round.score = 100.0 * (round.characters - round.errors) / round.characters;
    history.push_back(round);
  }
  return history;
}

}  // namespace corvane
