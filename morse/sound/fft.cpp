// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/fft.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace corvane {

// Computes an unscaled forward Fourier transform in place, first reordering the elements by
// reversed index bits, then merging transforms of length 1 into 2, 4 and so on up to n.
void Fft(std::vector<std::complex<float>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    // Adds one to j from the top bit down: for n = 8 it runs 4, 2, 6, 1.
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2 * std::numbers::pi / static_cast<double>(len);
    for (std::size_t k = 0; k < len / 2; ++k) {
      const std::complex<float> w(static_cast<float>(std::cos(angle * k)),
                                  static_cast<float>(std::sin(angle * k)));
      for (std::size_t i = k; i < n; i += len) {
        const std::complex<float> u = a[i], v = a[i + len / 2] * w;
        a[i] = u + v;
        a[i + len / 2] = u - v;
      }
    }
  }
}

}  // namespace corvane
