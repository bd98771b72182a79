// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/chinese_codecs.h"
#include "encoding/chinese_codecs_converter.h"

#include <gtest/gtest.h>

#include "encoding/code_page_936_converter.h"
#include "tests/encoding/table_differences.h"

namespace corvane {
namespace {

// The tables made at build time are what the converters give at run time.
TEST(ChineseCodecs, BuiltInTablesAreTheConverters) {
  const auto cp936 = CodePage936FromConverter();
  ASSERT_NE(cp936, nullptr);
  const auto fresh = ChineseCodecsFromConverters(*cp936);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(testing::Differences(kChineseCodecsTables.big5, fresh->big5), "");
  EXPECT_EQ(testing::Differences(kChineseCodecsTables.big5Hkscs, fresh->big5Hkscs), "");
  EXPECT_EQ(testing::Differences(kChineseCodecsTables.gb18030FourByte, fresh->gb18030FourByte), "");
}

// The way back, made from the built-in way there: a character with two
// pairs writes the first; one the encoding lacks, or beyond the tables,
// has none.
TEST(ChineseCodecs, EncodingTakesTheFirstPairOfACharacter) {
  for (const DoubleByteCode* code : {&DoubleByteCode::Big5(), &DoubleByteCode::Big5Hkscs()}) {
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
      for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
        const char32_t c = code->DecodePair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
        if (c == 0) continue;
        const std::uint16_t first = code->Encode(c);
        ASSERT_NE(first, 0) << std::hex << lead << ' ' << trail;
        ASSERT_LE(first, lead << 8 | trail);
        ASSERT_EQ(code->DecodePair(static_cast<unsigned char>(first >> 8), first & 0xFF), c);
      }
    }
    EXPECT_EQ(code->DecodePair(0x80, 0x40), 0u);
    EXPECT_EQ(code->DecodePair(0xFF, 0xA1), 0u);
    EXPECT_EQ(code->DecodePair(0xA4, 0xFF), 0u);
    EXPECT_EQ(code->Encode(0x110000), 0u);
  }
  EXPECT_EQ(DoubleByteCode::Big5().Encode(U'中'), 0xA4A4);
}

}  // namespace
}  // namespace corvane
