// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The character-aware search and the clamped cutting, each case checked on
// the core and on the reference.
#include "translate/find_multibyte.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/reference/reference_translate.h"
#include "tests/translate/gbk.h"

namespace corvane {
namespace {

using testing::Gbk;

struct FindCase {
  const char* name;
  std::string text;
  std::string pattern;
  std::optional<std::size_t> expected;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindMultibyteTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindMultibyteTest, FindsOnlyAtCharacterStarts) {
  const FindCase& c = GetParam();
  // Exactly sized copies, so an over-read is an ASan error.
  const std::string text(c.text);
  const std::string pattern(c.pattern);
  EXPECT_EQ(FindMultibyte(text, pattern), c.expected) << "core";
  EXPECT_EQ(reference::FindMultibyte(text, pattern), c.expected) << "reference";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindMultibyteTest,
    ::testing::ValuesIn(std::vector<FindCase>{
        {"EmptyTextFindsNothing", "", "a", std::nullopt},
        {"EmptyTextEmptyPattern", "", "", std::nullopt},
        {"EmptyPatternMatchesAtZero", "ab", "", 0},
        {"PlainAscii", "abc", "c", 2},
        {"MatchEndingAtLastByte", "abcd", "cd", 2},
        {"PatternLongerThanText", "ab", "abc", std::nullopt},
        {"HanziFoundAfterHanzi", Gbk("甲丁"), Gbk("丁"), 2},
        // 锥 is the trail byte of 甲 followed by the lead byte of 丁.
        {"NotAcrossCharacterBorder", Gbk("甲丁"), Gbk("锥"), std::nullopt},
        {"BorderSkippedThenOwnEntryFound", Gbk("甲丁锥"), Gbk("锥"), 4},
        {"TrailByteThatLooksAsciiIsSkipped", "\xBC" "a" "a", "a", 2},
        {"LoneLeadBytePatternMatchesCharacterStart", Gbk("甲丁"), "\xB6", 2},
        {"LoneLeadByteAtTextEnd", "a\xBC", "\xBC", 1},
        {"LeadByteSwallowsSpace", "\xBC \xBC", " ", std::nullopt},
        {"Byte80IsOneByteCharacter", "\x80" "A", "A", 1},
        {"ByteFFIsOneByteCharacter", "\xFF" "A", "A", 1},
        {"ByteFEIsLeadByte", "\xFE" "A", "A", std::nullopt},
        {"Byte81IsLeadByte", "\x81" "AA", "A", 2},
        {"CrLfAfterHanzi", Gbk("甲\r\n"), "\r\n", 2},
        {"FirstOfSeveralMatches", "x1000 1000", "1000", 1},
    }),
    [](const auto& info) { return std::string(info.param.name); });

struct CutCase {
  const char* name;
  long long pos;    // -1000: use Left with count
  long long count;
  std::string expected;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class SubstringRuleTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(SubstringRuleTest, CutsClampedToTheString) {
  const CutCase& c = GetParam();
  const std::string s = "abc";
  if (c.pos == -1000) {
    EXPECT_EQ(std::string(Left(s, c.count)), c.expected) << "core";
    EXPECT_EQ(reference::Left(s, c.count), c.expected) << "reference";
  } else {
    EXPECT_EQ(std::string(Mid(s, c.pos, c.count)), c.expected) << "core";
    EXPECT_EQ(reference::Mid(s, c.pos, c.count), c.expected) << "reference";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubstringRuleTest,
    ::testing::ValuesIn(std::vector<CutCase>{
        {"MidInside", 1, 1, "b"},
        {"MidNegativePositionKeepsCount", -2, 2, "ab"},
        {"MidNegativePositionZeroCount", -1, 0, ""},
        {"MidNegativeCount", 1, -3, ""},
        {"MidRunsPastEnd", 2, 5, "c"},
        {"MidAtEnd", 3, 1, ""},
        {"MidBeyondEnd", 5, 1, ""},
        {"LeftShort", -1000, 2, "ab"},
        {"LeftLongerThanString", -1000, 5, "abc"},
        {"LeftNegative", -1000, -1, ""},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane
