// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The end of a run of ASCII, 64 bytes a step, for processors with AVX2 (see
// telecode/direct/simd_level.h): code text is nearly all ASCII, and it is checked for
// UTF-8 before it is translated.

namespace corvane {

// The first byte from 0x80 on from p, or where fewer than 64 bytes are
// left, whichever comes first.
const unsigned char* SkipAsciiAvx2(const unsigned char* p, const unsigned char* end);

}  // namespace corvane
