// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace corvane {

// The centre of the line that peaks in bin k (0 < k < p.size() - 1), in
// bins: a parabola through the log powers of k and its neighbours.
template <class Power>
double PeakCentre(const std::vector<Power>& p, std::size_t k) {
  const double a = std::log(p[k - 1] + 1e-30), b = std::log(p[k] + 1e-30), c = std::log(p[k + 1] + 1e-30);
  const double d = a - 2 * b + c;
  return static_cast<double>(k) + (d < 0 ? std::clamp(0.5 * (a - c) / d, -0.5, 0.5) : 0.0);
}

}  // namespace corvane
