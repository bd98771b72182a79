// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Codes to text, 32 bytes of code text at a time, for processors with AVX2
// (see edge/simd_level.h): the part of Utf8CodesToText's token loop that
// nearly all code text goes through.

#include <cstdint>

namespace corvane {

// Takes whole tokens from p, the start of a token, on: four digits with a
// text of three bytes, alone or after a byte that does not block them,
// become the text (and an LF where an LF ended them); any other token ending
// in a space or LF goes out as it came. Stops at a token with a CR, at a
// code whose text is none or not three bytes, at a token that goes on for
// more than 32 bytes, and within 64 bytes of end; gives where it stopped,
// the start of a token, with o as far on. Reads only within [p, end);
// stores up to 32 bytes past what it gives out. textsByKey is
// Utf8CodeTables::TextsByKey().
const unsigned char* TakeCodeTokensAvx2(const unsigned char* p, const unsigned char* end, char*& o,
                                        const std::uint32_t* textsByKey);

}  // namespace corvane
