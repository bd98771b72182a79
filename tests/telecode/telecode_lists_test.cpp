// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// telecode on lists: one field of a CSV or TSV file, a charset told from
// the input, several characters looked up with their readings, and faults
// placed by line and column.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/telecode/run_telecode.h"

namespace {

std::string Lines(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

// Encodes field `field` and decodes it back: the other fields and the
// quoting come through as they were.
struct FieldCase {
  const char* name;
  std::vector<std::string> options;
  std::string text;   // the file with the field in Chinese
  std::string codes;  // the file with the field encoded
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class Field : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Field, EncodesOneColumnAndCopiesTheRest) {
  const FieldCase& c = GetParam();
  std::vector<std::string> encode = {"--table", kTable};
  encode.insert(encode.end(), c.options.begin(), c.options.end());
  std::vector<std::string> decode = encode;
  encode.push_back("encode");
  decode.push_back("decode");
  const Result encoded = RunTelecode(encode, c.text);
  ASSERT_EQ(encoded.status, 0) << encoded.err;
  EXPECT_EQ(encoded.err, "");
  EXPECT_EQ(encoded.out, c.codes);
  const Result decoded = RunTelecode(decode, c.codes);
  ASSERT_EQ(decoded.status, 0) << decoded.err;
  EXPECT_EQ(decoded.out, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Field,
    ::testing::Values(
        // The quoted field keeps its quotes; the names beside it hold the
        // delimiter, a doubled quote and a line break, and stay as they are.
        FieldCase{"QuotedCsv",
                  {"--field", "2", "--delimiter", ","},
                  "name,hanzi,note\r\n"
                  "\"Chan, Tai-man\",陈大文,\"says \"\"hi\"\"\"\r\n"
                  "Li,\"北京，上海\",\"two\nlines\"\r\n"
                  "short\r\n"
                  ",,\r\n",
                  "name,hanzi,note\r\n"
                  "\"Chan, Tai-man\",7115 1129 2429,\"says \"\"hi\"\"\"\r\n"
                  "Li,\"0554 0079 9976 0006 3189\",\"two\nlines\"\r\n"
                  "short\r\n"
                  ",,\r\n"},
        // The default delimiter is the tab; the first field, LF line breaks,
        // no line break at the end.
        FieldCase{"TsvFirstField", {"--field=1"}, "中文\t中文\n电报\tx", "0022 2429\t中文\n7193 1032\tx"},
        // A GBK character whose second byte is the delimiter's stays whole.
        FieldCase{"GbkSecondByteIsTheDelimiter",
                  {"--charset", "gbk", "--field", "2", "--delimiter", "|"},
                  "\x81\x7C|" + Gbk("中文") + "\r\n",
                  "\x81\x7C|0022 2429\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Field, TranslationThatHoldsTheDelimiterIsQuoted) {
  // Codes decode to a comma the table has only as its ASCII form.
  const Result r = RunTelecode({"--table", kTable, "--field", "2", "--delimiter", "\t", "decode"}, "a\t0022 9976 2429\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "a\t中，文\n");
  const Result encoded = RunTelecode({"--table", kTable, "--field", "2", "--delimiter", "?", "encode"}, "a?中😀\n");
  ASSERT_EQ(encoded.status, 0) << encoded.err;
  EXPECT_EQ(encoded.out, "a?\"0022 ?\"\n");
}

TEST(Field, BadCsvIsPlacedByLineAndColumn) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string err;
  } cases[] = {
      {"quote not closed", {"--field", "2", "--delimiter", ",", "encode"}, "a,b\n中,\"文\n",
       "telecode: the quoted field that opens at line 2, column 3 (byte 8) is not closed by the input's end\n"},
      {"text after the closing quote", {"--field", "1", "--delimiter", ",", "encode"}, "\"中\"x,b\n",
       "telecode: a quoted field ends at line 1, column 3 (byte 4) but text follows its closing quote; a quote "
       "inside a quoted field is written twice\n"},
      {"invalid UTF-8 in the field", {"--field", "2", "encode"}, "x\ty\n中\t\"a\"\"\xFF\"\n",
       "telecode: input is not valid UTF-8 at line 2, column 7 (byte 12); if it is in another charset, try "
       "--charset auto\n"},
      {"field zero", {"--field", "0", "encode"}, "", "telecode: option --field needs a field number from 1 on, not '0' (see telecode --help)\n"},
      {"delimiter that is a quote", {"--field", "1", "--delimiter", "\"", "encode"}, "",
       "telecode: option --delimiter needs one ASCII character other than '\"' or a line break, or tab, not '\"' "
       "(see telecode --help)\n"},
      {"delimiter without field", {"--delimiter", ",", "encode"}, "", "telecode: option --delimiter needs --field (see telecode --help)\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--table", kTable};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = RunTelecode(args, c.input);
    EXPECT_NE(r.status, 0) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
  }
}

// Faults in whole-text runs are placed by line and by column in characters
// of the input's charset.
TEST(Telecode, FaultsAreGivenByLineAndColumn) {
  const struct {
    std::string charset;
    std::string input;
    std::string err;
  } cases[] = {
      {"utf-8", "中文\n电报\nab中\xFF", "input is not valid UTF-8 at line 3, column 4 (byte 19); if it is in another "
                                       "charset, try --charset auto"},
      {"utf-8", "\xEF\xBB\xBF中\xC0", "input is not valid UTF-8 at line 1, column 2 (byte 6); if it is in another "
                                      "charset, try --charset auto"},
      {"gbk", Gbk("中文\r\n电报") + "\xFF", "input is not valid GBK at line 2, column 3 (byte 10)"},
      // Past the blocks read and translated at once.
      {"utf-8", Lines("中文\n", 300000) + "ab\xFF", "input is not valid UTF-8 at line 300001, column 3 (byte 2100002); if it is "
                                                   "in another charset, try --charset auto"},
      {"big5", "\n\n" + Iconv("BIG5", "電報") + "\xFF", "input is not valid Big5 at line 3, column 3 (byte 6)"},
  };
  ScratchDir dir;
  const std::string in = dir.Path() + "/in", err = dir.Path() + "/err";
  for (const auto& c : cases) {
    const Result r = RunTelecode({"--table", kTable, "--charset", c.charset, "encode"}, c.input);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, "telecode: " + c.err + "\n");
    // A pipe, which cannot be read again, has its blocks counted as they come.
    std::ofstream(in, std::ios::binary) << c.input;
    const std::string command = "cat '" + in + "' | '" TELECODE_PATH "' --table '" + kTable + "' --charset " + c.charset +
                                " encode 2> '" + err + "' > /dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadWhole(err), "telecode: " + c.err + "\n") << "through a pipe";
  }
}

// --charset auto reads each encoding as naming it does, from a file and
// from a pipe.
TEST(Telecode, CharsetAutoTellsEachEncoding) {
  const std::string simplified = "中文电报，今天下午三点到。北京的天气很好，我们明天见。\n";
  const std::string traditional = "中華民國電報碼本，今天下午三點到達臺北。我們明天見。\n";
  const struct {
    const char* charset;
    std::string bytes;
  } cases[] = {
      {"utf-8", simplified},
      {"gbk", Gbk(simplified)},
      {"gb18030", Iconv("GB18030", "𠮷" + simplified)},
      {"big5", Iconv("BIG5", traditional)},
      {"big5-hkscs", Iconv("BIG5-HKSCS", "我哋今日去食飯，佢話好好味嘅。" + traditional)},
      {"utf-16", "\xFF\xFE" + Iconv("UTF-16LE", traditional)},
  };
  ScratchDir dir;
  for (const auto& c : cases) {
    const Result named = RunTelecode({"--table", kTable, "--charset", c.charset, "encode"}, c.bytes);
    ASSERT_EQ(named.status, 0) << c.charset << ": " << named.err;
    const Result told = RunTelecode({"--table", kTable, "--charset", "auto", "encode"}, c.bytes);
    EXPECT_EQ(told.status, 0) << c.charset << ": " << told.err;
    EXPECT_EQ(told.out, named.out) << c.charset;
    const std::string in = dir.Path() + "/in", out = dir.Path() + "/out";
    std::ofstream(in, std::ios::binary) << c.bytes;
    const std::string command = "cat '" + in + "' | '" TELECODE_PATH "' --table '" + kTable + "' --charset auto encode > '" +
                                out + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << c.charset;
    EXPECT_EQ(ReadWhole(out), named.out) << c.charset << " through a pipe";
  }
}

TEST(Telecode, CharsetAutoLooksPastAsciiAndLookupUsesItToo) {
  // Some megabytes of ASCII before the first GBK character.
  std::string input(5 << 20, 'a');
  input += "\n" + Gbk("中文\n");
  const Result r = RunTelecode({"--table", kTable, "--charset", "auto", "encode"}, input);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(r.out.size() - 12), "\n0022 2429 \n");
  // Codes alone are ASCII, and decode to UTF-8.
  EXPECT_EQ(RunTelecode({"--table", kTable, "--charset", "auto", "decode"}, "0022 2429 \n").out, "中文\n");

  const Result lookup = RunTelecode({"--charset", "auto", "lookup"}, Iconv("BIG5", "電報\n"), CORVANE_DATA_DIR);
  EXPECT_EQ(lookup.status, 0) << lookup.err;
  EXPECT_EQ(lookup.out, Iconv("BIG5", "電\t7193\t7193\tvariant\n報\t1032\t1032\tvariant\n"));
}

TEST(Lookup, ReadingsOfANameAndOfCodes) {
  const Result r = RunTelecode({"lookup", "--readings", "陈大文", "0262", "嗯"}, "", CORVANE_DATA_DIR);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "陈\t7115\t7115\tvariant\tchén\texhibit, display; plead; a surname\n"
            "大\t1129\t1129\tsame\tdà\tbig, great, vast, large, high\n"
            "文\t2429\t2429\tsame\twén\tliterature, culture, writing\n"
            "0262\t偷\t傔\tdifferent\ttōu\tto steal, burglar, thief\n"
            "嗯\t\t\tnone\tń\tfinal particle\n");
  // The code's reading follows the book.
  const Result taiwan = RunTelecode({"--book", "taiwan", "lookup", "--readings", "0262"}, "", CORVANE_DATA_DIR);
  EXPECT_EQ(taiwan.out, "0262\t偷\t傔\tdifferent\tqiàn\tservant\n");
  EXPECT_EQ(RunTelecode({"--readings", "encode"}, "").err, "telecode: option --readings is for lookup (see telecode --help)\n");
}

}  // namespace
