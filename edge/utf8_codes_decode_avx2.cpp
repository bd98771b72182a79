// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Built with -mavx2 on x86-64 only; see edge/simd_level.h.
#include "edge/utf8_codes_decode_avx2.h"

#include <immintrin.h>

#include <cstring>

namespace corvane {

namespace {

inline unsigned Mask(__m256i bytes) { return static_cast<unsigned>(_mm256_movemask_epi8(bytes)); }

// The bytes that keep four digits after them in the same token from being a
// code: digits and # $ % & ( + - / =. By low nibble, a bit for each high
// nibble (2 and 3) where that byte blocks.
inline unsigned BlockingBits(__m256i v) {
  const __m256i byLow = _mm256_setr_epi8(2, 2, 2, 3, 3, 3, 3, 2, 3, 2, 0, 1, 0, 3, 0, 1,  //
                                         2, 2, 2, 3, 3, 3, 3, 2, 3, 2, 0, 1, 0, 3, 0, 1);
  const __m256i byHigh = _mm256_setr_epi8(0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                          0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i low = _mm256_shuffle_epi8(byLow, _mm256_and_si256(v, nibble));
  const __m256i high = _mm256_shuffle_epi8(byHigh, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble));
  return ~Mask(_mm256_cmpeq_epi8(_mm256_and_si256(low, high), _mm256_setzero_si256()));
}

}  // namespace

const unsigned char* TakeCodeTokensAvx2(const unsigned char* p, const unsigned char* const end, char*& out,
                                        const std::uint32_t* const textsByKey) {
  char* o = out;
  // Every window's copies read up to 32 bytes past its last separator.
  while (end - p >= 64) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const unsigned digits = Mask(_mm256_cmpeq_epi8(_mm256_max_epu8(v, _mm256_set1_epi8('0')),
                                                   _mm256_min_epu8(v, _mm256_set1_epi8('9'))));
    const unsigned lfs = Mask(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n')));
    const unsigned crs = Mask(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r')));
    // Whole tokens up to the last space or LF before a CR.
    const unsigned separators =
        (lfs | Mask(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(' ')))) & ((crs ^ (crs - 1)) & ~crs);
    if (separators == 0) break;
    const unsigned n = 32 - static_cast<unsigned>(__builtin_clz(separators));
    // Four digits and a separator, with no blocking byte before them.
    const unsigned fourDigits = digits & (digits >> 1) & (digits >> 2) & (digits >> 3);
    unsigned codes = fourDigits & (separators >> 4) & ~(BlockingBits(v) << 1);
    // Low nibbles, each shifted up and joined with that of the byte two on:
    // the 16-bit word at a code's first digit is then
    // Utf8CodeTables::DigitsKey of its four digits.
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    alignas(32) unsigned char keys[32];
    _mm256_store_si256(reinterpret_cast<__m256i*>(keys),
                       _mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(v, nibble), 4),
                                       _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 2)), nibble)));
    unsigned done = 0;  // bytes of the window gone out
    while (codes != 0) {
      const unsigned at = static_cast<unsigned>(__builtin_ctz(codes));
      codes &= codes - 1;
      std::uint16_t key;
      std::memcpy(&key, keys + at, 2);
      const std::uint32_t text = textsByKey[key];
      if ((text >> 24) != 3) {
        // The scalar way from the token's start; what went out of it
        // before the code is taken back.
        const unsigned before = separators & ((1u << at) - 1);
        const unsigned start = before == 0 ? 0 : 32 - static_cast<unsigned>(__builtin_clz(before));
        if (start > done) {
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(o),
                              _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + done)));
          o += start - done;
        }
        out = o;
        return p + start;
      }
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + done)));
      o += at - done;
      // The text's length byte becomes the LF that goes out after it
      // where one ended the code.
      const std::uint32_t withLf = text ^ ((3u ^ '\n') << 24);
      std::memcpy(o, &withLf, 4);
      o += 3 + ((lfs >> (at + 4)) & 1);
      done = at + 5;
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + done)));
    o += n - done;
    p += n;
  }
  out = o;
  return p;
}

}  // namespace corvane
