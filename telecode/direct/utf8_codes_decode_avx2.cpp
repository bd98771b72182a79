// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Built with -mavx2 on x86-64 only; see telecode/direct/simd_level.h.
#include "telecode/direct/utf8_codes_decode_avx2.h"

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

// Shuffles that put a word, repeated across a register, at a byte of 32
// (the rest zero), for a code's text over its digits: entry at + 3, from a
// code three bytes before the register, whose last byte it holds, to
// places from kNowhere on, past its end, where it puts nothing.
constexpr int kPlaceBefore = 3;
constexpr int kNowhere = 35;
constexpr int kTurns = 7;
struct PlaceShuffles {
  alignas(32) unsigned char control[kPlaceBefore + kNowhere + kTurns][32];
};

constexpr PlaceShuffles MakePlaceShuffles() {
  PlaceShuffles t{};
  for (int at = -kPlaceBefore; at < kNowhere + kTurns; ++at) {
    for (int j = 0; j < 32; ++j) {
      t.control[at + kPlaceBefore][j] = j >= at && j < at + 4 ? static_cast<unsigned char>(j - at) : 0x80;
    }
  }
  return t;
}

constexpr PlaceShuffles kPlace = MakePlaceShuffles();

// The bytes of a 32-byte window that `keep` names, in order, to o; gives
// where they end, and stores up to 8 bytes past it.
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

// What a step reads of 32 bytes, a bit for each byte.
struct WindowBits {
  std::uint64_t digits, lfs, separators, crs, blocking;
};

inline WindowBits ReadBits(__m256i v) {
  const unsigned lfs = Mask(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n')));
  return {Mask(_mm256_cmpeq_epi8(_mm256_max_epu8(v, _mm256_set1_epi8('0')), _mm256_min_epu8(v, _mm256_set1_epi8('9')))),
          lfs, lfs | Mask(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(' '))),
          Mask(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r'))), BlockingBits(v)};
}

// Low nibbles, each shifted up and joined with that of the byte two on: the
// 16-bit word at a code's first digit is then Utf8CodeTables::DigitsKey of
// its four digits.
inline __m256i JoinedNibbles(__m256i v, const unsigned char* twoOn) {
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  return _mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(v, nibble), 4),
                         _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(twoOn)), nibble));
}

// Each text of the codes of 32 bytes over its code's first digits, the
// rest zero. A code's bit is at its place plus `before` (0, or kPlaceBefore
// for the codes from that many bytes before the 32 on, whose last bytes
// can be in them); keys is at the bits' first place, and readable up to
// kNowhere + kTurns bytes on. No more than seven codes start in 35 bytes:
// seven turns, each a code or nothing, cost less than a turn for each code
// and a mispredicted end where the counts vary as they do in text. A bit
// from kNowhere on for each turn keeps the bits from running out.
inline __m256i PlaceTexts(std::uint32_t codeBits, unsigned before, const unsigned char* keys,
                          const std::uint32_t* textsByKey) {
  std::uint64_t codes = codeBits | ((std::uint64_t{1} << kTurns) - 1) << kNowhere;
  __m256i texts = _mm256_setzero_si256();
#pragma GCC unroll 7
  for (int turn = 0; turn < kTurns; ++turn) {
    const unsigned at = static_cast<unsigned>(__builtin_ctzll(codes));
    codes &= codes - 1;
    std::uint16_t key;
    std::memcpy(&key, keys + at, 2);
    const __m256i text = _mm256_set1_epi32(static_cast<int>(textsByKey[key]));
    texts = _mm256_or_si256(texts, _mm256_shuffle_epi8(text, _mm256_load_si256(reinterpret_cast<const __m256i*>(
                                                                 kPlace.control[at + kPlaceBefore - before]))));
  }
  return texts;
}

}  // namespace

