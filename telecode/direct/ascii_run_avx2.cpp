// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Built with -mavx2 on x86-64 only; see telecode/direct/simd_level.h.
#include "telecode/direct/ascii_run_avx2.h"

#include <immintrin.h>

#include <cstdint>

namespace corvane {

const unsigned char* SkipAsciiAvx2(const unsigned char* p, const unsigned char* end) {
  while (end - p >= 64) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    // One test covers both halves, since a byte's top bit is set just from 0x80 on.
    if (_mm256_movemask_epi8(_mm256_or_si256(low, high)) != 0) {
      // The casts to 32 bits keep a low mask with bit 31 set from sign-extending over the high
      // half; byte 35 becomes bit 35.
      const std::uint64_t bits = static_cast<std::uint32_t>(_mm256_movemask_epi8(low)) |
                                 std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(high))} << 32;
      return p + __builtin_ctzll(bits);
    }
    p += 64;
  }
  // Up to 63 bytes from here are still unchecked, left to the caller.
  return p;
}

}  // namespace corvane
