// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Text to codes with AVX2, 32 bytes of mixed ASCII and hanzi at a time,
// where the scalar loop pays a mispredicted branch at nearly every change
// between the two. Only where CORVANE_AVX2_KERNELS is defined, and only
// when UseAvx2() says so.

#include <cstddef>
#include <cstdint>

namespace corvane {

// Input the kernel needs past the start of a block, for its loads.
inline constexpr std::size_t kAvx2EncodeLookahead = 48;

// Translates blocks of about 32 bytes from p on while each holds only ASCII
// other than CR and three-byte characters whose codes (from
// Utf8CodeTables::Codes) are four digits: each becomes its digits and a
// space, and ASCII stays. Stops in the first block that holds anything else
// (after the part of it before that, where it can), or where fewer than
// kAvx2EncodeLookahead bytes are left; gives where it stopped, with o as
// far on, and in retry how far the scalar loop should go before the kernel
// is worth calling again: past what stopped it. o needs room for two bytes
// for each from p to end: the stores of a block may reach past its output.
const unsigned char* EncodeBlocksAvx2(const unsigned char* p, const unsigned char* end, char*& o,
                                      const std::uint32_t* codes, const unsigned char*& retry);

}  // namespace corvane
