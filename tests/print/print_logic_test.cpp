// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The byte-level parts of printing: line splitting, line ends, breaking wide
// lines, the framed document, the request titles and the request stack.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "print/line_layout.h"
#include "print/print_queue.h"
#include "print/print_request.h"
#include "print/print_worker.h"

namespace corvane {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
  const char* name;
  std::string text;
  Lines lines;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, CutsTwoBytesAfterEachCrAndKeepsTheLastLine) {
  const SplitCase& c = GetParam();
  Lines lines = {"left over from before"};
  std::string text = c.text;
  SplitLines(lines, text);
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(text, c.lines.empty() ? std::string() : c.lines.back());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLinesTest,
    testing::ValuesIn(std::vector<SplitCase>{
        {"Empty", "", {}},
        {"NoCr", "abc", {"abc"}},
        {"FinalCrLfLeavesEmptyLine", "ab\r\n", {"ab\r\n", ""}},
        {"TwoCrLfInARowGiveCrLfLine", "a\r\n\r\nb", {"a\r\n", "\r\n", "b"}},
        {"LoneCrTakesTheNextByte", "ab\rcd\r\nef", {"ab\rc", "d\r\n", "ef"}},
        {"CrAsLastByte", "ab\r", {"ab\r", ""}},
        {"LoneLfIsNoBreak", "a\nb", {"a\nb"}},
        {"CrBehindLeadByteIsItsSecondByte", "\xC4\r\r\nx", {"\xC4\r\r\n", "x"}},
        {"ChineseLines", "\xC4\xE3\xBA\xC3\r\n\xCA\xC0\xBD\xE7",
         {"\xC4\xE3\xBA\xC3\r\n", "\xCA\xC0\xBD\xE7"}},
        // The cut lands inside the character behind a lone CR; the rest is
        // read afresh from there, so its trail byte C4 leads "\r" after it.
        {"CutInsideCharacterAfterLoneCr", "a\r\xC4\xC4\r\nb", {"a\r\xC4", "\xC4\r\nb"}},
    }),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

struct StripCase {
  const char* name;
  std::string line;
  std::string stripped;
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class StripLineBreaksTest : public testing::TestWithParam<StripCase> {};

TEST_P(StripLineBreaksTest, RemovesCrAndLfCharacters) {
  EXPECT_EQ(StripLineBreaks(GetParam().line), GetParam().stripped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StripLineBreaksTest,
    testing::ValuesIn(std::vector<StripCase>{
        {"CrLf", "d\r\n", "d"},
        {"LoneCrInside", "ab\rc", "abc"},
        {"LoneLfJoins", "a\nb", "ab"},
        {"OnlyCrLf", "\r\n", ""},
        {"SecondByteCrKept", "\xC4\r" "x\r\n", "\xC4\r" "x"},
        {"SecondByteLfKept", "\xC4\n\r", "\xC4\n"},
        {"LeadByteAtEndThenNothing", "ab\xC4", "ab\xC4"},
    }),
    [](const testing::TestParamInfo<StripCase>& info) { return info.param.name; });

TEST(BreakLineTest, BreaksBetweenCharactersOnly) {
  // Up to four bytes fit.
  auto fits = [](std::string_view piece) { return piece.size() <= 4; };
  struct Case {
    std::string line;
    Lines pieces;
  } cases[] = {
      {"", {""}},
      {"abcd", {"abcd"}},
      {"abcdefghi", {"abcd", "efgh", "i"}},
      // A two-byte character never splits, even where a byte would fit.
      {"abc\xC4\xE3" "d", {"abc", "\xC4\xE3" "d"}},
      {"\xC4\xE3\xBA\xC3\xCA\xC0", {"\xC4\xE3\xBA\xC3", "\xCA\xC0"}},
  };
  for (const Case& c : cases) EXPECT_EQ(BreakLine(c.line, fits), c.pieces) << c.line;
}

TEST(BreakLineTest, TakesOneCharacterWhenNothingFits) {
  auto nothing = [](std::string_view) { return false; };
  EXPECT_EQ(BreakLine("a\xC4\xE3", nothing), (Lines{"a", "\xC4\xE3"}));
}

TEST(PrintDocumentTest, FramesTextWithTitleAndRule) {
  EXPECT_EQ(PrintDocument("T", "x\r\ny"), "T\r\n\r\nx\r\ny\r\n\r\n\r\n-------------");
  // Title, blank, two lines, two blanks, rule: seven lines.
  std::string doc = PrintDocument("T", "\xC4\xE3\xBA\xC3\r\n\xCA\xC0\xBD\xE7");
  Lines lines;
  SplitLines(lines, doc);
  Lines stripped;
  for (const std::string& line : lines) stripped.push_back(StripLineBreaks(line));
  EXPECT_EQ(stripped, (Lines{"T", "", "\xC4\xE3\xBA\xC3", "\xCA\xC0\xBD\xE7", "", "", "-------------"}));
  // With a final line break, three blank lines before the rule.
  doc = PrintDocument("T", "x\r\n");
  SplitLines(lines, doc);
  EXPECT_EQ(lines, (Lines{"T\r\n", "\r\n", "x\r\n", "\r\n", "\r\n", "\r\n", "-------------"}));
}

TEST(PrintQueueTest, WorksAsAStackOfPairs) {
  PrintQueue queue;
  queue.PushRequest("older text", "older title");
  queue.PushRequest("newer text", "newer title");
  EXPECT_EQ(queue.Count(), 4u);
  auto first = queue.TakeRequest();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->title, "newer title");
  EXPECT_EQ(first->text, "newer text");
  auto second = queue.TakeRequest();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->title, "older title");
  EXPECT_EQ(second->text, "older text");
  EXPECT_FALSE(queue.TakeRequest());
  EXPECT_EQ(queue.Count(), 0u);
}

TEST(PrintWorkerTest, TakesNothingFromFewerThanTwoEntries) {
  // The worker returns before it reaches the printer, so this runs anywhere.
  auto queue = std::make_shared<PrintQueue>();
  PrintWorker(queue);
  EXPECT_EQ(queue->Count(), 0u);
}

TEST(PrintWorkerTest, EmptyTextConsumesThePair) {
  auto queue = std::make_shared<PrintQueue>();
  queue->PushRequest("", "title");
  PrintWorker(queue);
  EXPECT_EQ(queue->Count(), 0u);
}

TEST(FormatPrintTitleTest, FormatsLocalTime) {
  // 2003-05-09 14:07:36 UTC; the test runs with TZ=UTC.
  const std::time_t when = 1052489256;
  EXPECT_EQ(FormatPrintTitle(when, kTextTitleFormat), "2003-05-09 14:07 TEXT.36");
  EXPECT_EQ(FormatPrintTitle(when, kTelexTitleFormat), "2003-05-09 14:07 TELEX.36");
  // A result longer than 127 bytes does not fit and gives the empty title.
  EXPECT_EQ(FormatPrintTitle(when, std::string(127, 'x').c_str()), std::string(127, 'x'));
  EXPECT_EQ(FormatPrintTitle(when, std::string(128, 'x').c_str()), "");
}

TEST(CombinedDocumentTest, JoinsPanesUnderHeadings) {
  const std::string hanzi_heading = "\xBA\xBA\xD7\xD6\xC4\xDA\xC8\xDD\xA3\xBA\r\n";
  const std::string code_heading = "\xB5\xE7\xB1\xA8\xC2\xEB\xC4\xDA\xC8\xDD\xA3\xBA\r\n";
  EXPECT_EQ(CombinedDocument("", ""), hanzi_heading + "\r\n\r\n" + code_heading);
  EXPECT_EQ(CombinedDocument("a", "1"), hanzi_heading + "a\r\n\r\n" + code_heading + "1");
  EXPECT_EQ(CombinedDocument("a\r\n", "1\r\n"),
            hanzi_heading + "a\r\n\r\n\r\n" + code_heading + "1\r\n");
}

}  // namespace
}  // namespace corvane
