// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Drives the real telecode binary on the shipped telex.dat.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/files/special_nodes.h"
#include "tests/telecode/run_telecode.h"

namespace {

// Expects text with bare LF. A CR LF already in the input would come out as CR CR LF.
std::string CrLf(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// What a UTF-8 fault's message ends with when no charset was told.
const std::string kTryAuto = "; if it is in another charset, try --charset auto";

std::size_t LinesBefore(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// Codes and text that survive the round trip: no digits next to hanzi,
// only punctuation the table holds.
const std::string kSentence = "中文电报，今天下午三点到。\nHello 北京！\n";
// One code for each non-ASCII character of kSentence, followed by one space, even before a line
// break: 。 gives "9975 " and then the LF. ASCII such as "Hello " passes through unchanged. The
// sentence is 56 bytes and its codes 88, which matters to the tests below that build input of a
// given size.
const std::string kCodes = "0022 2429 7193 1032 9976 0093 1131 0007 0582 0005 7820 0451 9975 \nHello 0554 0079 9982 \n";

struct RoundTripCase {
  const char* name;
  const char* charset;
  std::string text;   // as the stream carries it
  std::string codes;  // as the stream carries it
};
// GoogleTest picks this overload up by argument type and names the case in its messages; without
// it a failure would dump the raw bytes of the struct. The other case structs have one for the
// same reason.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Decodes what the encoding run really wrote, not the expected codes, so the two directions are
// tested joined together. The second run spells its options with "=", which covers both ways of
// giving a value.
TEST_P(RoundTrip, EncodeThenDecodeGivesTheTextBack) {
  const RoundTripCase& c = GetParam();
  const Result encoded = RunTelecode({"--table", kTable, "--charset", c.charset, "encode"}, c.text);
  ASSERT_EQ(encoded.status, 0) << encoded.err;
  EXPECT_EQ(encoded.err, "");
  EXPECT_EQ(encoded.out, c.codes);
  const Result decoded = RunTelecode({"--table=" + kTable, "--charset=" + std::string(c.charset), "decode"}, encoded.out);
  ASSERT_EQ(decoded.status, 0) << decoded.err;
  EXPECT_EQ(decoded.out, c.text);
}

// The codes need CrLf but not Gbk, because they are plain ASCII and have the same bytes in both
// charsets.
INSTANTIATE_TEST_SUITE_P(Charsets, RoundTrip,
                         ::testing::Values(RoundTripCase{"Utf8WithLf", "utf-8", kSentence, kCodes},
                                           RoundTripCase{"GbkWithCrLfPassedThrough", "gbk", CrLf(Gbk(kSentence)), CrLf(kCodes)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConvertCase {
  const char* name;
  const char* command;
  std::string input;
  std::string output;
};
void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.name; }

class Convert : public ::testing::TestWithParam<ConvertCase> {};

// The command stands before the options here, while other tests put it last, so both orders are
// covered.
TEST_P(Convert, GivesExpectedUtf8) {
  const Result r = RunTelecode({GetParam().command, "--table", kTable}, GetParam().input);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().output);
}

// Marks that fold come out as ASCII without the space that follows a code, hence "<1714 >" for
// 「引」. A code may stand for more than one character: 9701 gives 1月, 9800 gives 0点 and 9931 gives
// 31日. A code that ends the input gets an LF the input did not have, so "0022\n2429" decodes to
// two full lines.
INSTANTIATE_TEST_SUITE_P(
    Streams, Convert,
    ::testing::Values(
        ConvertCase{"MarksMissingFromTheTableFold", "encode", "「引」【注】", "<1714 >[3137 ]"},
        ConvertCase{"CharacterWithoutCodeBecomesQuestionMark", "encode", "Ё中", "?0022 "},
        ConvertCase{"LeadingByteOrderMarkIsSkipped", "encode", "\xEF\xBB\xBF中", "0022 "},
        ConvertCase{"CrLfOnTheStreamIsKept", "encode", "中\r\n文", "0022 \n2429 "},
        ConvertCase{"CodeAtLineEndGetsLf", "decode", "0022\n2429", "中\n文\n"},
        ConvertCase{"WrittenOutCodes", "decode", "9701 9800 9931", "1月0点31日\n"},
        ConvertCase{"EmptyInputGivesEmptyOutput", "decode", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  int status;
  std::string message;  // the whole of standard error; prefix only for usage errors
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class Failure : public ::testing::TestWithParam<FailureCase> {};

// The empty output holds because these inputs are short. With longer input, part of the output has
// already been written when the error is met, as
// AnErrorPartWayLeavesTheOutputBeforeItOnStandardOutput shows.
TEST_P(Failure, ReportsOneLineAndWritesNothing) {
  const FailureCase& c = GetParam();
  const Result r = RunTelecode(c.args, c.input);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.out, "") << "no partial output";
  if (c.status == 1) {
    EXPECT_EQ(r.err, c.message);
  } else {
    // Usage errors, status 2, may have more text after the message on the same line, so just the
    // start is compared.
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
  }
  // The first LF must also be the last byte. With nothing on standard error both sides would be
  // npos and equal, so it is the message checks above that make sure there is text.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, Failure,
    ::testing::Values(
        FailureCase{"MissingTable", {"--table", "/nonexistent/telex.dat", "encode"}, "中", 1,
                    "telecode: cannot read table /nonexistent/telex.dat: No such file or directory\n"},
        FailureCase{"TableIsADirectory", {"--table", CORVANE_DATA_DIR, "decode"}, "0022 ", 1,
                    "telecode: cannot read table " CORVANE_DATA_DIR ": Is a directory\n"},
        FailureCase{"InvalidUtf8Byte", {"--table", kTable, "encode"}, "中文\xFF中", 1,
                    "telecode: input is not valid UTF-8 at line 1, column 3 (byte 6); if it is in another charset, try --charset auto\n"},
        FailureCase{"Utf8CutShortAtTheEnd", {"--table", kTable, "decode"}, "0022 \xE4\xB8", 1,
                    "telecode: input is not valid UTF-8 at line 1, column 6 (byte 5); if it is in another charset, try --charset auto\n"},
        FailureCase{"OverlongUtf8", {"--table", kTable, "encode"}, "a\xC0\xAF", 1,
                    "telecode: input is not valid UTF-8 at line 1, column 2 (byte 1); if it is in another charset, try --charset auto\n"},
        FailureCase{"Utf8Surrogate", {"--table", kTable, "encode"}, "ab\xED\xA0\x80", 1,
                    "telecode: input is not valid UTF-8 at line 1, column 3 (byte 2); if it is in another charset, try --charset auto\n"},
        FailureCase{"StrictRefusesACharacterCodePage936Lacks", {"--table", kTable, "--strict", "encode"},
                    "电报\xF0\x9F\x98\x80", 1, "telecode: input has a character without a code page 936 form at line 1, column 3 (byte 6)\n"},
        FailureCase{"StrictRefusesAFoldToo", {"--table", kTable, "--strict", "decode"}, "0022\xC2\xA0", 1,
                    "telecode: input has a character without a code page 936 form at line 1, column 5 (byte 4)\n"},
        FailureCase{"MissingInputFile", {"--table", kTable, "encode", "/nonexistent/in.txt"}, "", 1,
                    "telecode: cannot read /nonexistent/in.txt: No such file or directory\n"},
        FailureCase{"InputIsADirectory", {"--table", kTable, "encode", CORVANE_DATA_DIR}, "", 1,
                    "telecode: cannot read " CORVANE_DATA_DIR ": Is a directory\n"},
        FailureCase{"OutputInAMissingFolder", {"--table", kTable, "-o", "/nonexistent/out.txt", "encode"}, "中", 1,
                    "telecode: cannot write /nonexistent/out.txt: No such file or directory\n"},
        FailureCase{"InvalidGbkByte", {"--table", kTable, "--charset", "gbk", "encode"}, "\xD6\xD0\xFF", 1,
                    "telecode: input is not valid GBK at line 1, column 2 (byte 2)\n"},
        FailureCase{"GbkLeadByteAtTheEnd", {"--table", kTable, "--charset", "gbk", "encode"}, "ab\xD6\xD0\xD6", 1,
                    "telecode: input is not valid GBK at line 1, column 4 (byte 4)\n"},
        FailureCase{"GbkLeadByteBeforeLineBreak", {"--table", kTable, "--charset", "gbk", "encode"}, "\xD6\n", 1,
                    "telecode: input is not valid GBK at line 1, column 1 (byte 0)\n"},
        FailureCase{"NoCommand", {"--table", kTable}, "", 2, "telecode: missing command"},
        FailureCase{"UnknownCommand", {"translate"}, "", 2, "telecode: unknown command 'translate'"},
        FailureCase{"UnknownCharset", {"--charset", "latin1", "encode"}, "", 2, "telecode: unknown charset 'latin1'"},
        FailureCase{"UnknownBook", {"--book", "hongkong", "encode"}, "", 2, "telecode: unknown book 'hongkong'"},
        FailureCase{"TableWithoutValue", {"encode", "--table"}, "", 2, "telecode: option --table needs a value"},
        FailureCase{"SecondInputFile", {"encode", "a.txt", "b.txt"}, "", 2, "telecode: unexpected argument 'b.txt'"}),
    [](const auto& info) { return std::string(info.param.name); });

// telecode laid out as a package installs it, in a scratch folder: bin/telecode
// with the data folder at the same place relative to it, and an empty
// working folder.
struct RelocatedTelecode {
  // Makes the bin and work folders but leaves the data folder out, so that a test can first see
  // telecode fail without it and then create it.
  RelocatedTelecode() {
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(work);
    // copy_file takes over the permissions with the contents, so the copy can be executed.
    std::filesystem::copy_file(TELECODE_PATH, bin / "telecode");
  }
  // The program path is absolute, which it has to be here: RunTelecode changes to the work folder
  // before it starts the program.
  Result Run(const std::vector<std::string>& args, const std::string& input) const {
    return RunTelecode(args, input, work.string(), (bin / "telecode").string());
  }
  // The message for a table found in neither folder.
  std::string NotFound(const std::string& table) const {
    // The folders are listed in the order they are searched, the working folder first.
    return "telecode: cannot read table " + table + ": No such file or directory (looked in " + work.string() +
           ", " + data.string() + ")\n";
  }

  // Members are initialised in the order they are declared, and the three paths below are built
  // from this one, so it has to stay first. Being first it is also destroyed last.
  ScratchDir root;
  std::filesystem::path bin = std::filesystem::path(root.Path()) / "bin";
  // Normalising removes any ".." from the text of the path, so that it can match the path in
  // telecode's message. It works on the text alone and so does not need the folder to exist.
  std::filesystem::path data = (bin / CORVANE_DATADIR_FROM_BINDIR).lexically_normal();
  std::filesystem::path work = std::filesystem::path(root.Path()) / "work";
};

// The three runs build on each other. First there is no table anywhere, then one in the data
// folder, then a second one in the working folder while the first is still there. A different
// order would no longer show which folder wins.
TEST(Telecode, FindsTelexDatInTheWorkingFolderThenInTheInstalledDataFolder) {
  RelocatedTelecode telecode;
  const Result missing = telecode.Run({"encode"}, "中");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, telecode.NotFound("telex.dat"));

  std::filesystem::create_directories(telecode.data);
  std::filesystem::copy_file(kTable, telecode.data / "telex.dat");
  const Result installed = telecode.Run({"encode"}, "中");
  EXPECT_EQ(installed.status, 0) << installed.err;
  EXPECT_EQ(installed.out, "0022 ");

  // A table of one line that gives 中 the code 1234 where the shipped table has 0022, so the output
  // tells which of the two was read.
  std::ofstream(telecode.work / "telex.dat", std::ios::binary) << Gbk("中1234\r\n");
  const Result own = telecode.Run({"encode"}, "中");
  EXPECT_EQ(own.status, 0) << own.err;
  EXPECT_EQ(own.out, "1234 ");
}

// Started in the installed data folder, or where it links to, telecode
// looks there once.
TEST(Telecode, LooksInTheDataFolderOnlyOnceWhenStartedThere) {
  for (const bool linked : {false, true}) {
    RelocatedTelecode telecode;
    const std::filesystem::path start = linked ? telecode.work / "elsewhere" : telecode.data;
    std::filesystem::create_directories(start);
    if (linked) {
      std::filesystem::create_directories(telecode.data.parent_path());
      std::filesystem::create_directory_symlink(start, telecode.data);
    }
    const Result r = RunTelecode({"encode"}, "中", start.string(), (telecode.bin / "telecode").string());
    EXPECT_EQ(r.status, 1) << linked;
    EXPECT_EQ(r.err, "telecode: cannot read table telex.dat: No such file or directory (looked in " + start.string() +
                         ")\n")
        << linked;
  }
}

// A table name that is not UTF-8 is read as brannic reads file names: each
// stray byte as U+FFFD.
TEST(Telecode, TableNameIsReadAsBrannicReadsFileNames) {
  RelocatedTelecode telecode;
  std::ofstream(telecode.work / "\xFF.dat", std::ios::binary) << Gbk("中1234\r\n");
  const Result r = telecode.Run({"--table", "\xFF.dat", "encode"}, "中");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, telecode.NotFound("\xEF\xBF\xBD.dat"));
}

struct BookCase {
  const char* name;
  std::vector<std::string> args;  // before the command
  const char* command;
  std::string input;
  std::string output;
};
void PrintTo(const BookCase& c, std::ostream* os) { *os << c.name; }

class Book : public ::testing::TestWithParam<BookCase> {};

// Run in the data folder, where the books' tables are found by bare name.
TEST_P(Book, PicksItsTable) {
  const BookCase& c = GetParam();
  std::vector<std::string> args = c.args;
  args.push_back(c.command);
  const Result r = RunTelecode(args, c.input, CORVANE_DATA_DIR);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, c.output);
}

// 塵 has the code 1057 in both books, but 1057 decodes to 尘 with the mainland book and 塵 with the
// Taiwan one, so encoding and decoding have to be checked separately. In the last case --table
// wins over --book: 您 gives 1849, the mainland code, and not the Taiwan book's 8406.
INSTANTIATE_TEST_SUITE_P(
    Books, Book,
    ::testing::Values(
        BookCase{"MainlandEncodes", {"--book", "mainland"}, "encode", "您旗哪吧塵", "1849 2475 0763 0721 1057 "},
        BookCase{"TaiwanEncodes", {"--book", "taiwan"}, "encode", "您旗哪吧塵", "8406 8501 8199 9734 1057 "},
        BookCase{"MainlandDecodes", {"--book=mainland"}, "decode", "0096 1057", "佣尘\n"},
        BookCase{"TaiwanDecodes", {"--book=taiwan"}, "decode", "0096 1057", "仂塵\n"},
        BookCase{"VariantFormsEncodeWithEitherBook", {"--book", "taiwan"}, "encode", "為說", "3634 6141 "},
        BookCase{"TableOverridesBook", {"--book", "taiwan", "--table", kTable}, "encode", "您", "1849 "}),
    [](const auto& info) { return std::string(info.param.name); });

// The mainland table is installed on purpose. Asking for the Taiwan book must fail and name that
// book's file, not quietly fall back to the table that is there.
TEST(Telecode, MissingBookTableIsNamed) {
  RelocatedTelecode telecode;
  std::filesystem::create_directories(telecode.data);
  std::filesystem::copy_file(kTable, telecode.data / "telex.dat");
  const Result r = telecode.Run({"--book", "taiwan", "encode"}, "中");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, telecode.NotFound("telex-tw.dat"));
}

TEST(Telecode, HelpDocumentsCommandsAndOptions) {
  const Result r = RunTelecode({"--help"}, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  for (const char* word : {"Usage: telecode", "encode", "decode", "--table FILE", "telex.dat", "--charset", "utf-8", "gbk",
                           "--book BOOK", "mainland", "taiwan", "telex-tw.dat", "--output FILE", "--strict", "--field N",
                           "--delimiter C", "--readings", "auto", "line and the column",
                           "already written"}) {
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  }
}

// With a command after it, --version still prints the version and ends with status 0.
TEST(Telecode, VersionIsTheProjectsAndExitsZero) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"}, {"--version", "encode"}}) {
    const Result r = RunTelecode(args, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string("telecode ") + CORVANE_VERSION + "\n");
    EXPECT_EQ(r.err, "");
  }
}

// Characters code page 936 lacks: folded where the fold is held, else '?',
// with one line on standard error that counts the '?'s and places the first.
TEST(Telecode, FoldsOrReplacesCharactersCodePage936LacksAndSaysSoOnce) {
  const struct {
    const char* name;
    std::string input;
    std::string output;
    std::string err;
  } cases[] = {
      {"no-break space and superscript fold", "中\xC2\xA0" "文²", "0022  2429 2", ""},
      {"full-width comma is held, not folded", "中，", "0022 9976 ", ""},
      {"emoji and hyphenation point become '?'", "a😀中‧", "a?0022 ?",
       "telecode: 2 characters without a code page 936 form became '?', the first at line 1, column 2 (byte 1)\n"},
      {"one character", "中文😀", "0022 2429 ?",
       "telecode: 1 character without a code page 936 form became '?', the first at line 1, column 3 (byte 6)\n"},
  };
  for (const auto& c : cases) {
    const Result r = RunTelecode({"--table", kTable, "encode"}, c.input);
    EXPECT_EQ(r.status, 0) << c.name;
    EXPECT_EQ(r.out, c.output) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
  }
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The names are sorted because directory_iterator gives them in no fixed order. Tests compare the
// list to show that no temporary file was left beside the output.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Telecode, ReadsAFileArgumentAndWritesTheOutputFileWhole) {
  ScratchDir dir;
  const std::string in = dir.Path() + "/in.txt", out = dir.Path() + "/out.txt";
  WriteFile(in, kSentence);
  // Standard input is given text that must not show up: with a file argument it is not read.
  const Result r = RunTelecode({"--table", kTable, "encode", in, "-o", out}, "ignored standard input");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(ReadWhole(out), kCodes);
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"in.txt", "out.txt"})) << "nothing left beside it";

  // "-" is standard input, and the output may replace the input itself.
  const Result again = RunTelecode({"--table", kTable, "decode", "-", "--output=" + in}, kCodes);
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(ReadWhole(in), kSentence);
  // The input file holds kSentence again after the decoding run above. Reading and writing the
  // same path works only if the old contents are not cut off before they have been read.
  const Result inPlace = RunTelecode({"--table", kTable, "encode", in, "-o", in}, "");
  ASSERT_EQ(inPlace.status, 0) << inPlace.err;
  EXPECT_EQ(ReadWhole(in), kCodes);
}

TEST(Telecode, AFailedRunLeavesTheOldOutputFileAsItWas) {
  ScratchDir dir;
  const std::string out = dir.Path() + "/out.txt";
  WriteFile(out, "old content");
  // Well past the megabyte held back, so the file has been written to.
  std::string input;
  while (input.size() < (3u << 20)) input += kSentence;
  input += "\xFF";
  const Result r = RunTelecode({"--table", kTable, "encode", "-o", out}, input);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "telecode: input is not valid UTF-8 at line " + std::to_string(LinesBefore(input) + 1) +
                       ", column 1 (byte " + std::to_string(input.size() - 1) + ")" + kTryAuto + "\n");
  EXPECT_EQ(ReadWhole(out), "old content");
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"out.txt"});
}

// On standard output what was written stays: the part before the error,
// whole codes of whole characters, and no more.
TEST(Telecode, AnErrorPartWayLeavesTheOutputBeforeItOnStandardOutput) {
  std::string input, expected;
  while (input.size() < (3u << 20)) {
    input += kSentence;
    expected += kCodes;
  }
  const Result r = RunTelecode({"--table", kTable, "encode"}, input + "\xC0\xAF" + kSentence);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "telecode: input is not valid UTF-8 at line " + std::to_string(LinesBefore(input) + 1) +
                       ", column 1 (byte " + std::to_string(input.size()) + ")" + kTryAuto + "\n");
  EXPECT_GT(r.out.size(), 1u << 20);
  EXPECT_EQ(r.out, expected.substr(0, r.out.size()));
}

// -o on a device, a pipe or a socket writes it in place or fails, and never
// replaces it with a regular file; a pipe's open waits for its reader.
TEST(Telecode, OutputThatIsNotARegularFileIsWrittenInPlace) {
  using corvane::test::NodeKind;
  std::string big;  // past the megabyte held back, so the pipe is written while read
  while (big.size() < (2u << 20)) big += kSentence;
  struct Case {
    const char* name;
    NodeKind kind;
    std::size_t readerStopsAfter;
    std::string input;
    int status;
    std::string error;  // after "telecode: cannot write PATH: "
  } const cases[] = {
      {"device that takes everything", NodeKind::NullDevice, 0, kSentence, 0, ""},
      {"device that is always full", NodeKind::FullDevice, 0, kSentence, 1, "No space left on device"},
      {"pipe with a reader", NodeKind::Fifo, std::string::npos, kSentence, 0, ""},
      {"pipe whose reader leaves", NodeKind::Fifo, 1, big, 1, "Broken pipe"},
      {"socket", NodeKind::Socket, 0, kSentence, 1, "No such device or address"},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = dir.Path() + "/" + c.name;
    int socketFd = -1;
    if (!corvane::test::MakeNode(c.kind, out, &socketFd)) {
      // Being unable to make a node is accepted for an ordinary user, and the case is passed over;
      // for root it fails the test.
      ASSERT_NE(geteuid(), 0u) << "cannot make the node";
      continue;  // devices need root
    }
    // Taken before the run and compared after it. A telecode that wrote a new file and renamed it
    // over the node would turn the type into a regular file.
    const mode_t type = corvane::test::NodeType(out);
    std::optional<corvane::test::FifoReader> reader;
    // The reader has to be in place before telecode starts, because opening a pipe for writing
    // waits for a reader and RunTelecode does not return until its child has ended.
    if (c.kind == NodeKind::Fifo) reader.emplace(out, c.readerStopsAfter);
    const Result r = RunTelecode({"--table", kTable, "encode", "-o", out}, c.input);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.error.empty() ? "" : "telecode: cannot write " + out + ": " + c.error + "\n");
    // Of the cases, just the pipe with a reader that stays has npos here, so reader holds a value
    // whenever it is used.
    if (c.readerStopsAfter == std::string::npos) EXPECT_EQ(reader->Received(), kCodes);
    EXPECT_EQ(corvane::test::NodeType(out), type);
    if (socketFd >= 0) close(socketFd);
  }
  EXPECT_EQ(Entries(dir.Path()).size(), std::size(cases)) << "nothing made beside the nodes";

  // A link to standard output reaches it.
  const Result r = RunTelecode({"--table", kTable, "encode", "-o", "/dev/stdout"}, kSentence);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kCodes);
}

