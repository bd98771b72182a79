// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Lookups of the code table: the documented examples and quirks, then whole
// sweeps of every unit and every code against the reference on small tables
// built to hit the corner cases.
#include "translate/telegraph_table.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/reference/reference_translate.h"
#include "translate/codes_to_text.h"
#include "translate/text_to_codes.h"
#include "tests/translate/gbk.h"

namespace corvane {
namespace {

using testing::Gbk;
using testing::Hex;
using testing::Show;

std::optional<std::string> Owned(std::optional<std::string_view> v) {
  if (!v) return std::nullopt;
  return std::string(*v);
}

// A lookup's answer, or a note that it threw, so that a sweep can go on and
// report every unit that goes wrong.
template <typename Lookup>
std::optional<std::string> Guarded(Lookup lookup) {
  try {
    return Owned(lookup());
  } catch (const std::exception& e) {
    return std::string("<threw ") + e.what() + ">";
  }
}

const std::string kTwoEntries = Gbk("甲1000\r\n乙2000\r\n");

TEST(TelegraphTableTest, KeepsBytesUpToFirstZero) {
  EXPECT_EQ(TelegraphTable(std::string_view("ab\0cd", 5)).Bytes(), "ab");
  EXPECT_EQ(TelegraphTable(std::string_view("\0cd", 3)).Bytes(), "");
  EXPECT_TRUE(TelegraphTable().Empty());
  EXPECT_EQ(TelegraphTable(kTwoEntries).Bytes(), kTwoEntries);
  // Bytes taken over, not copied.
  EXPECT_EQ(TelegraphTable(std::string("ab\0cd", 5)).Bytes(), "ab");
  EXPECT_EQ(TelegraphTable(std::string("\0cd", 3)).Bytes(), "");
  EXPECT_EQ(TelegraphTable(std::string(kTwoEntries)).Bytes(), kTwoEntries);
  EXPECT_EQ(Owned(TelegraphTable(std::string(kTwoEntries)).CodeForChar(Gbk("乙"))), "2000");
}

struct LookupCase {
  const char* name;
  std::string table;
  std::string key;  // a unit for CodeForChar, four digits for TextForCode
  std::optional<std::string> expected;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class CodeForCharTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(CodeForCharTest, GivesBytesAfterFirstOccurrence) {
  const LookupCase& c = GetParam();
  const TelegraphTable table(c.table);
  const std::string unit(c.key);
  EXPECT_EQ(Owned(table.CodeForChar(unit)), c.expected) << "core";
  EXPECT_EQ(reference::CodeForChar(c.table, unit), c.expected) << "reference";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeForCharTest,
    ::testing::ValuesIn(std::vector<LookupCase>{
        {"EmptyTable", "", Gbk("甲"), std::nullopt},
        {"FirstEntry", kTwoEntries, Gbk("甲"), "1000"},
        {"SecondEntry", kTwoEntries, Gbk("乙"), "2000"},
        {"Missing", kTwoEntries, Gbk("丙"), std::nullopt},
        {"NotFoundAcrossBorderButInOwnEntry", Gbk("甲丁\r\n锥3000\r\n"), Gbk("锥"), "3000"},
        {"NotFoundAcrossBorderOnly", Gbk("甲丁1000\r\n"), Gbk("锥"), std::nullopt},
        {"LoneLeadByteMatchesFirstCharacterWithIt", Gbk("甲1000\r\n丁4000\r\n丙3000\r\n"), "\xB6", "4000"},
        {"FirstOccurrenceWinsEvenInNote", Gbk("note 乙 here\r\n乙2000\r\n"), Gbk("乙"), " her"},
        {"CodeCutAtTableEnd", Gbk("甲10"), Gbk("甲"), "10"},
        {"CharacterAtTableEnd", Gbk("甲1000\r\n乙"), Gbk("乙"), ""},
        {"Byte80UnitFound", "\x80" "A1234\r\n", "\x80" "A", "1234"},
        {"LoneByte80FoundAsOneByteCharacter", "\x80" "A1234\r\n", "\x80", "1234"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

class TextForCodeTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(TextForCodeTest, GivesTextBeforeFirstOccurrence) {
  const LookupCase& c = GetParam();
  const TelegraphTable table(c.table);
  const std::string code(c.key);
  EXPECT_EQ(Owned(table.TextForCode(code)), c.expected) << "core";
  EXPECT_EQ(reference::TextForCode(c.table, code), c.expected) << "reference";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextForCodeTest,
    ::testing::ValuesIn(std::vector<LookupCase>{
        {"EmptyTable", "", "1000", std::nullopt},
        {"Found", kTwoEntries, "2000", Gbk("乙")},
        {"Missing", kTwoEntries, "3000", std::nullopt},
        {"TableBeginsWithCode", Gbk("1000\r\n乙2000\r\n"), "1000", "10"},
        {"CodeOneByteFromStartKeepsCountOfTwo", Gbk("a1000\r\n"), "1000", "a1"},
        {"DigitsInsideLongerNumber", Gbk("x12000\r\n乙2000\r\n"), "2000", "x1"},
        {"Up9700TakesTwoBytesOnly", "abc9700\r\n", "9700", "bc"},
        {"From9701TakesLineText", Gbk("甲1000\r\nabc9701\r\n"), "9701", "abc"},
        {"From9701TwoHanzi", Gbk("甲1000\r\n子丑9802\r\n"), "9802", Gbk("子丑")},
        {"From9701NineByteText", Gbk("甲1000\r\nabcdefghi9801\r\n"), "9801", "abcdefghi"},
        {"From9701TenByteTextGivesCode", Gbk("甲1000\r\nabcdefghij9801\r\n"), "9801", "9801"},
        {"From9701NearStartWindowRunsPastCode", "ab9801\r\ncd9802\r\n", "9801", "cd"},
        {"From9701NearStartOnlyLfIsTableEnd", "ab9801\r\n", "9801", ""},
        {"From9701InFirstLineWithoutLf", "abcdef9801", "9801", "9801"},
        {"From9701WindowWithTwoLfsTakesAfterFirst", Gbk("甲1000\r\n\r\nab9801\r\n"), "9801", "\r\nab"},
        // The window starts on the trail byte 0xD2 of 乙, which the window's
        // own walk reads as a lead byte, so the LF after it is passed over.
        {"From9701WindowStartingOnTrailByteHidesLf", Gbk("zz乙\nabcdefgh9801\r\n"), "9801", "9801"},
        {"Code9999", Gbk("甲1000\r\nxyz9999\r\n"), "9999", "xyz"},
        {"Code0000", Gbk("甲0000\r\n"), "0000", Gbk("甲")},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// A piece that starts exactly at the table's end is empty; it must come back
// as an empty result, not as an offset outside the table.
TEST(TelegraphTableRegressionTest, EmptyPieceAtTableEndIsNotOutOfRange) {
  const std::string endsInLeadByte = "a\xBC";
  EXPECT_EQ(Owned(TelegraphTable(endsInLeadByte).CodeForChar("\xBC")), "");
  EXPECT_EQ(TextToCodes(TelegraphTable(endsInLeadByte), "\xBC"), " ");

  const std::string endsInLfAfterCode = "ab9801\r\n";
  EXPECT_EQ(Owned(TelegraphTable(endsInLfAfterCode).TextForCode("9801")), "");
  EXPECT_EQ(CodesToText(TelegraphTable(endsInLfAfterCode), "9801 x"), "x");
}

// Small tables that break the rules of a well-formed table in as many ways
// as fit; the core must still answer exactly as the literal search does.
const std::vector<std::pair<const char*, std::string>>& TrickyTables() {
  static const std::vector<std::pair<const char*, std::string>> tables = {
      {"Empty", ""},
      {"WorkedExample", Gbk("甲1000\r\n乙2000\r\n丙3000\r\n丁4000\r\nabc9801\r\n子丑9802\r\n")},
      {"BeginsWithCodeAndOddBytes",
       Gbk("1000甲丁\r\n锥2000\r\n") + "\x80" "1234\r\n\xFF" "9702\r\n" "ab\xBC" "9703\n\r"
           "\xFE\x0A" "9704\r\n" + Gbk("12345678\r\n丁9990\r\n") + "\x81"},
      {"NineSevenHundredQuirks",
       Gbk("x12000\r\n乙2000\r\nzz乙\nabcdefgh9801\r\nabcdefghij9802\r\n\r\n\r\nab9803\n9804\r\n"
           "a9700\r\n9701") + "\r"},
      {"EndsMidCharacter", Gbk("甲1000\r\n乙2") + "\xBC"},
      {"DigitsOnly", "0123456789876543210\r\n97019702"},
  };
  return tables;
}

// Each sweep runs on a table that indexes both kinds of lookup and on one
// that indexes only the kind it asks.
TEST(TelegraphTableSweepTest, CodeForCharOfEveryUnitMatchesReference) {
  for (const auto& [name, bytes] : TrickyTables()) {
    for (const auto lookups : {TelegraphTable::Lookups::kBoth, TelegraphTable::Lookups::kCodes}) {
      SCOPED_TRACE(name);
      SCOPED_TRACE(lookups == TelegraphTable::Lookups::kBoth ? "both lookups" : "codes only");
      const TelegraphTable table(bytes, lookups);
      int mismatches = 0;
      for (unsigned first = 0; first < 256; ++first) {
        for (int length = 1; length <= 2; ++length) {
          for (unsigned second = 0; second < (length == 2 ? 256u : 1u); ++second) {
            std::string unit(1, static_cast<char>(first));
            if (length == 2) unit += static_cast<char>(second);
            const auto fast = Guarded([&] { return table.CodeForChar(unit); });
            const auto slow = reference::CodeForChar(bytes, unit);
            if (fast != slow && ++mismatches <= 5) {
              ADD_FAILURE() << "unit " << Hex(unit) << ": core " << Show(fast) << " reference "
                            << Show(slow);
            }
          }
        }
      }
      EXPECT_EQ(mismatches, 0);
    }
  }
}

TEST(TelegraphTableSweepTest, TextForCodeOfEveryCodeMatchesReference) {
  for (const auto& [name, bytes] : TrickyTables()) {
    for (const auto lookups : {TelegraphTable::Lookups::kBoth, TelegraphTable::Lookups::kTexts}) {
      SCOPED_TRACE(name);
      SCOPED_TRACE(lookups == TelegraphTable::Lookups::kBoth ? "both lookups" : "texts only");
      const TelegraphTable table(bytes, lookups);
      int mismatches = 0;
      for (int value = 0; value < 10000; ++value) {
        char code[5];
        std::snprintf(code, sizeof code, "%04d", value);
        const std::string key(code, 4);
        const auto fast = Guarded([&] { return table.TextForCode(key); });
        const auto slow = reference::TextForCode(bytes, key);
        if (fast != slow && ++mismatches <= 5) {
          ADD_FAILURE() << "code " << key << ": core " << Show(fast) << " reference " << Show(slow);
        }
      }
      EXPECT_EQ(mismatches, 0);
    }
  }
}

}  // namespace
}  // namespace corvane
