// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "translate/codes_to_text.h"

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

// Translates lines of four-digit codes with small hand-made tables and compares the bytes with the
// expected ones. Every row goes through both CodesToText and the reference version, so the two are
// held to the same results. A separate test counts how often the pump callback runs. A table line
// holds a text followed by its code and CRLF, and the text may be longer than one character, as
// with abc for 9801.
const std::string kSixEntries = Gbk("甲1000\r\n乙2000\r\n丙3000\r\n丁4000\r\nabc9801\r\n子丑9802\r\n");
// Code 9999 has a text of ten bytes, so it looks itself up.
const std::string kLongText = Gbk("甲1000\r\nabcdefghij9999\r\n");

class CodesToTextTest : public ::testing::TestWithParam<TranslateCase> {};

// The core gets a prepared TelegraphTable and the reference the raw table bytes. Both sides are
// compared through Hex, which keeps GBK bytes and line ends readable in a failure.
TEST_P(CodesToTextTest, TranslatesTokenByToken) {
  const TranslateCase& c = GetParam();
  const TelegraphTable table(c.table);
  const std::string text(c.text);
  EXPECT_EQ(Hex(CodesToText(table, text)), Hex(c.expected)) << "core";
  EXPECT_EQ(Hex(reference::CodesToText(c.table, text)), Hex(c.expected)) << "reference";
}