// telecode translates UTF-8 in parts of a block at once, one part a
// thread, the threads reading a file's next block between them (or one of
// them reading a pipe), or, with a table that keeps it on the way through
// code page 936, runs the conversion from UTF-8, the translation and the
// conversion back on three threads; one thread (TELECODE_THREADS=1) is the
// reference. Over many blocks they give the same bytes, the same messages
// and the same status, a failure part way in any stage included, wherever
// in its block it falls.
struct ThreadsCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string table = {};  // bytes of a table of its own; empty: the shipped one
};
void PrintTo(const ThreadsCase& c, std::ostream* os) { *os << c.name; }

class OneThreadOrSeveral : public ::testing::TestWithParam<ThreadsCase> {};

TEST_P(OneThreadOrSeveral, GiveTheSameOutput) {
  ScratchDir dir;
  std::string table = kTable;
  if (!GetParam().table.empty()) {
    table = dir.Path() + "/table.dat";
    std::ofstream(table, std::ios::binary) << GetParam().table;
  }
  std::vector<std::string> args = {"--table", table};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  setenv("TELECODE_THREADS", "1", 1);
  const Result one = RunTelecode(args, GetParam().input);
  EXPECT_GT(one.out.size(), 1u << 20);
  for (const char* threads : {"2", "3", "8"}) {
    setenv("TELECODE_THREADS", threads, 1);
    const Result several = RunTelecode(args, GetParam().input);
    EXPECT_EQ(one.status, several.status) << threads << " threads";
    EXPECT_EQ(one.err, several.err) << threads << " threads";
    EXPECT_TRUE(one.out == several.out) << threads << " threads: " << one.out.size() << " bytes against "
                                        << several.out.size();
  }
  unsetenv("TELECODE_THREADS");
}

