// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Text and code text are mostly ASCII: runs of it are skipped eight bytes
// at a time, and only a word with a high bit set is looked at closer. Runs
// that are copied as well go sixteen bytes at a time with SSE2, which every
// x86-64 has; the byte-by-byte copy is the reference and the fallback.

#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corvane {

// End of the run of bytes below 0x80 that starts at p.
inline const unsigned char* AsciiRunEnd(const unsigned char* p, const unsigned char* end) {
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if ((word & 0x8080808080808080ull) != 0) break;
    p += 8;
  }
  while (p < end && *p < 0x80) ++p;
  return p;
}

// True when every byte is below 0x80: such text reads the same in every
// encoding the files may have.
inline bool IsAscii(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  return AsciiRunEnd(p, p + bytes.size()) == p + bytes.size();
}

// Pass as `stop` to stop only at a byte of 0x80 or above.
inline constexpr unsigned char kNoStop = 0x80;

// Copies the bytes from p to o up to the first one at or above 0x80 or equal
// to stop, or to end; gives where it stopped, and o has moved as far.
inline const unsigned char* CopyAsciiUntilPlain(const unsigned char* p, const unsigned char* end,
                                                unsigned char stop, char*& o) {
  while (p < end && *p < 0x80 && *p != stop) *o++ = static_cast<char>(*p++);
  return p;
}

// Extra room CopyAsciiUntil may write past the bytes it copies.
inline constexpr std::size_t kAsciiCopySlack = 16;

#if defined(__SSE2__)
// The wide copies' loop: each block of sixteen is stored before it is
// looked at, and stopMask(block) marks the bytes to stop at. True with p
// and o at the first such byte; false with them where fewer than sixteen
// bytes are left, for the plain copy to finish.
template <typename StopMask>
inline bool CopySixteensUntil(const unsigned char*& p, const unsigned char* end, char*& o, StopMask stopMask) {
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
    const unsigned mask = static_cast<unsigned>(stopMask(v));
    if (mask != 0) {
      const unsigned n = static_cast<unsigned>(__builtin_ctz(mask));
      o += n;
      p += n;
      return true;
    }
    p += 16;
    o += 16;
  }
  return false;
}
#endif

// CopyAsciiUntilPlain, sixteen bytes at a time: a whole block is stored
// before it is looked at, so up to kAsciiCopySlack bytes past the copied
// ones are overwritten.
inline const unsigned char* CopyAsciiUntil(const unsigned char* p, const unsigned char* end, unsigned char stop,
                                           char*& o) {
#if defined(__SSE2__)
  const __m128i stops = _mm_set1_epi8(static_cast<char>(stop));
  if (CopySixteensUntil(p, end, o, [stops](__m128i v) {
        return _mm_movemask_epi8(v) | _mm_movemask_epi8(_mm_cmpeq_epi8(v, stops));
      })) {
    return p;
  }
#endif
  return CopyAsciiUntilPlain(p, end, stop, o);
}

// Copies the bytes from p to o while they are printable ASCII (0x21 to
// 0x7F), as the letters of a word in code text are; stops at a space, a
// control or line-break byte, a byte at or above 0x80, or end. Gives where
// it stopped, and o has moved as far.
inline const unsigned char* CopyAsciiWordPlain(const unsigned char* p, const unsigned char* end, char*& o) {
  while (p < end && *p > 0x20 && *p < 0x80) *o++ = static_cast<char>(*p++);
  return p;
}

// CopyAsciiWordPlain, sixteen bytes at a time, with the same slack as
// CopyAsciiUntil. One signed comparison finds both ends of the range: bytes
// from 0x80 up are negative.
inline const unsigned char* CopyAsciiWord(const unsigned char* p, const unsigned char* end, char*& o) {
#if defined(__SSE2__)
  const __m128i low = _mm_set1_epi8(0x21);
  if (CopySixteensUntil(p, end, o, [low](__m128i v) { return _mm_movemask_epi8(_mm_cmplt_epi8(v, low)); })) {
    return p;
  }
#endif
  return CopyAsciiWordPlain(p, end, o);
}

}  // namespace corvane
