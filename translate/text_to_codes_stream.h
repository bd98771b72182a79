// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// TextToCodes over a text that arrives in blocks: the output is byte for byte
// what TextToCodes gives for the whole text, whatever the block sizes.

#include <string_view>

#include "byte_buffer.h"
#include "telegraph_table.h"

namespace corvane {

class TextToCodesStream {
 public:
  explicit TextToCodesStream(const TelegraphTable& table) : table_(table) {}

  // Appends the codes of the units the block completes. A unit is cut only
  // by a block that ends in its first byte; that byte waits for the next.
  void Feed(std::string_view bytes, ByteBuffer& out);
  // The text has ended: a byte still waiting is the text's last unit.
  void Finish(ByteBuffer& out);

 private:
  const TelegraphTable& table_;
  int pending_ = -1;  // first byte of a two-byte unit cut by the block's end
};

}  // namespace corvane
