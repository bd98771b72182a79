// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Built with -mavx2 on x86-64 only; see telecode/direct/simd_level.h.
//
// A block is 32 bytes from a character's start, and the characters that
// start in it. Its bytes are classed at once; if every one is ASCII other
// than CR or part of a whole three-byte character, the block is cut into
// four steps, one for the characters that start in each eight bytes. A
// step's output fits sixteen bytes (three hanzi and an ASCII byte at
// most), so two steps share a 256-bit register, one in each half, and a
// step's shuffles are looked up by where its leads stand. Where every step
// starts and where its output goes follow from the block's lead mask alone,
// so no step waits on the one before. The codes are looked up one by one:
// a gather of eight costs more here than eight loads.
#include "telecode/direct/utf8_codes_encode_avx2.h"

#include <immintrin.h>

#include <array>
#include <bit>

namespace corvane {

namespace {

// What a step does with the characters that start in its first eight bytes,
// by the mask of their leads (bit j: a three-byte character starts at j).
// Every step looks three codes up; those past its characters look up key 0
// and go nowhere.
struct alignas(16) StepShuffles {
  // Dword i: the i-th character's three bytes, then 0; 0 past the last.
  std::uint8_t keys[16];
  // Output bytes from the input: the ASCII ones, and spaces from byte 15,
  // which no step reads and which is made a space.
  std::uint8_t ascii[16];
  // Output bytes from the codes, dword i the i-th character's: the digits.
  std::uint8_t digits[16];
};

constexpr std::uint8_t kZero = 0x80;  // a shuffle index that gives 0
constexpr std::uint8_t kSpace = 15;

constexpr std::array<StepShuffles, 256> MakeStepShuffles() {
  std::array<StepShuffles, 256> table{};
  for (unsigned leads = 0; leads < 256; ++leads) {
    StepShuffles& s = table[leads];
    for (int i = 0; i < 16; ++i) s.keys[i] = s.ascii[i] = s.digits[i] = kZero;
    // Leads closer than three bytes never come from a block that passed
    // the checks: such masks make nothing.
    if ((leads & leads >> 1) != 0 || (leads & leads >> 2) != 0) continue;
    unsigned out = 0, n = 0;
    for (unsigned j = 0; j < 8;) {
      if ((leads >> j & 1) != 0) {
        for (unsigned k = 0; k < 3; ++k) s.keys[4 * n + k] = static_cast<std::uint8_t>(j + k);
        for (unsigned k = 0; k < 4; ++k) s.digits[out + k] = static_cast<std::uint8_t>(4 * n + k);
        s.ascii[out + 4] = kSpace;
        out += 5;
        ++n;
        j += 3;
      } else {
        s.ascii[out++] = static_cast<std::uint8_t>(j++);
      }
    }
  }
  return table;
}

constexpr std::array<StepShuffles, 256> kStepShuffles = MakeStepShuffles();

[[gnu::always_inline]] inline __m256i Halves(const void* low, const void* high) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(low))),
                                 _mm_loadu_si128(static_cast<const __m128i*>(high)), 1);
}

// The codes for the keys in the low words of dwords 0 to 2, in those dwords.
[[gnu::always_inline]] inline __m128i LookUp(__m128i keys, const std::uint32_t* codes) {
  const auto code = [codes](int key) { return static_cast<int>(codes[static_cast<std::uint16_t>(key)]); };
  __m128i found = _mm_cvtsi32_si128(code(_mm_extract_epi16(keys, 0)));
  found = _mm_insert_epi32(found, code(_mm_extract_epi16(keys, 2)), 1);
  return _mm_insert_epi32(found, code(_mm_extract_epi16(keys, 4)), 2);
}

// Two steps, from a and b with lead masks ma and mb, written at oa and ob
// (a's first: b's output overwrites what a's store leaves past its end).
// Gives the dwords whose code is not four digits.
[[gnu::always_inline]] inline __m256i TwoSteps(const unsigned char* a, const unsigned char* b, unsigned ma, unsigned mb,
                                               char* oa, char* ob, const std::uint32_t* codes) {
  const StepShuffles& sa = kStepShuffles[ma];
  const StepShuffles& sb = kStepShuffles[mb];
  const __m256i in = _mm256_blend_epi16(Halves(a, b), _mm256_set1_epi8(' '), 0x80);
  const __m256i bytes = _mm256_shuffle_epi8(in, Halves(sa.keys, sb.keys));
  // One multiplication, not the shifts and adds the compiler would make.
  __m256i factor = _mm256_set1_epi32(0x4011);
  asm("" : "+x"(factor));
  // Utf8CodeTables::ThreeByteKey; only the product's low 22 bits count.
  const __m256i keys =
      _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_and_si256(bytes, _mm256_set1_epi32(0x3F3F0F)), factor), 6);
  const __m256i found = _mm256_inserti128_si256(_mm256_castsi128_si256(LookUp(_mm256_castsi256_si128(keys), codes)),
                                                LookUp(_mm256_extracti128_si256(keys, 1), codes), 1);
  const __m256i out = _mm256_or_si256(_mm256_shuffle_epi8(in, Halves(sa.ascii, sb.ascii)),
                                      _mm256_shuffle_epi8(found, Halves(sa.digits, sb.digits)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(oa), _mm256_castsi256_si128(out));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(ob), _mm256_extracti128_si256(out, 1));
  // Entries other than four digits (Utf8CodeTables::kFourDigits on), where
  // a character was looked up.
  return _mm256_andnot_si256(_mm256_cmpeq_epi32(bytes, _mm256_setzero_si256()),
                             _mm256_cmpgt_epi32(_mm256_set1_epi32(0x30000000), found));
}

}  // namespace

