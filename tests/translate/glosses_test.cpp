// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Reading the characters' glosses: lookups on a small file, and bad files
// refused with the line at fault.

#include <gtest/gtest.h>

#include <string>

#include "translate/glosses.h"

namespace {

using corvane::Glosses;

const std::string kHeader = "char\tmandarin\tdefinition\n";

TEST(Glosses, LooksUpCharacters) {
  const auto glosses = Glosses::Parse(kHeader + "万\twàn\tten thousand; innumerable\n偷\ttōu\tto steal, burglar, thief\n"
                                                "嗯\tèn\t\n𠮷\t\tsame as 吉\n");
  ASSERT_TRUE(glosses);
  const auto steal = glosses->Find("偷");
  ASSERT_TRUE(steal);
  EXPECT_EQ(steal->mandarin, "tōu");
  EXPECT_EQ(steal->definition, "to steal, burglar, thief");
  EXPECT_EQ(glosses->Find("万")->mandarin, "wàn");
  EXPECT_TRUE(glosses->Find("嗯")->definition.empty());
  EXPECT_EQ(glosses->Find("𠮷")->definition, "same as 吉");
  EXPECT_FALSE(glosses->Find("傔"));
  EXPECT_FALSE(glosses->Find("A"));
  // Copies share the bytes the glosses point into.
  const Glosses copy = *glosses;
  EXPECT_EQ(copy.Find("偷")->mandarin, "tōu");
}

TEST(Glosses, RefusesBadFilesNamingTheLine) {
  const struct {
    std::string bytes;
    std::size_t line;
  } cases[] = {
      {"", 0},
      {"code\tmainland\ttaiwan\trelation\n", 1},
      {kHeader + "偷\ttōu\tto steal", 2},            // cut short
      {kHeader + "偷\ttōu\n", 2},                     // a field missing
      {kHeader + "偷\ttōu\tto steal\textra\n", 2},    // one too many
      {kHeader + "偷偷\ttōu\tto steal\n", 2},         // not one character
      {kHeader + "偷\ttōu\tx\n万\twàn\tx\n", 3},      // out of order
      {kHeader + "偷\ttōu\tx\n偷\ttōu\tx\n", 3},      // twice
  };
  for (const auto& c : cases) {
    corvane::GlossesError error;
    EXPECT_FALSE(Glosses::Parse(c.bytes, &error)) << c.bytes;
    EXPECT_EQ(error.line, c.line) << c.bytes;
    EXPECT_FALSE(error.what.empty());
  }
}

}  // namespace
