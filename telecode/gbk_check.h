// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Checks code page 936 input block by block.

#include <cstdint>
#include <string_view>

namespace telecode {

class GbkCheck {
 public:
  // False at the first byte that does not belong to a well-formed code page
  // 936 character: 0xFF, a lead byte (0x81-0xFE) at the end, or a lead byte
  // followed by a byte outside 0x40-0x7E and 0x80-0xFE.
  bool Feed(std::string_view bytes);
  bool Finish();
  std::uint64_t failureOffset() const { return failureOffset_; }

 private:
  bool Fail(std::uint64_t offset);

  std::uint64_t offset_ = 0;  // stream offset of the next byte fed
  bool leadPending_ = false;  // the last block ended in a lead byte
  bool failed_ = false;
  std::uint64_t failureOffset_ = 0;
};

}  // namespace telecode