const unsigned char* EncodeBlocksAvx2(const unsigned char* p, const unsigned char* end, char*& out,
                                      const std::uint32_t* codes, const unsigned char*& retry) {
  char* o = out;  // kept in a register, not through the reference
  retry = p;
  while (end - p >= static_cast<std::ptrdiff_t>(kAvx2EncodeLookahead)) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const auto mask = [](__m256i bytes) { return static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes)); };
    const std::uint32_t lead = mask(_mm256_cmpeq_epi8(_mm256_and_si256(v, _mm256_set1_epi8(static_cast<char>(0xF0))),
                                                      _mm256_set1_epi8(static_cast<char>(0xE0))));
    const std::uint32_t cont = mask(_mm256_cmpeq_epi8(_mm256_and_si256(v, _mm256_set1_epi8(static_cast<char>(0xC0))),
                                                      _mm256_set1_epi8(static_cast<char>(0x80))));
    const std::uint32_t cr = mask(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r')));
    const std::uint32_t high = mask(v);
    // Every lead's next two bytes, and only they, continue a character;
    // the last lead's may lie past the 32 bytes.
    const std::uint64_t owed = static_cast<std::uint64_t>(lead) << 1 | static_cast<std::uint64_t>(lead) << 2;
    const unsigned tailCont = ((p[32] & 0xC0) == 0x80 ? 1u : 0u) | ((p[33] & 0xC0) == 0x80 ? 2u : 0u);
    const std::uint64_t wrong = (cont ^ static_cast<std::uint32_t>(owed)) | (high & ~lead & ~cont) | cr |
                                static_cast<std::uint64_t>(static_cast<unsigned>(owed >> 32) & ~tailCont) << 32;
    if (wrong != 0) {
      // The loop takes the text up to the first wrong byte and past it.
      retry = p + std::countr_zero(wrong) + 1;
      break;
    }
    if (lead == 0) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), v);
      p += 32;
      o += 32;
      continue;
    }
    // Step k starts where the first character that starts in bytes 8k to
    // 8k+7 does: after the continuation bytes of a lead at 8k-2 or 8k-1;
    // its output, two bytes further on for each hanzi before it.
    const auto stepStart = [lead](unsigned k) { return 8 * k + (lead >> (8 * k - 2) & 3); };
    const auto stepOut = [lead, stepStart](unsigned k) {
      return stepStart(k) + 2 * static_cast<unsigned>(std::popcount(lead & ((1u << 8 * k) - 1)));
    };
    const auto stepLeads = [lead, stepStart](unsigned k) {
      return (lead >> stepStart(k)) & (0xFFu >> (stepStart(k) - 8 * k));
    };
    const __m256i unheld = TwoSteps(p, p + stepStart(1), lead & 0xFF, stepLeads(1), o, o + stepOut(1), codes);
    const __m256i unheldToo =
        TwoSteps(p + stepStart(2), p + stepStart(3), stepLeads(2), stepLeads(3), o + stepOut(2), o + stepOut(3), codes);
    const unsigned skip4 = lead >> 30;
    const unsigned stops = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(unheld)) |
                                                 _mm256_movemask_ps(_mm256_castsi256_ps(unheldToo)) << 8);
    if (stops != 0) {
      // The steps before the first with a character that is no code stand:
      // dwords 0-3 are step 0's, 4-7 step 1's, 8-11 step 2's, 12-15 step 3's.
      const unsigned k = static_cast<unsigned>(std::countr_zero(stops)) / 4;
      if (k > 0) {
        o += stepOut(k);
        p += stepStart(k);
      }
      retry = p + 1;
      break;
    }
    o += 32 + skip4 + 2 * static_cast<unsigned>(std::popcount(lead));
    p += 32 + skip4;
  }
  out = o;
  return p;
}

}  // namespace corvane
