// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Choices from a seeded std::mt19937 that come out the same with every
// standard library: the engine's output is fixed by the standard, the
// distributions of <random> are not.

#include <cstddef>
#include <random>
#include <vector>

namespace corvane {

// Uniform in [0, n); n > 0.
std::size_t RandomIndex(std::mt19937& random, std::size_t n);
// Uniform in [low, high].
int RandomBetween(std::mt19937& random, int low, int high);
// An index drawn in proportion to its weight; weights not empty, none
// negative, at least one positive.
std::size_t WeightedIndex(std::mt19937& random, const std::vector<double>& weights);

}  // namespace corvane