// In the worked example x1000 becomes x甲, because a letter may stand before a code, while # and
// the extra digit in 12000 block it. The space after a translated code is dropped, but the one
// after a copied token stays. CRLF is added when a translated code ends the text, so "1000 2000 9"
// gets none, and neither does a lone "1000", which has no separator and comes back untouched. In
// the table x12000, code 2000 matches inside the longer number and yields x1, ahead of the later
// 乙2000.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodesToTextTest,
    ::testing::ValuesIn(std::vector<TranslateCase>{
        {"WorkedExample", kSixEntries, "x1000 #2000 12000 9801 9802", Gbk("x甲#2000 12000 abc子丑\r\n")},
        {"Empty", kSixEntries, "", ""},
        {"SpaceDroppedAndEndGetsCrLf", kSixEntries, "1000 2000", Gbk("甲乙\r\n")},
        {"TwoLines", kSixEntries, "1000 2000\r\n3000 4000", Gbk("甲乙\r\n丙丁\r\n")},
        {"ThreeCodes", kSixEntries, "1000 2000 3000", Gbk("甲乙丙\r\n")},
        {"OneCodePerLine", kSixEntries, "1000\r\n2000", Gbk("甲\r\n乙\r\n")},
        {"OneCodePerLineWithFinalCrLf", kSixEntries, "1000\r\n2000\r\n", Gbk("甲\r\n乙\r\n")},
        {"BlankLineKept", kSixEntries, "1000\r\n\r\n2000 ", Gbk("甲\r\n\r\n乙")},
        {"NoSeparatorReturnedUnchanged", kSixEntries, "1000", "1000"},
        {"NoSeparatorLoneCrReturnedUnchanged", kSixEntries, "1000\r2000", "1000\r2000"},
        {"UnknownCodeCopiedWithSpace", kSixEntries, "1000 5555 2000", Gbk("甲5555 乙\r\n")},
        {"PunctuationAndBlockingBytes", kSixEntries, "(1000 1000) 1000. A1000", Gbk("(1000 1000) 1000. A甲\r\n")},
        {"AllowingBytesBeforeCode", kSixEntries, "-1000 .1000 ,2000 :3000", Gbk("-1000 .甲,乙:丙\r\n")},
        {"HanziBeforeCode", kSixEntries, Gbk("电1000 "), Gbk("电甲")},
        {"ShortLastTokenCopied", kSixEntries, "1000 2000 9", Gbk("甲乙9")},
        {"ShortTokensCopiedWithSeparators", kSixEntries, "12 34 2000 9", Gbk("12 34 乙9")},
        {"OnlySpaceAfterCodeDropped", kSixEntries, "  1000  ", Gbk("  甲 ")},
        {"LoneLfAfterSpace", kSixEntries, "1000 \n", Gbk("甲\n")},
        {"LoneCrInFirstToken", kSixEntries, "1000\r2000 3000", Gbk("1000\r乙丙\r\n")},
        {"LfPreferredOverEarlierCrWithoutCrLf", kSixEntries, "1000 2000\r3000\n4000",
         Gbk("甲2000\r丙\r\n丁\r\n")},
        {"LfBeforeFirstCrLfPassedOverInFirstSearch", kSixEntries, "1000\n2000\r\n3000 ",
         Gbk("1000\n乙\r\n丙")},
        {"LoneCrBeforeCrLfInLaterRest", kSixEntries, "x 1000\r2000\r\n3000",
         Gbk("x 甲\r\n乙\r\n丙\r\n")},
        {"CodeFollowedByFullStopCopied", kSixEntries, "1000. 2000", Gbk("1000. 乙\r\n")},
        {"CodeFollowedByParenthesisCopied", kSixEntries, "1000) 2000", Gbk("1000) 乙\r\n")},
        {"FiveDigitsBlocked", kSixEntries, "12000 x", "12000 x"},
        {"EveryBlockingSign", kSixEntries, "#1000 $1000 %1000 &1000 (1000 +1000 -1000 /1000 =1000 x",
         "#1000 $1000 %1000 &1000 (1000 +1000 -1000 /1000 =1000 x"},
        {"NonBlockingSigns", kSixEntries, ")1000 *1000 ;1000 <1000 >1000 \"1000 '1000 \t1000 x",
         Gbk(")甲*甲;甲<甲>甲\"甲'甲\t甲x")},
        {"HighByteBeforeCodeAllows", kSixEntries, "\xFF" "1000 \x80" "2000 x", "\xFF" + Gbk("甲") + "\x80" + Gbk("乙x")},
        {"From9701Text", kSixEntries, "9801 9802", Gbk("abc子丑\r\n")},
        {"LongTextCodeComesBackAsDigits", kLongText, "9999 1000", Gbk("9999甲\r\n")},
        {"EmptyTableCopiesEverything", "", "1000 2000\r\n3000", "1000 2000\r\n3000"},
        {"TableBeginningWithCode", Gbk("1000\r\n乙2000\r\n"), "1000 2000", Gbk("10乙\r\n")},
        {"CodeInsideLongerNumberInTable", Gbk("x12000\r\n乙2000\r\n"), "2000 x", "x1x"},
        {"LeadByteBeforeSpaceHidesIt", kSixEntries, "\xBC 1000 2000", "\xBC " + Gbk("甲乙\r\n")},
        {"OnlySeparators", kSixEntries, " \r\n \n\r ", " \r\n \n\r "},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodesToTextPumpTest, PumpsPerTokenAndNotForEmptyText) {
  const TelegraphTable table(kSixEntries);
  int calls = 0;
  const Pump pump = [&calls] { ++calls; };

  // Empty text must return without a single pump call.
  EXPECT_EQ(CodesToText(table, "", pump), "");
  EXPECT_EQ(calls, 0);

  EXPECT_EQ(CodesToText(table, "1000 2000", pump), Gbk("甲乙\r\n"));
  // Only lower bounds are checked, which leaves the exact moments of the calls open.
  EXPECT_GE(calls, 1);

  // Reset so that calls made for the short text do not count towards the long one.
  calls = 0;
  std::string longText;
  // Each x is a short token copied with its space, and the text does not end in a code, so the
  // output equals the input. The length is tied to kPumpInterval so that the text stays long
  // enough for repeated calls if the interval changes.
  for (unsigned i = 0; i < 4 * kPumpInterval + 1; ++i) longText += "x ";
  EXPECT_EQ(CodesToText(table, longText, pump), longText);
  EXPECT_GE(calls, 2);
}

}  // namespace
}  // namespace corvane
