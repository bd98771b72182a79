// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// How often each character was sent and copied wrongly, and the weights
// that make the characters a learner misses come more often.

#include <map>
#include <string_view>
#include <vector>

namespace corvane {

struct CharacterTally {
  int sent = 0;
  int errors = 0;  // sent but copied wrongly or not at all
};
using Tallies = std::map<char, CharacterTally>;

void AddTallies(Tallies& into, const Tallies& more);

// A character's weight is 1 plus kErrorBoost times its recent error rate
// (errors / sent, at most 1), so one always missed comes five times as
// often as one always right; one never sent yet weighs 1.
inline constexpr double kErrorBoost = 4.0;
double CharacterWeight(char c, const Tallies& recent);
std::vector<double> CharacterWeights(std::string_view characters, const Tallies& recent);

}  // namespace corvane
