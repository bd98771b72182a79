// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "translate/text_to_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reference/reference_translate.h"
#include "tests/translate/gbk.h"
#include "tests/translate/translate_case.h"

namespace corvane {
namespace {

using testing::Gbk;
using testing::Hex;
using testing::TranslateCase;

// Checks the translation of code page 936 text into codes by running the same input through the
// core, which works from an indexed table, and through a reference that takes the raw table bytes.
// Named rows pin single behaviours to typed-in results. Sweeps then compare the two sides on every
// punctuation unit and on every two-byte unit from 0x80 up, over well-formed and malformed tables.
// The last test counts calls of the callback that a translation makes while it works.
const std::string kFourEntries = Gbk("甲1000\r\n乙2000\r\n丙3000\r\n丁4000\r\n");

class TextToCodesTest : public ::testing::TestWithParam<TranslateCase> {};

// Both sides are held to the typed-in result and not just to each other, so a mistake they share
// still fails. Hex keeps control bytes and broken characters readable in the failure message.
TEST_P(TextToCodesTest, TranslatesUnitByUnit) {
  const TranslateCase& c = GetParam();
  const TelegraphTable table(c.table);
  const std::string text(c.text);
  EXPECT_EQ(Hex(TextToCodes(table, text)), Hex(c.expected)) << "core";
  EXPECT_EQ(Hex(reference::TextToCodes(c.table, text)), Hex(c.expected)) << "reference";
}

// Literals such as "\x80" "A" are split because a hex escape takes in every hex digit that follows
// it. In CodeShortWhereTableEnds the table stops after 甲10, so the code is the two bytes left and
// the space still follows: "10 ". A lone 0xB6 gives 4000 because 丁 is the first character in the
// table with that lead byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToCodesTest,
    ::testing::ValuesIn(std::vector<TranslateCase>{
        {"Empty", kFourEntries, "", ""},
        {"EachCodeFollowedBySpace", kFourEntries, Gbk("甲乙"), "1000 2000 "},
        {"TypedSpaceKept", kFourEntries, Gbk("甲 乙"), "1000  2000 "},
        {"LineBreakKept", kFourEntries, Gbk("甲乙\r\n丙丁"), "1000 2000 \r\n3000 4000 "},
        {"AsciiCopied", kFourEntries, "abc 123", "abc 123"},
        {"PunctuationFoldedWithoutSpace", kFourEntries, Gbk("甲，乙。"), "1000 ,2000 ."},
        {"FullWidthQuote", kFourEntries, Gbk("＂"), "\""},
        {"DoubleAngleBracket", kFourEntries, Gbk("《"), "<"},
        {"IterationMarkIsQuestionMark", kFourEntries, Gbk("々"), "?"},
        {"UnknownHanzi", kFourEntries, Gbk("戊"), "?"},
        {"EmptyTableFoldsEverything", "", Gbk("甲，"), "?,"},
        {"Byte80SwallowsNextByte", kFourEntries, "\x80" "A", "?"},
        {"ByteFFSwallowsNextByte", kFourEntries, "\xFF" "1a", "?a"},
        {"LoneLeadByteAtEndMatchesFirstCharacter", kFourEntries, Gbk("甲") + "\xB6", "1000 4000 "},
        {"LoneUnknownLeadByteAtEnd", kFourEntries, "a\xCE", "a?"},
        // A one-byte unit folds to the first mark that begins with it.
        {"LoneLeadByteA1FoldsToFirstA1Mark", "", "\xA1", "."},
        {"LoneLeadByteA3FoldsToFirstA3Mark", "", "\xA3", ","},
        {"LoneByte80AtEnd", kFourEntries, "\x80", "?"},
        {"CodeShortWhereTableEnds", Gbk("丙3000\r\n甲10"), Gbk("甲"), "10 "},
        {"CharacterAtTableEndGivesEmptyCode", Gbk("甲1000\r\n乙"), Gbk("乙甲"), " 1000 "},
        {"MarkWithTableEntryTakesItsCode", Gbk("，9000\r\n"), Gbk("，。"), "9000 ."},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// The size is pinned on its own, at 47 * 3 = 141 bytes, so losing the same bytes from both maps
// would still fail.
TEST(FoldPunctuationTest, MapMatchesIndependentlyTypedMap) {
  EXPECT_EQ(PunctuationMap.size(), 47u * 3);
  EXPECT_EQ(Hex(PunctuationMap), Hex(reference::PunctuationMap));
}

// Every unit that the translation can hand over: a byte of 0x80 or above,
// alone or with any second byte.
TEST(FoldPunctuationTest, EveryUnitMatchesReference) {
  for (unsigned first = 0x80; first < 0x100; ++first) {
    // A second of -1 stands for no second byte, so each first byte is tried alone and with 256
    // followers: 257 units.
    for (int second = -1; second < 256; ++second) {
      std::string unit(1, static_cast<char>(first));
      if (second >= 0) unit += static_cast<char>(second);
      ASSERT_EQ(FoldPunctuation(unit), reference::FoldPunctuation(unit)) << Hex(unit);
    }
  }
}

// The precomputed output of every two-byte unit, on tables whose entries
// are malformed in several ways, indexed for both ways and for this one.
TEST(TextToCodesSweepTest, EveryUnitMatchesReference) {
  // In the last table the two bytes of 锥 also occur across the border between 甲 and 丁, ahead of
  // its own entry, and the table ends on a lone lead byte.
  const std::vector<std::string> tables = {
      "",
      kFourEntries,
      Gbk("1000甲丁\r\n锥2000\r\n，9000\r\n") + "\x80" "1234\r\n\xFF" "9702\r\nab\xBC" "9703\n" +
          Gbk("丙3") + "\xA3",
  };
  // All 128 * 256 units go into one text of 65536 bytes. Each first byte is 0x80 or above and
  // takes the next byte with it, whatever that is, so the walk stays in step from unit to unit.
  std::string text;
  for (unsigned first = 0x80; first < 0x100; ++first) {
    for (unsigned second = 0; second < 256; ++second) {
      text += static_cast<char>(first);
      text += static_cast<char>(second);
    }
  }
  for (const std::string& bytes : tables) {
    for (const auto lookups : {TelegraphTable::Lookups::kBoth, TelegraphTable::Lookups::kCodes}) {
      SCOPED_TRACE(Hex(bytes));
      SCOPED_TRACE(lookups == TelegraphTable::Lookups::kBoth ? "both lookups" : "codes only");
      const TelegraphTable table(bytes, lookups);
      const std::string fast = TextToCodes(table, text);
      const std::string slow = reference::TextToCodes(bytes, text);
      // The search below relies on this: two strings of equal size that differ must do so before
      // their end, so its loop stops in range.
      ASSERT_EQ(fast.size(), slow.size());
      if (fast != slow) {
        std::size_t i = 0;
        while (fast[i] == slow[i]) ++i;
        FAIL() << "first difference at output byte " << i << ": core " << Hex(fast.substr(i, 12))
               << " reference " << Hex(slow.substr(i, 12));
      }
    }
  }
}

// Only lower bounds are checked for text that isn't empty, so how often the callback runs may
// change as long as it runs at all.
TEST(TextToCodesPumpTest, PumpsDuringWorkAndNotForEmptyText) {
  const TelegraphTable table(kFourEntries);
  int calls = 0;
  const Pump pump = [&calls] { ++calls; };

  EXPECT_EQ(TextToCodes(table, "", pump), "");
  EXPECT_EQ(calls, 0);

  EXPECT_EQ(TextToCodes(table, "a", pump), "a");
  EXPECT_GE(calls, 1);

  // A long text must let the window work more than once.
  calls = 0;
  // Four intervals and one byte over, while only two calls are asked for, so the test doesn't
  // depend on where exactly in an interval the calls fall.
  const std::string longText(4 * kPumpInterval + 1, 'a');
  EXPECT_EQ(TextToCodes(table, longText, pump), longText);
  EXPECT_GE(calls, 2);
}

}  // namespace
}  // namespace corvane
