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

// Shuffles that keep the bytes of eight that a mask's bits name, in order
// at the front: by mask, the bytes' places and their count.
struct KeepShuffles {
  alignas(8) unsigned char control[256][8];
  unsigned char length[256];
};

constexpr KeepShuffles MakeKeepShuffles() {
  KeepShuffles t{};
  for (int mask = 0; mask < 256; ++mask) {
    int n = 0;
    for (int b = 0; b < 8; ++b) {
      if ((mask >> b) & 1) t.control[mask][n++] = static_cast<unsigned char>(b);
    }
    t.length[mask] = static_cast<unsigned char>(n);
    for (; n < 8; ++n) t.control[mask][n] = 0x80;
  }
  return t;
}

constexpr KeepShuffles kKeep = MakeKeepShuffles();

// The bytes of a 32-byte window that `keep` names, in order, to o; stores
// 32 bytes from o on, and gives where the kept bytes end.
inline char* PutKept(__m256i window, unsigned keep, char* o) {
  const unsigned k0 = keep & 0xFF, k1 = (keep >> 8) & 0xFF, k2 = (keep >> 16) & 0xFF, k3 = keep >> 24;
  const auto control8 = [](unsigned k) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kKeep.control[k]));
  };
  const __m128i low = _mm_unpacklo_epi64(control8(k0), control8(k1));
  const __m128i high = _mm_unpacklo_epi64(control8(k2), control8(k3));
  // The second eight bytes of each lane are picked from its upper half.
  const __m256i control = _mm256_add_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1),
                                          _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 8, 8, 8, 8, 8, 8, 8, 8,  //
                                                           0, 0, 0, 0, 0, 0, 0, 0, 8, 8, 8, 8, 8, 8, 8, 8));
  const __m256i kept = _mm256_shuffle_epi8(window, control);
  const __m128i first = _mm256_castsi256_si128(kept), second = _mm256_extracti128_si256(kept, 1);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(o), first);
  o += kKeep.length[k0];
  _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_unpackhi_epi64(first, first));
  o += kKeep.length[k1];
  _mm_storel_epi64(reinterpret_cast<__m128i*>(o), second);
  o += kKeep.length[k2];
  _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_unpackhi_epi64(second, second));
  return o + kKeep.length[k3];
}

}  // namespace

const unsigned char* TakeCodeTokensAvx2(const unsigned char* p, const unsigned char* const end, char*& out,
                                        const std::uint32_t* const textsByKey) {
  char* o = out;
  const __m256i nibble = _mm256_set1_epi8(0x0F);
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
    unsigned n = 32 - static_cast<unsigned>(__builtin_clz(separators));
    // Four digits and a separator, with no blocking byte before them.
    const unsigned fourDigits = digits & (digits >> 1) & (digits >> 2) & (digits >> 3);
    unsigned codes = fourDigits & (separators >> 4) & ~(BlockingBits(v) << 1);
    // Low nibbles, each shifted up and joined with that of the byte two on:
    // the 16-bit word at a code's first digit is then
    // Utf8CodeTables::DigitsKey of its four digits.
    alignas(32) unsigned char keys[32];
    _mm256_store_si256(reinterpret_cast<__m256i*>(keys),
                       _mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(v, nibble), 4),
                                       _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 2)), nibble)));
    // Each code's text over its first digits in a copy of the window; the
    // byte after the text, and a space after the code, are then left out.
    alignas(32) unsigned char window[32];
    _mm256_store_si256(reinterpret_cast<__m256i*>(window), v);
    std::uint32_t notThree = 0;
    for (unsigned c = codes; c != 0; c &= c - 1) {
      const unsigned at = static_cast<unsigned>(__builtin_ctz(c));
      std::uint16_t key;
      std::memcpy(&key, keys + at, 2);
      const std::uint32_t text = textsByKey[key];
      notThree |= text ^ 0x03000000u;
      std::memcpy(window + at, &text, 4);
    }
    bool last = false;
    if ((notThree >> 24) != 0) {
      // A code's text is none or not three bytes: the window up to its
      // token, and the scalar way from there.
      unsigned at = 0;
      for (unsigned c = codes;; c &= c - 1) {
        at = static_cast<unsigned>(__builtin_ctz(c));
        std::uint16_t key;
        std::memcpy(&key, keys + at, 2);
        if ((textsByKey[key] >> 24) != 3) break;
      }
      const unsigned before = separators & ((1u << at) - 1);
      n = before == 0 ? 0 : 32 - static_cast<unsigned>(__builtin_clz(before));
      if (n == 0) break;
      codes &= (1u << at) - 1;
      last = true;
    }
    const unsigned dropped = (codes << 3) | ((codes << 4) & ~lfs);
    o = PutKept(_mm256_load_si256(reinterpret_cast<const __m256i*>(window)), ~dropped & (0xFFFFFFFFu >> (32 - n)), o);
    p += n;
    if (last) break;
  }
  out = o;
  return p;
}

}  // namespace corvane