const unsigned char* TakeCodeTokensAvx2(const unsigned char* p, const unsigned char* const end, char*& out,
                                        const std::uint32_t* const textsByKey) {
  char* o = out;
  // The keys of a step's 64 bytes from keys + 32 on, with room before and
  // after them for PlaceTexts.
  alignas(32) unsigned char keys[32 + 64 + 32] = {};
  // A step takes the whole tokens of 64 bytes, and reads two more.
  while (end - p >= kAvx2CodeTokensReach) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    const WindowBits a = ReadBits(low), b = ReadBits(high);
    const std::uint64_t digits = a.digits | b.digits << 32, crs = a.crs | b.crs << 32;
    const std::uint64_t lfs = a.lfs | b.lfs << 32;
    // A CR before an LF ends a token as the LF would, and goes; the LF then
    // ends an empty one. Whole tokens up to the last separator before any
    // other CR.
    const std::uint64_t crLfs = crs & (lfs >> 1), loneCrs = crs & ~crLfs;
    const std::uint64_t separators =
        (a.separators | b.separators << 32 | crLfs) & ((loneCrs ^ (loneCrs - 1)) & ~loneCrs);
    if (separators == 0) break;
    unsigned n = (63 ^ static_cast<unsigned>(__builtin_clzll(separators))) + 1;
    // Four digits and a separator, with no blocking byte before them.
    const std::uint64_t fourDigits = digits & (digits >> 1) & (digits >> 2) & (digits >> 3);
    std::uint64_t codes = fourDigits & (separators >> 4) & ~((a.blocking | b.blocking << 32) << 1);
    _mm256_store_si256(reinterpret_cast<__m256i*>(keys + 32), JoinedNibbles(low, p + 2));
    _mm256_store_si256(reinterpret_cast<__m256i*>(keys + 64), JoinedNibbles(high, p + 34));
    // Each code's text over its first digits; the byte after the text, and
    // a space after the code, are then left out.
    const __m256i lowTexts = PlaceTexts(static_cast<std::uint32_t>(codes), 0, keys + 32, textsByKey);
    const __m256i highTexts =
        PlaceTexts(static_cast<std::uint32_t>(codes >> (32 - kPlaceBefore)), kPlaceBefore, keys + 64 - kPlaceBefore,
                   textsByKey);
    // Each text's length byte, after its three bytes, must be 3.
    const __m256i three = _mm256_set1_epi8(3);
    const std::uint64_t threes = Mask(_mm256_cmpeq_epi8(lowTexts, three)) |
                                 std::uint64_t{Mask(_mm256_cmpeq_epi8(highTexts, three))} << 32;
    bool last = false;
    if (((codes << 3) & ~threes) != 0) {
      // A code's text is none or not three bytes: the tokens before its
      // token, and the scalar way from there.
      unsigned at = 0;
      for (std::uint64_t c = codes; c != 0; c &= c - 1) {
        at = static_cast<unsigned>(__builtin_ctzll(c));
        std::uint16_t key;
        std::memcpy(&key, keys + 32 + at, 2);
        if ((textsByKey[key] >> 24) != 3) break;
      }
      const std::uint64_t before = separators & ((std::uint64_t{1} << at) - 1);
      n = before == 0 ? 0 : (63 ^ static_cast<unsigned>(__builtin_clzll(before))) + 1;
      if (n == 0) break;
      codes &= (std::uint64_t{1} << at) - 1;
      last = true;
    }
    const std::uint64_t kept = ~((codes << 3) | ((codes << 4) & ~lfs) | crLfs) & (~std::uint64_t{0} >> (64 - n));
    // No byte of a three-byte text is 0: where the texts have none, the
    // input stands.
    const __m256i zero = _mm256_setzero_si256();
    o = PutKept(_mm256_blendv_epi8(lowTexts, low, _mm256_cmpeq_epi8(lowTexts, zero)), static_cast<std::uint32_t>(kept), o);
    o = PutKept(_mm256_blendv_epi8(highTexts, high, _mm256_cmpeq_epi8(highTexts, zero)),
                static_cast<std::uint32_t>(kept >> 32), o);
    p += n;
    if (last) break;
  }
  out = o;
  return p;
}

}  // namespace corvane
