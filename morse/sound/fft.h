// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <complex>
#include <vector>

namespace corvane {

// In-place radix-2 transform; the size must be a power of two. Only the
// pitch search uses it, on a few frames a second.
void Fft(std::vector<std::complex<float>>& data);

}  // namespace corvane
