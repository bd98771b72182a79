// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "translate/byte_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corvane {
namespace {

// Bytes stay as the room grows, and the room starts on a cache line, where
// reads into it and writes from it copy at full speed.
TEST(ByteBufferTest, KeepsBytesAsItGrowsOnCacheLines) {
  ByteBuffer buffer;
  std::string expected;
  for (const std::size_t size : {1u, 4095u, 70000u, 300000u}) {
    const std::string piece(size, static_cast<char>('a' + size % 26));
    buffer.Append(piece);
    expected += piece;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % 64, 0u) << size;
  }
  char* const room = buffer.Reserve(1 << 20);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.data()) % 64, 0u);
  room[0] = 'z';
  buffer.CommitUpTo(room + 1);
  EXPECT_EQ(buffer.View(), expected + "z");
  buffer.clear();
  EXPECT_TRUE(buffer.empty());
}

}  // namespace
}  // namespace corvane
