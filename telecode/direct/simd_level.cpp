// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "telecode/direct/simd_level.h"

#include <atomic>

namespace corvane {

namespace {

bool ProcessorHasAvx2() {
#if defined(CORVANE_AVX2_KERNELS) && (defined(__GNUC__) || defined(__clang__))
  // The kernels are built with BMI2 as well, which every AVX2 processor
  // known has; asked anyway, so one without it never runs them.
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2");
#else
  return false;
#endif
}

std::atomic<bool> allowed{true};

}  // namespace

bool UseAvx2() {
  static const bool has = ProcessorHasAvx2();
  return has && allowed.load(std::memory_order_relaxed);
}

void AllowAvx2ForTesting(bool allow) { allowed.store(allow, std::memory_order_relaxed); }

}  // namespace corvane