// Several megabytes of short hanzi runs, ASCII words, lone and paired line
// breaks, codes the table lacks and a byte order mark.
std::string MixedText() {
  const std::string lines[] = {kSentence, "ASCII only, a longer line than most of the others\n", "北京 2026 年\r\n",
                               "\n", "中\r文\r\n", "9999 0022 x0022 中文0022\n"};
  std::string text = "\xEF\xBB\xBF";
  // With six lines, i * 7 % 6 is the same as i % 6, so they come in turn. If the number of lines
  // became a multiple of 7, the first line alone would be repeated.
  for (std::size_t i = 0; text.size() < (5u << 20); ++i) text += lines[i * 7 % std::size(lines)];
  return text;
}

// Text of exactly `size` bytes: the start of text, ending before any
// character it would cut, and spaces.
std::string Prefix(const std::string& text, std::size_t size) {
  std::size_t end = size;
  while ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + std::string(size - end, ' ');
}

std::string Repeated(const std::string& piece, std::size_t size) {
  std::string out;
  while (out.size() < size) out += piece;
  return out;
}

// UTF-16 with a byte order mark, for a charset that is made UTF-8 first.
std::string Utf16(const std::string& utf8) {
  std::string out = "\xFF\xFE";
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;  // no characters of four bytes here
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : b & 0x0F;
    for (std::size_t k = 1; k < n; ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
    i += n;
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Streams, OneThreadOrSeveral,
    ::testing::Values(ThreadsCase{"EncodeMixedText", {"encode"}, MixedText()},
                      ThreadsCase{"DecodeMixedText", {"decode"}, MixedText()},
                      ThreadsCase{"InvalidUtf8PartWay", {"encode"}, MixedText() + "\xC0\xAF" + kSentence},
                      // Late in a block of several threads' parts, and cut
                      // by where one thread reads a block of its own.
                      ThreadsCase{"InvalidUtf8LateInABlock", {"encode"}, Prefix(MixedText(), 2900000) + "\xC0\xAF"},
                      ThreadsCase{"InvalidUtf8AcrossReads",
                                  {"encode"},
                                  Prefix(MixedText(), (5u << 18) - 1) + "\xE4" + "A" + kSentence},
                      ThreadsCase{"NoLineBreaks", {"encode"}, Repeated("中文电报今天下午三点到", 3u << 20)},
                      ThreadsCase{"DecodeWithoutLineBreaks", {"decode"}, Repeated("0022 2429 x9 ", 3u << 20)},
                      ThreadsCase{"EncodeUtf16", {"--charset", "utf-16", "encode"}, Utf16(MixedText().substr(3))},
                      ThreadsCase{"InvalidUtf16PartWay",
                                  {"--charset", "utf-16", "encode"},
                                  Utf16(MixedText().substr(3)) + "\x00\xD8" + Utf16(kSentence).substr(2)},
                      ThreadsCase{"StrictStopsPartWay", {"--strict", "encode"}, MixedText() + "\U0001F600"},
                      // The last stage fails: the code's text is no code page
                      // 936 character, so it has no UTF-8 form.
                      ThreadsCase{"OutputStagePartWay",
                                  {"decode"},
                                  MixedText() + "0001 " + MixedText(),
                                  "\xFF\x40"
                                  "0001\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs a shell command line with $T set to telecode and $TABLE to the table.
Result RunShell(const std::string& command) {
  ScratchDir scratch;
  const std::string out = scratch.Path() + "/out", err = scratch.Path() + "/err";
  const std::string line = "T='" TELECODE_PATH "' TABLE='" + kTable + "' sh -c '" + command + "' >" + out + " 2>" + err;
  Result r;
  const int status = std::system(line.c_str());
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadWhole(out);
  r.err = ReadWhole(err);
  return r;
}

// Several threads read a file at offsets of their own, and a pipe on one
// of them: the same bytes either way, and the file is left at its end for
// whoever reads it next, as reading it through leaves it.
TEST(Telecode, SeveralThreadsReadPipesAndFilesAlike) {
  ScratchDir dir;
  const std::string in = dir.Path() + "/in.txt";
  WriteFile(in, MixedText().substr(3));
  setenv("TELECODE_THREADS", "1", 1);
  const Result one = RunTelecode({"--table", kTable, "encode"}, MixedText().substr(3));
  unsetenv("TELECODE_THREADS");
  ASSERT_EQ(one.status, 0) << one.err;
  const Result piped = RunShell("cat " + in + " | TELECODE_THREADS=3 \"$T\" --table \"$TABLE\" encode");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_TRUE(piped.out == one.out);
  const Result thenCat = RunShell("{ TELECODE_THREADS=3 \"$T\" --table \"$TABLE\" encode; cat; } < " + in);
  EXPECT_EQ(thenCat.status, 0) << thenCat.err;
  EXPECT_TRUE(thenCat.out == one.out) << thenCat.out.size() << " bytes against " << one.out.size();
}

TEST(Telecode, EndsQuietlyWhenTheReaderClosesThePipe) {
  ScratchDir dir;
  std::string input;
  while (input.size() < (8u << 20)) input += kSentence;
  WriteFile(dir.Path() + "/in.txt", input);
  // The 8 MiB of input give far more codes than a pipe can hold, so telecode is still writing when
  // head has its 10 bytes and leaves.
  const Result r = RunShell("\"$T\" --table \"$TABLE\" encode " + dir.Path() + "/in.txt | head -c 10");
  // This is the status of head, the last command of the pipeline. What shows telecode's own
  // behaviour is the empty standard error below.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kCodes.substr(0, 10));
  EXPECT_EQ(r.err, "");
}

// A table that is no regular file reads whole too: these characters' lines
// are near the end of the shipped table, past what one read of a pipe gives.
TEST(Telecode, ReadsATableFromAPipe) {
  ScratchDir dir;
  WriteFile(dir.Path() + "/in.txt", "柅鈁\n");
  const Result r = RunShell("cat \"$TABLE\" | \"$T\" --table /dev/stdin encode " + dir.Path() + "/in.txt");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "8552 9443 \n");
}

// A GBK text with LF line breaks: whether its first LF ends the first token
// depends on a CR LF pair anywhere later. A file is looked at from its end;
// a pipe is held until the pair or the end decides, or past a few megabytes
// put in a temporary file that is. All agree with the rules, across blocks.
TEST(Telecode, DecodesGbkWhereALaterCrLfDecidesTheFirstToken) {
  // The filler is a run without spaces that puts the deciding line break far from the first one.
  // \xD6\xD0 is 中 and \xCE\xC4 is 文. Without a CR LF, "0022\n" is a code at a line end and gives
  // 中. With a CR LF at the very end, the first token runs on to the space before 2429; that is no
  // code, so "0022\n" comes out as it went in.
  const std::string filler(600000, 'x');
  const std::string longFiller(6000000, 'x');
  const struct {
    const char* name;
    std::string input;
    std::string output;
  } cases[] = {
      {"no pair: the LF ends the first token", "0022\n" + filler + " 2429\n", "\xD6\xD0\r\n" + filler + " \xCE\xC4\r\n"},
      {"a pair far on: the first token runs to the space", "0022\n" + filler + " 2429\r\n",
       "0022\n" + filler + " \xCE\xC4\r\n"},
      {"LF lines only", "0022\n2429\n0022", "\xD6\xD0\r\n\xCE\xC4\r\n\xD6\xD0\r\n"},
      {"held past the limit, no pair", "0022\n" + longFiller + " 2429\n0022\n",
       "\xD6\xD0\r\n" + longFiller + " \xCE\xC4\r\n\xD6\xD0\r\n"},
      {"held past the limit, a pair at the end", "0022\n" + longFiller + " 2429\n0022\r\n",
       "0022\n" + longFiller + " \xCE\xC4\r\n\xD6\xD0\r\n"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    WriteFile(dir.Path() + "/in", c.input);
    const Result file = RunTelecode({"--table", kTable, "--charset", "gbk", "decode", dir.Path() + "/in"}, "");
    EXPECT_EQ(file.status, 0) << c.name << file.err;
    EXPECT_TRUE(file.out == c.output) << c.name << " (file)";
    // The same bytes as in the run above, but through a pipe, where telecode cannot look at the
    // end first. Both ways must give the same output.
    const Result pipe = RunShell("cat " + dir.Path() + "/in | \"$T\" --table \"$TABLE\" --charset gbk decode");
    EXPECT_EQ(pipe.status, 0) << c.name << pipe.err;
    EXPECT_TRUE(pipe.out == c.output) << c.name << " (pipe)";
  }
}

// Bytes of UTF-8 text in another charset, as iconv writes them.
struct CharsetCase {
  const char* name;
  const char* charset;
  // For UTF-16 this names the byte order, and iconv then writes no mark, so the case gives the
  // mark separately.
  const char* iconvName;  // for the bytes on the stream
  const char* mark;       // that the stream starts with
  std::string table;
  std::string text;  // UTF-8
};
void PrintTo(const CharsetCase& c, std::ostream* os) { *os << c.name; }

class OtherCharsets : public ::testing::TestWithParam<CharsetCase> {};

// The same text in any charset gives the codes UTF-8 gives, and the codes
// decode to the same text in that charset.
TEST_P(OtherCharsets, AgreeWithUtf8) {
  const CharsetCase& c = GetParam();
  const std::string bytes = std::string(c.mark) + Iconv(c.iconvName, c.text);
  const Result viaUtf8 = RunTelecode({"--table", c.table, "encode"}, c.text);
  const Result encoded = RunTelecode({"--table", c.table, "--charset", c.charset, "encode"}, bytes);
  ASSERT_EQ(encoded.status, 0) << encoded.err;
  EXPECT_EQ(encoded.out, std::string(c.mark) + Iconv(c.iconvName, viaUtf8.out));
  const Result textViaUtf8 = RunTelecode({"--table", c.table, "decode"}, viaUtf8.out);
  const Result decoded =
      RunTelecode({"--table", c.table, "--charset", c.charset, "decode"}, std::string(c.mark) + Iconv(c.iconvName, viaUtf8.out));
  ASSERT_EQ(decoded.status, 0) << decoded.err;
  EXPECT_EQ(decoded.out, std::string(c.mark) + Iconv(c.iconvName, textViaUtf8.out));
}

const std::string kTaiwanTable = CORVANE_DATA_DIR "/telex-tw.dat";

INSTANTIATE_TEST_SUITE_P(
    Charsets, OtherCharsets,
    ::testing::Values(
        CharsetCase{"Gb18030", "gb18030", "GB18030", "", kTable, kSentence},
        CharsetCase{"Big5TaiwanBook", "big5", "BIG5", "", kTaiwanTable, "無法打開檔案，請確認路徑。\nOK 臺灣\n"},
        CharsetCase{"Big5HkscsTaiwanBook", "big5-hkscs", "BIG5-HKSCS", "", kTaiwanTable, "我哋要行樓梯，唔該。\n"},
        CharsetCase{"Utf16WithMark", "utf-16", "UTF-16LE", "\xFF\xFE", kTable, kSentence}),
    [](const auto& info) { return std::string(info.param.name); });

// After 中文 come two characters of four bytes each. They give two '?', not one for each byte, and
// no space, since a space follows only a code.
TEST(OtherCharsets, FourByteCharactersAreOneQuestionMarkEach) {
  const Result r = RunTelecode({"--table", kTable, "--charset", "gb18030", "encode"},
                               "\xD6\xD0\xCE\xC4\x81\x39\xEE\x39\x95\x34\xB2\x35\n");  // 中文㐀𠮷
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "0022 2429 ??\n");
}

TEST(OtherCharsets, BigEndianUtf16ByItsMark) {
  const Result r = RunTelecode({"--table", kTable, "--charset", "utf-16", "encode"}, std::string("\xFE\xFF\x4E\x2D", 4));
  EXPECT_EQ(r.status, 0);
  // The output is little-endian with its own mark, though the input was big-endian: 2 bytes of
  // mark and 5 characters of 2 bytes make 12. The length is given because the string holds zero
  // bytes, and the literal is cut up so that \0 and a digit after it are not read as one octal
  // escape.
  EXPECT_EQ(r.out, std::string("\xFF\xFE" "0\0" "0\0" "2\0" "2\0" " \0", 12));
}

// Input in another charset is made UTF-8 a block at a time before it is
// checked against code page 936: with --strict, the first fault in the
// input is the one reported, by one thread or several, from a file or a
// pipe (which gives shorter reads), wherever the two faults fall in their
// blocks.
TEST(OtherCharsets, StrictReportsTheFirstFaultWhateverTheThreadsAndTheInput) {
  const std::string bullet = "\xA1\x45";  // Big5's bullet, which code page 936 lacks
  const std::string filler(70000, 'a');
  const struct {
    std::string input;
    std::string error;
  } cases[] = {
      {bullet + filler + "\xFF" + std::string(2u << 20, 'b'),
       "input has a character without a code page 936 form at line 1, column 1 (byte 0 of its UTF-8 form)"},
      {filler + bullet + "\xFF" + filler,
       "input has a character without a code page 936 form at line 1, column 70001 (byte 70000 of its UTF-8 form)"},
      {"\xA4\xA4" + filler + "\xFF" + bullet, "input is not valid Big5 at line 1, column 70002 (byte 70002)"},
      {std::string(3u << 20, 'c') + bullet + "\xFF" + filler,
       "input has a character without a code page 936 form at line 1, column " + std::to_string((3u << 20) + 1) +
           " (byte " + std::to_string(3u << 20) + " of its UTF-8 form)"},
  };
  ScratchDir dir;
  const std::string in = dir.Path() + "/in.txt";
  for (const auto& c : cases) {
    WriteFile(in, c.input);
    for (const char* threads : {"1", "4"}) {
      const std::string run = "TELECODE_THREADS=" + std::string(threads) +
                              " \"$T\" --table \"$TABLE\" --charset big5 --strict encode";
      for (const Result& r : {RunShell(run + " " + in), RunShell("cat " + in + " | " + run)}) {
        EXPECT_EQ(r.status, 1) << threads << " threads";
        EXPECT_EQ(r.err, "telecode: " + c.error + "\n") << threads << " threads";
      }
    }
  }
}

// Input whose conversion gives no UTF-8 at all hands the next stage an
// empty block with no storage, from which nothing may be copied (a null
// pointer passed to memcpy, which the sanitizers of clang report).
TEST(OtherCharsets, InputThatConvertsToNothingCopiesFromNoNullBlock) {
  const struct {
    const char* charset;
    std::string input;
    std::string output;  // either way
  } cases[] = {
      {"utf-16", "\xFF\xFE", "\xFF\xFE"},
      {"utf-16", "\xFE\xFF", "\xFF\xFE"},
      {"gb18030", "A", "A"},
      {"gb18030", "", ""},
  };
  setenv("TELECODE_THREADS", "1", 1);
  for (const auto& c : cases) {
    for (const char* command : {"encode", "decode"}) {
      SCOPED_TRACE(std::string(c.charset) + " " + command + " of " + std::to_string(c.input.size()) + " bytes");
      const Result r = RunTelecode({"--table", kTable, "--charset", c.charset, "--strict", command}, c.input);
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(r.out, c.output);
    }
  }
  unsetenv("TELECODE_THREADS");
}

TEST(OtherCharsets, OutputCharacterTheCharsetLacksIsQuestionMark) {
  // The mainland book decodes 0022 2429 to simplified 中文; Big5 has 中 but
  // not 电 (7193).
  const Result r = RunTelecode({"--table", kTable, "--charset", "big5", "decode"}, "0022 7193");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "\xA4\xA4?\n");
  // This message counts characters of the output and gives no byte position, unlike the one for
  // characters of the input.
  EXPECT_EQ(r.err, "telecode: 1 character of the output without a Big5 form became '?'\n");
}

INSTANTIATE_TEST_SUITE_P(
    OtherCharsets, Failure,
    ::testing::Values(
        FailureCase{"InvalidBig5Byte", {"--table", kTable, "--charset", "big5", "encode"}, "\xA4\xA4\xFF", 1,
                    "telecode: input is not valid Big5 at line 1, column 2 (byte 2)\n"},
        FailureCase{"Gb18030CutShortAtTheEnd", {"--table", kTable, "--charset", "gb18030", "encode"},
                    "\xD6\xD0\x81\x39\xEE", 1, "telecode: input is not valid GB18030 at line 1, column 2 (byte 2)\n"},
        FailureCase{"Utf16OddByteAtTheEnd", {"--table", kTable, "--charset", "utf-16", "encode"},
                    std::string("\xFF\xFE\x2D\x4E\x41", 5), 1, "telecode: input is not valid UTF-16 at line 1, column 2 (byte 4)\n"},
        FailureCase{"Utf16LoneSurrogate", {"--table", kTable, "--charset", "utf-16", "encode"},
                    std::string("\xFF\xFE\x00\xDC\x41\x00", 6), 1, "telecode: input is not valid UTF-16 at line 1, column 1 (byte 2)\n"}),
    [](const auto& info) { return std::string(info.param.name); });


struct LookupCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;  // standard input
  int status;
  std::string out;
  std::string err;
};
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class Lookup : public ::testing::TestWithParam<LookupCase> {};

// Run in the data folder, where telex-books.tsv is found by bare name.
TEST_P(Lookup, PrintsBothBooksReadings) {
  const LookupCase& c = GetParam();
  const Result r = RunTelecode(c.args, c.input, CORVANE_DATA_DIR);
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Items, Lookup,
    ::testing::Values(
        LookupCase{"CodesAndCharactersAsArguments",
                   {"lookup", "0262", "0052", "0022", "為", "嗯", "萼"},
                   "",
                   0,
                   "0262\t偷\t傔\tdifferent\n0052\t乱\t亂\tvariant\n0022\t中\t中\tsame\n"
                   "為\t3634\t3634\tvariant\n嗯\t\t\tnone\n萼\t5501\t5501 9795\tdifferent\n",
                   ""},
        LookupCase{"LinesOnStandardInput", {"lookup"}, "0274\r\n\n𠮷\n9701", 0,
                   "0274\t\t𠉰\tnone\n𠮷\t\t\tnone\n9701\t1月\t硅\tdifferent\n", ""},
        LookupCase{"GbkCharsetWritesCodePointsItLacks", {"--charset", "gbk", "lookup"}, Gbk("您\n") + "0274\n", 0,
                   Gbk("您\t1849\t8406\tdifferent\n") + "0274\t\tU+20270\tnone\n", ""},
        LookupCase{"Big5LinesAndCodePointsBig5Lacks", {"--charset", "big5", "lookup"}, Iconv("BIG5", "為\n0262\n0274\n"),
                   0, Iconv("BIG5", "為\t3634\t3634\tvariant\n0262\t偷\t傔\tdifferent\n") + "0274\t\tU+20270\tnone\n",
                   ""},
        LookupCase{"Gb18030WritesFourByteCharacters", {"--charset", "gb18030", "lookup", "0274"}, "", 0,
                   "0274\t\t" + Iconv("GB18030", "𠉰") + "\tnone\n", ""},
        LookupCase{"Utf16LinesWithTheirMark", {"--charset", "utf-16", "lookup"},
                   "\xFF\xFE" + Iconv("UTF-16LE", "0262\r\n為\n0274"), 0,
                   "\xFF\xFE" + Iconv("UTF-16LE", "0262\t偷\t傔\tdifferent\n為\t3634\t3634\tvariant\n0274\t\t𠉰\tnone\n"),
                   ""},
        LookupCase{"Utf16StopsAtWhatIsNoCharacter", {"--charset", "utf-16", "lookup"},
                   "\xFF\xFE" + Iconv("UTF-16LE", "0262\n") + std::string("\x00\xDC", 2) + Iconv("UTF-16LE", "為\n"), 1,
                   "\xFF\xFE" + Iconv("UTF-16LE", "0262\t偷\t傔\tdifferent\n"),
                   "telecode: input is not valid UTF-16 at byte 12\n"},
        // A name is looked up character by character, codes pasted from a
        // telegram code by code; digits that are no code are a mistake.
        LookupCase{"SeveralCharactersCodesAndMistypedCodes", {"lookup", "陈大文", "0262 0052", "262", "0022 02620"}, "", 1,
                   "陈\t7115\t7115\tvariant\n大\t1129\t1129\tsame\n文\t2429\t2429\tsame\n"
                   "0262\t偷\t傔\tdifferent\n0052\t乱\t亂\tvariant\n",
                   "telecode: '262' is neither four-digit codes nor characters\n"
                   "telecode: '0022 02620' is neither four-digit codes nor characters\n"},
        // A long line with a terminal's escape sequences in it.
        LookupCase{"BadItemIsShownShortWithControlsEscaped", {"lookup"},
                   "\x1b[2J\x1b]0;x\x07\xC2\x9B" + Repeated("中", 3 * 100000) + "\n0262\n", 1,
                   "0262\t偷\t傔\tdifferent\n",
                   "telecode: '\\x1b[2J\\x1b]0;x\\x07\\xc2\\x9b" + Repeated("中", 3 * 29) +
                       "...' is neither four-digit codes nor characters\n"},
        LookupCase{"BadGbkItemIsShownShortInGbk", {"--charset", "gbk", "lookup"},
                   "\xFF\t" + Gbk(Repeated("中", 3 * 50)) + "\n", 1, "",
                   "telecode: '\\xff\\x09" + Gbk(Repeated("中", 3 * 38)) +
                       "...' is neither four-digit codes nor characters\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Telecode, LookupWithoutItsFileSaysWhereItLooked) {
  ScratchDir empty;
  const Result r = RunTelecode({"lookup", "0262"}, "", empty.Path());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // Only the start is compared, because the folders that follow depend on where the program was
  // built.
  EXPECT_EQ(r.err.rfind("telecode: cannot read telex-books.tsv: No such file or directory (looked in ", 0), 0u) << r.err;
}

// Needs the 64 KiB tmpfs that run_with_mounts.sh makes (as root).
TEST(TelecodeOnFullDisk, OutputFileLeavesTheOldFileAndFails) {
  const char* full = std::getenv("CORVANE_FULL_DIR");
  if (full == nullptr) GTEST_SKIP() << "no full tmpfs (run through run_with_mounts.sh as root)";
  const std::string out = std::string(full) + "/codes.txt";
  WriteFile(out, "old content");
  // The 256 KiB of text give about 400 KiB of codes, well over what the file system holds, while
  // the short old file still fits.
  std::string input;
  while (input.size() < (256u << 10)) input += kSentence;
  // Without the extra text the run stays under the megabyte held back and fails when it writes at
  // the end. With 2 MiB more it fails while it is still reading. The message, the old file and the
  // folder must be the same either way.
  for (const std::string& extra : {std::string(), std::string(2u << 20, 'a')}) {  // held back, then streamed
    const Result r = RunTelecode({"--table", kTable, "encode", "-o", out}, input + extra);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "telecode: cannot write " + out + ": No space left on device\n");
    EXPECT_EQ(ReadWhole(out), "old content");
    EXPECT_EQ(Entries(full), std::vector<std::string>{"codes.txt"});
  }
}

}  // namespace
