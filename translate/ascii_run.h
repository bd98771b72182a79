// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Text and code text are mostly ASCII: runs of it are skipped eight bytes
// at a time, and only a word with a high bit set is looked at closer.

#include <cstdint>
#include <cstring>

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

}  // namespace corvane
