// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/character_weights.h"

#include <algorithm>

namespace corvane {

// Adds up per-character counts and turns a character's share of errors into a weight from 1 to 5
// for random draws, with lists of weights kept in the order of their characters.
void AddTallies(Tallies& into, const Tallies& more) {
  for (const auto& [c, tally] : more) {
    into[c].sent += tally.sent;
    into[c].errors += tally.errors;
  }
}

double CharacterWeight(char c, const Tallies& recent) {
  const auto found = recent.find(c);
  // Also keeps the division below from dividing by zero.
  if (found == recent.end() || found->second.sent <= 0) return 1.0;
  // With 3 errors in 12 sent the rate is 0.25 and the weight 1 + 4 × 0.25 = 2.
  const double rate = std::min(1.0, static_cast<double>(found->second.errors) / found->second.sent);
  return 1.0 + kErrorBoost * std::max(0.0, rate);
}

std::vector<double> CharacterWeights(std::string_view characters, const Tallies& recent) {
  std::vector<double> weights;
  weights.reserve(characters.size());
  for (char c : characters) weights.push_back(CharacterWeight(c, recent));
  return weights;
}

}  // namespace corvane
