// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The shipped data/glosses-en.tsv as the window reads it: characters of
// both scripts and of either book have their reading and gloss.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "translate/glosses.h"

namespace {

TEST(ShippedGlosses, ReadingsAndGlossesOfBothScriptsAndBooks) {
  std::ifstream in(CORVANE_GLOSSES_TSV, std::ios::binary);
  corvane::GlossesError error;
  const auto glosses = corvane::Glosses::Parse(std::string(std::istreambuf_iterator<char>(in), {}), &error);
  ASSERT_TRUE(glosses) << "line " << error.line << ": " << error.what;
  const struct {
    const char* character;
    const char* mandarin;
    const char* definition;
  } cases[] = {
      {"偷", "tōu", "to steal, burglar, thief"},
      {"电", "diàn", "electricity; electric; lightning"},  // simplified
      {"電", "diàn", "electricity, electric; lightning"},  // traditional
      {"傔", "qiàn", "servant"},                            // the Taiwan book's text of 0262
      {"万", "wàn", "ten thousand; innumerable"},          // the mainland reading of two
      {"㵎", "jiàn", "brook, mountain stream"},             // a book's, not in code page 936
  };
  for (const auto& c : cases) {
    const auto gloss = glosses->Find(c.character);
    ASSERT_TRUE(gloss) << c.character;
    EXPECT_EQ(gloss->mandarin, c.mandarin) << c.character;
    EXPECT_EQ(gloss->definition, c.definition) << c.character;
  }
}

}  // namespace
