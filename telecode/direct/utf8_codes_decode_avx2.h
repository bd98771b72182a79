// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Codes to text, 64 bytes of code text at a time, for processors with AVX2
// (see telecode/direct/simd_level.h): the part of Utf8CodesToText's token loop that
// nearly all code text goes through.

#include <cstddef>
#include <cstdint>

namespace corvane {

// The bytes from p to end TakeCodeTokensAvx2 needs for a step.
inline constexpr std::ptrdiff_t kAvx2CodeTokensReach = 72;

// Takes whole tokens from p, the start of a token, on: four digits with a
// text of three bytes, alone or after a byte that does not block them,
// become the text (and an LF where an LF or CR LF ended them); any other
// token ending in a space, LF or CR LF goes out as it came, the CR of a CR
// LF left out. Stops at a token with any other CR, at a code whose text is
// none or not three bytes, at a token that goes on for more than 64 bytes,
// and within kAvx2CodeTokensReach bytes of end; gives where it stopped, the
// start of a token, with o as far on. Reads only within [p, end); stores up
// to 8 bytes past what it gives out. textsByKey is
// Utf8CodeTables::TextsByKey().
const unsigned char* TakeCodeTokensAvx2(const unsigned char* p, const unsigned char* end, char*& o,
                                        const std::uint32_t* textsByKey);

}  // namespace corvane
