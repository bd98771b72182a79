// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Reading the two books' facts: lookups on a small file, and bad files
// refused with the line at fault.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "translate/book_facts.h"

namespace {

using corvane::BookFacts;
using corvane::BookRelation;

// Feeds BookFacts::Parse small tab-separated files built from these two headers, a section of
// codes followed by a section of characters. Good input is checked through lookups by code and by
// character, bad input through the line number and message left in BookFactsError. An empty field
// keeps its tab, so a code row has four fields and a character row six.
const std::string kCodeHeader = "code\tmainland\ttaiwan\trelation\n";
const std::string kCharHeader = "char\tmainland\tmainland_via\ttaiwan\ttaiwan_via\trelation\n";

TEST(BookFacts, LooksUpCodesAndCharacters) {
  const auto facts = BookFacts::Parse(kCodeHeader + "0052\t乱\t亂\tvariant\n0262\t偷\t傔\tdifferent\n9999\t\t𠮷\tnone\n" +
                                      kCharHeader + "为\t3634\t\t3634\t爲\tvariant\n萼\t5501\t\t5501 9795\t\tdifferent\n");
  ASSERT_TRUE(facts);
  // Codes are looked up as numbers, so the row 0262 is found under 262.
  EXPECT_EQ(facts->ForCode(262).mainland, "偷");
  EXPECT_EQ(facts->ForCode(262).taiwan, "傔");
  EXPECT_TRUE(facts->Differs(262));
  EXPECT_FALSE(facts->Differs(52));
  EXPECT_EQ(facts->ForCode(52).relation, BookRelation::kVariant);
  EXPECT_EQ(facts->ForCode(9999).taiwan, "𠮷");
  // A code without a row gives relation kNone and empty readings rather than an error. The row for
  // 9999 shows that a listed code can have a reading on one side only.
  EXPECT_EQ(facts->ForCode(1).relation, BookRelation::kNone);
  EXPECT_TRUE(facts->ForCode(1).mainland.empty());
  EXPECT_EQ(facts->ForChar("为").taiwan.via, "爲");
  EXPECT_EQ(facts->ForChar("萼").taiwan.codes, "5501 9795");
  EXPECT_EQ(facts->ForChar("嗯").relation, BookRelation::kNone);
  // Copies share the bytes the readings point into.
  const BookFacts copy = *facts;
  EXPECT_EQ(copy.ForChar("为").mainland.codes, "3634");
}

TEST(BookFacts, NoFactsHaveNoneForAll) {
  // A default-constructed object can be queried without a Parse, and each lookup answers as for an
  // unlisted entry.
  const BookFacts none;
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(none.ForCode(262).relation, BookRelation::kNone);
  EXPECT_EQ(none.ForChar("为").relation, BookRelation::kNone);
}

struct BadFile {
  const char* name;
  std::string bytes;
  // Counted from 1, with 0 for an empty file that has no line to name.
  std::size_t line;
  const char* what;
};

// Listings name a row, not its bytes.
std::ostream& operator<<(std::ostream& os, const BadFile& f) { return os << f.name; }

class BadBookFacts : public ::testing::TestWithParam<BadFile> {};

// Only a part of the message is compared, so its wording around that part may change.
TEST_P(BadBookFacts, RefusedWithTheLineAtFault) {
  corvane::BookFactsError error;
  EXPECT_FALSE(BookFacts::Parse(GetParam().bytes, &error));
  EXPECT_EQ(error.line, GetParam().line);
  EXPECT_NE(error.what.find(GetParam().what), std::string::npos) << error.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadBookFacts,
    ::testing::Values(BadFile{"Empty", "", 0, "section is missing"},
                      BadFile{"NotThisFile", "中0022\r\n", 1, "not a code book file"},
                      BadFile{"CutShort", kCodeHeader + "0052\t乱\t亂\tvar", 2, "cut short"},
                      BadFile{"NoCharacterSection", kCodeHeader + "0052\t乱\t亂\tvariant\n", 2, "section is missing"},
                      BadFile{"ThreeDigitCode", kCodeHeader + "052\t乱\t亂\tvariant\n" + kCharHeader, 2, "is no code"},
                      BadFile{"CodesOutOfOrder", kCodeHeader + "0262\t偷\t傔\tdifferent\n0052\t乱\t亂\tvariant\n" + kCharHeader,
                              3, "out of order"},
                      BadFile{"UnknownRelation", kCodeHeader + "0052\t乱\t亂\tsimilar\n" + kCharHeader, 2, "unknown relation"},
                      BadFile{"MissingField", kCodeHeader + "0052\t乱\tvariant\n" + kCharHeader, 2, "3 fields"},
                      BadFile{"TwoCharacters", kCodeHeader + kCharHeader + "为爲\t3634\t\t3634\t\tsame\n", 3, "not one character"},
                      BadFile{"BadCodeList", kCodeHeader + kCharHeader + "为\t3634 36\t\t3634\t\tsame\n", 3, "four digits"},
                      BadFile{"CharactersOutOfOrder",
                              kCodeHeader + kCharHeader + "为\t3634\t\t3634\t\tsame\n为\t3634\t\t3634\t\tsame\n", 4,
                              "out of order"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
