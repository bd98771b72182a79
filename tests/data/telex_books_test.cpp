// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The shipped data/telex-books.tsv as the core reads it: the readings of
// codes and characters the two books disagree on, and the counts over all
// codes.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>

#include "translate/book_facts.h"

namespace {

using corvane::BookFacts;
using corvane::BookRelation;
using corvane::RelationName;

// The file is parsed on the first call and the result is kept for the whole run, so every test
// here reads one table. If parsing fails, the failure is recorded in the test that called first,
// and an empty BookFacts is returned so that callers still have an object to refer to.
const BookFacts& Shipped() {
  static const BookFacts facts = [] {
    std::ifstream in(CORVANE_TELEX_BOOKS_TSV, std::ios::binary);
    corvane::BookFactsError error;
    auto parsed = BookFacts::Parse(std::string(std::istreambuf_iterator<char>(in), {}), &error);
    // ADD_FAILURE, since the ASSERT macros return without a value and cannot stand in a lambda
    // that returns a BookFacts.
    if (!parsed) ADD_FAILURE() << "line " << error.line << ": " << error.what;
    return parsed ? *parsed : BookFacts();
  }();
  return facts;
}

// An empty book field means that the book has no text for the code. The relation is the word
// RelationName gives, not the enum value.
struct CodeCase {
  const char* name;
  int code;
  const char* mainland;
  const char* taiwan;
  const char* relation;
};

// Listings name a row, not its bytes.
std::ostream& operator<<(std::ostream& os, const CodeCase& c) { return os << c.name; }

class CodeReadingsTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeReadingsTest, ReadsAsEachBookDoes) {
  const CodeCase& c = GetParam();
  const corvane::CodeReadings& r = Shipped().ForCode(c.code);
  EXPECT_EQ(r.mainland, c.mainland);
  EXPECT_EQ(r.taiwan, c.taiwan);
  EXPECT_EQ(RelationName(r.relation), c.relation);
  // Differs must be true for "different" alone. Code 52 reads 乱 and 亂, which is "variant", so
  // Differs(52) has to be false although the two texts are not equal.
  EXPECT_EQ(Shipped().Differs(c.code), std::string(c.relation) == "different");
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, CodeReadingsTest,
    ::testing::Values(CodeCase{"OneCharacterInBoth", 22, "中", "中", "same"},
                      CodeCase{"TouAndQian", 262, "偷", "傔", "different"},
                      CodeCase{"ShaAndCai", 247, "傻", "偲", "different"},
                      CodeCase{"YongAndLe", 96, "佣", "仂", "different"},
                      CodeCase{"SimplifiedAndTraditional", 52, "乱", "亂", "variant"},
                      // 为 simplifies 為, of which 爲 is the Taiwan form.
                      CodeCase{"SimplifiedAndAVariantOfItsTraditionalForm", 3634, "为", "爲", "variant"},
                      // Synonyms in a dictionary, but one character filed under one code.
                      CodeCase{"DictionarySemanticVariants", 691, "吞", "呑", "variant"},
                      CodeCase{"OnlyTheMainlandBook", 18, "丏", "", "none"},
                      CodeCase{"OnlyTheTaiwanBookWithACharacterOutsideCp936", 274, "", "𠉰", "none"},
                      CodeCase{"MainlandNonHanziBlockAgainstATaiwanHanzi", 9701, "1月", "硅", "different"},
                      CodeCase{"NeitherBook", 614, "", "", "none"}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// Codes are four-digit text, with a space between them when a book has several. A via field names
// the form the book lists in place of the character, and is empty when the book lists the
// character itself or lacks it: 為 has 3634 through 为 in one book and through 爲 in the other.
struct CharCase {
  const char* name;
  const char* character;
  const char* mainland;
  const char* mainlandVia;
  const char* taiwan;
  const char* taiwanVia;
  const char* relation;
};

std::ostream& operator<<(std::ostream& os, const CharCase& c) { return os << c.name; }

class CharReadingsTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(CharReadingsTest, CodedAsEachBookDoes) {
  const CharCase& c = GetParam();
  const corvane::CharReadings r = Shipped().ForChar(c.character);
  EXPECT_EQ(r.mainland.codes, c.mainland);
  EXPECT_EQ(r.mainland.via, c.mainlandVia);
  EXPECT_EQ(r.taiwan.codes, c.taiwan);
  EXPECT_EQ(r.taiwan.via, c.taiwanVia);
  EXPECT_EQ(RelationName(r.relation), c.relation);
}

// One shared code is not enough for "same": 萼 has 5501 in both books but also 9795 in the Taiwan
// one, so it is "different". Equal codes are not enough either: 为 has 3634 in both, but the Taiwan
// book reaches it through 爲, so it is "variant".
INSTANTIATE_TEST_SUITE_P(
    Shipped, CharReadingsTest,
    ::testing::Values(CharCase{"SameInBoth", "中", "0022", "", "0022", "", "same"},
                      CharCase{"OtherCodeInEachBook", "您", "1849", "", "8406", "", "different"},
                      CharCase{"ASecondCodeInOneBook", "萼", "5501", "", "5501 9795", "", "different"},
                      CharCase{"EachBookThroughItsOwnVariant", "為", "3634", "为", "3634", "爲", "variant"},
                      CharCase{"BothThroughOneVariant", "麼", "7803", "麽", "7803", "麽", "variant"},
                      CharCase{"TaiwanThroughASecondVariant", "为", "3634", "", "3634", "爲", "variant"},
                      CharCase{"InNeitherBook", "嗯", "", "", "", "", "none"},
                      CharCase{"OutsideCp936InNeither", "𠮷", "", "", "", "", "none"},
                      CharCase{"OutsideCp936OnlyTaiwan", "𠉰", "", "", "0274", "", "none"},
                      CharCase{"NonHanziMark", "（", "9988", "", "", "", "none"},
                      CharCase{"Ascii", "a", "", "", "", "", "none"}),
    [](const ::testing::TestParamInfo<CharCase>& info) { return std::string(info.param.name); });

// The counts the figures come from, printed so that a run shows them.
TEST(TelexBooks, CountsOverAllCodes) {
  // Reading a missing key with [] gives 0, so the sums below hold even when a kind never occurs.
  std::map<std::string, int> count;
  for (int code = 0; code < 10000; ++code) {
    const corvane::CodeReadings& r = Shipped().ForCode(code);
    // Codes in neither book are left out here, so a relation of kNone further down can only mean
    // that exactly one book has the code.
    if (r.mainland.empty() && r.taiwan.empty()) continue;
    const std::string part = code <= 9700 ? "hanzi " : "from 9701 ";
    std::string kind(RelationName(r.relation));
    // RelationName has one word for both one-sided cases. The empty side tells which book lacks
    // the code.
    if (r.relation == BookRelation::kNone) kind = r.mainland.empty() ? "taiwan only" : "mainland only";
    ++count[part + kind];
  }
  // Printing comes before the expectations, because their [] lookups would add kinds with a count
  // of 0 to the list.
  for (const auto& [kind, n] : count) std::cout << kind << ": " << n << "\n";
  // The codes up to 9700 that both books use. With the 727 and 1889 below, 6770 leaves 4154 that
  // read the same.
  EXPECT_EQ(count["hanzi same"] + count["hanzi variant"] + count["hanzi different"], 6770);
  EXPECT_EQ(count["hanzi different"], 727);
  EXPECT_EQ(count["hanzi variant"], 1889);
  EXPECT_EQ(count["hanzi mainland only"], 308);
  // The codes where the Taiwan book has a character and the mainland book has no Hanzi. Less the
  // 77 that clash with the written-out block, 2179 are in the Taiwan book alone.
  EXPECT_EQ(count["hanzi taiwan only"] + count["from 9701 taiwan only"] + count["from 9701 different"], 2256);
  // From 9701 the mainland book has its written-out block, the Taiwan book characters.
  EXPECT_EQ(count["from 9701 different"], 77);
}

TEST(TelexBooks, CharactersOfBothBooksWithOtherCodes) {
  // Counted from the codes file's own characters: a character both books list
  // under its own form, with codes that differ.
  std::ifstream in(CORVANE_TELEX_BOOKS_TSV, std::ios::binary);
  std::string line;
  int own = 0, differ = 0;
  bool chars = false;
  while (std::getline(in, line)) {
    // rfind from position 0 only matches at the start of the line. This header row opens the
    // section of characters; the rows before it belong to codes and are passed over.
    if (line.rfind("char\t", 0) == 0) {
      chars = true;
      continue;
    }
    if (!chars) continue;
    const std::string character = line.substr(0, line.find('\t'));
    const corvane::CharReadings r = Shipped().ForChar(character);
    // A character counts only if both books give it a code without going through another form. 您
    // stays in, with 1849 and 8406; 為 drops out, since both books list it under a variant.
    if (r.mainland.codes.empty() || r.taiwan.codes.empty() || !r.mainland.via.empty() || !r.taiwan.via.empty()) continue;
    ++own;
    // A second code in one book is enough to count here, as with 萼.
    if (r.relation == BookRelation::kDifferent) ++differ;
  }
  std::cout << "characters both books list: " << own << ", with other codes: " << differ << "\n";
  EXPECT_EQ(differ, 419);
}

}  // namespace
