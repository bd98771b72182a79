// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/random_pick.h"

#include <cstdint>
#include <numeric>

namespace corvane {

std::size_t RandomIndex(std::mt19937& random, std::size_t n) {
  // The bias of one 32-bit draw scaled to n is far below what practice text
  // could show for the few hundred choices it makes.
  return static_cast<std::size_t>((static_cast<std::uint64_t>(random()) * n) >> 32);
}

int RandomBetween(std::mt19937& random, int low, int high) {
  return low + static_cast<int>(RandomIndex(random, static_cast<std::size_t>(high - low) + 1));
}

std::size_t WeightedIndex(std::mt19937& random, const std::vector<double>& weights) {
  const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
  double at = static_cast<double>(random()) / 4294967296.0 * total;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (at < weights[i]) return i;
    at -= weights[i];
  }
  // Rounding can leave at just past the last weight: the last positive one.
  for (std::size_t i = weights.size(); i-- > 0;)
    if (weights[i] > 0) return i;
  return 0;
}

}  // namespace corvane
