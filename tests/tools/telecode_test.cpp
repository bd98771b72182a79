// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Drives the real telecode binary on the shipped telex.dat.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each test starts the telecode program as a child process through RunTelecode and judges it by
// its exit status and the bytes it wrote, gathered in a Result. The parameterized suites take rows
// of arguments, input and expected output, while the last two tests build their own set-up. Every
// run gets its own scratch folder, so the tests share only constants. The CORVANE_DATA_DIR macro
// has to expand to a string literal, because it is joined to the literals beside it at compile
// time.
const std::string kTable = CORVANE_DATA_DIR "/telex.dat";

struct Result {
  // Stays -1 unless the child ended by exiting, so a failed fork or a crash matches no expected
  // status.
  int status = -1;
  std::string out;
  std::string err;
};

// Returns an empty string when the file cannot be opened, as happens when the child stops before
// creating its output files.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A scratch directory, removed with its files at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp writes the final name over the six X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/telecode-test-XXXXXX";
    path_ = mkdtemp(name) ? name : "";
  }
  ~ScratchDir() {
    // An empty path means that no directory was made, and then nothing is removed.
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Runs telecode with the given arguments, standard input and working
// directory. The streams go through files so that no pipe can fill up.
Result RunTelecode(const std::vector<std::string>& args, const std::string& input, const std::string& cwd = ".",
                   std::string program = TELECODE_PATH) {
  ScratchDir scratch;
  const std::string in = scratch.Path() + "/in", out = scratch.Path() + "/out", err = scratch.Path() + "/err";
  // The temporary stream is closed at the end of this statement, so all input is on disk before
  // the child opens the file.
  std::ofstream(in, std::ios::binary) << input;
  std::vector<char*> argv;
  argv.push_back(program.data());
  // execv takes pointers to non-const characters, hence the copies. The vector must not grow once
  // argv points into its strings, since a reallocation could move them.
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    // The stream paths start at /tmp and are not affected by this change of folder, but a relative
    // program path would be looked up from cwd.
    if (chdir(cwd.c_str()) != 0) _exit(126);
    const int fdIn = open(in.c_str(), O_RDONLY);
    const int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fdIn < 0 || fdOut < 0 || fdErr < 0) _exit(126);
    dup2(fdIn, 0);
    dup2(fdOut, 1);
    dup2(fdErr, 2);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit ends the child without running the test program's exit
    // handlers or flushing its copied stdio buffers; 127 marks a failed start and 126 a failed
    // set-up.
    _exit(127);
  }
  Result r;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
  // Both files have to be read here, because the scratch directory goes away when the function
  // returns.
  r.out = ReadWhole(out);
  r.err = ReadWhole(err);
  return r;
}

// Converts UTF-8 to code page 936 in a single iconv call. The result is never longer than the
// input (ASCII stays one byte, a three-byte hanzi becomes two), so the buffer has room to spare,
// and outLeft tells how much to cut off. A character that cannot be converted fails the running
// test without stopping it.
std::string Gbk(const std::string& utf8) {
  iconv_t cd = iconv_open("CP936", "UTF-8");
  std::string in = utf8;
  std::string out(in.size() * 2 + 4, '\0');
  char* inp = in.data();
  char* outp = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) ADD_FAILURE() << utf8;
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

// Works on GBK bytes as well as on UTF-8, because a GBK trail byte is 0x40 or higher and so is
// never taken for a line feed.
std::string CrLf(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Codes and text that survive the round trip: no digits next to hanzi,
// only punctuation the table holds.
const std::string kSentence = "中文电报，今天下午三点到。\nHello 北京！\n";
// Every code is followed by a space, even before a line break, and decoding drops it again. The
// space after Hello follows no code and therefore stays in both directions.
const std::string kCodes = "0022 2429 7193 1032 9976 0093 1131 0007 0582 0005 7820 0451 9975 \nHello 0554 0079 9982 \n";

struct RoundTripCase {
  const char* name;
  const char* charset;
  std::string text;   // as the stream carries it
  std::string codes;  // as the stream carries it
};
// GoogleTest finds this overload by the argument's type and lists a row by name instead of dumping
// its bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The encoder's actual output is fed to the decoder. The first run passes option values as
// separate arguments and the second joins them with an equals sign, so both spellings are covered.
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

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores. The GBK row is converted first and given its CRs afterwards.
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

// Passes no charset, so these rows also pin UTF-8 as the default. The command comes before the
// option here, while the round trip puts it last.
TEST_P(Convert, GivesExpectedUtf8) {
  const Result r = RunTelecode({GetParam().command, "--table", kTable}, GetParam().input);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().output);
}

// A replaced mark or a question mark gets no space after it, unlike a code: Ё中 gives ?0022 with
// one space at the end. In decoding, a code that ends the input gains a line feed, so 9701 9800
// 9931 becomes 1月0点31日 plus LF, with hour zero written out.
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

TEST_P(Failure, ReportsOneLineAndWritesNothing) {
  const FailureCase& c = GetParam();
  const Result r = RunTelecode(c.args, c.input);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.out, "") << "no partial output";
  // Status 1 messages are compared whole. For status 2 only the start is fixed, so the rest of the
  // line may change freely.
  if (c.status == 1) {
    EXPECT_EQ(r.err, c.message);
  } else {
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
  }
  // The first line feed must also be the last byte. An empty stream is caught by the comparison
  // above, since no row expects an empty message.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
}

// Byte positions count from zero and name the start of the bad sequence. In 中文\xFF中 two three-byte
// characters come first, which gives 6; in the truncated decode input the five bytes of "0022 "
// give 5, not the end of the input. GBK positions count GBK bytes, so \xD6\xD0\xFF fails at 2.
INSTANTIATE_TEST_SUITE_P(
    Errors, Failure,
    ::testing::Values(
        FailureCase{"MissingTable", {"--table", "/nonexistent/telex.dat", "encode"}, "中", 1,
                    "telecode: cannot read table /nonexistent/telex.dat: No such file or directory\n"},
        FailureCase{"TableIsADirectory", {"--table", CORVANE_DATA_DIR, "decode"}, "0022 ", 1,
                    "telecode: cannot read table " CORVANE_DATA_DIR ": Is a directory\n"},
        FailureCase{"InvalidUtf8Byte", {"--table", kTable, "encode"}, "中文\xFF中", 1,
                    "telecode: input is not valid UTF-8 at byte 6\n"},
        FailureCase{"Utf8CutShortAtTheEnd", {"--table", kTable, "decode"}, "0022 \xE4\xB8", 1,
                    "telecode: input is not valid UTF-8 at byte 5\n"},
        FailureCase{"OverlongUtf8", {"--table", kTable, "encode"}, "a\xC0\xAF", 1,
                    "telecode: input is not valid UTF-8 at byte 1\n"},
        FailureCase{"Utf8Surrogate", {"--table", kTable, "encode"}, "ab\xED\xA0\x80", 1,
                    "telecode: input is not valid UTF-8 at byte 2\n"},
        FailureCase{"CharacterCodePage936CannotHold", {"--table", kTable, "encode"}, "电报\xF0\x9F\x98\x80", 1,
                    "telecode: input has a character without a code page 936 form at byte 6\n"},
        FailureCase{"InvalidGbkByte", {"--table", kTable, "--charset", "gbk", "encode"}, "\xD6\xD0\xFF", 1,
                    "telecode: input is not valid GBK at byte 2\n"},
        FailureCase{"GbkLeadByteAtTheEnd", {"--table", kTable, "--charset", "gbk", "encode"}, "ab\xD6\xD0\xD6", 1,
                    "telecode: input is not valid GBK at byte 4\n"},
        FailureCase{"GbkLeadByteBeforeLineBreak", {"--table", kTable, "--charset", "gbk", "encode"}, "\xD6\n", 1,
                    "telecode: input is not valid GBK at byte 0\n"},
        FailureCase{"NoCommand", {"--table", kTable}, "", 2, "telecode: missing command"},
        FailureCase{"UnknownCommand", {"translate"}, "", 2, "telecode: unknown command 'translate'"},
        FailureCase{"UnknownCharset", {"--charset", "latin1", "encode"}, "", 2, "telecode: unknown charset 'latin1'"},
        FailureCase{"TableWithoutValue", {"encode", "--table"}, "", 2, "telecode: option --table needs a value"}),
    [](const auto& info) { return std::string(info.param.name); });

// telecode installed as a package lays it out: bin/telecode and the data
// folder at the same place relative to it, here in a scratch folder.
TEST(Telecode, FindsTelexDatInTheWorkingFolderThenInTheInstalledDataFolder) {
  namespace fs = std::filesystem;
  ScratchDir install;
  const fs::path bin = fs::path(install.Path()) / "bin";
  // Any dot-dot steps are resolved in the text alone, which works although the folder does not
  // exist yet. The path has to match the one in the error message character for character.
  const fs::path data = (bin / CORVANE_DATADIR_FROM_BINDIR).lexically_normal();
  const fs::path work = fs::path(install.Path()) / "work";
  for (const fs::path& dir : {bin, work}) fs::create_directories(dir);
  fs::copy_file(TELECODE_PATH, bin / "telecode");
  const std::string program = (bin / "telecode").string();
  const std::string dataFolder = data.string();
  const std::string workFolder = work.string();

  // The three runs build on each other: no table anywhere, then one in the data folder, then a
  // second one in the working folder. This first run also fixes the order in which the searched
  // folders are listed.
  const Result missing = RunTelecode({"encode"}, "中", workFolder, program);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "telecode: cannot read table telex.dat: No such file or directory (looked in " +
                             workFolder + ", " + dataFolder + ")\n");

  fs::create_directories(data);
  fs::copy_file(kTable, data / "telex.dat");
  const Result installed = RunTelecode({"encode"}, "中", workFolder, program);
  EXPECT_EQ(installed.status, 0) << installed.err;
  EXPECT_EQ(installed.out, "0022 ");

  // Gives 中 a code other than 0022, so the output shows which table was read. The installed table
  // is still in place, which proves that the working folder wins.
  std::ofstream(work / "telex.dat", std::ios::binary) << Gbk("中1234\r\n");
  const Result own = RunTelecode({"encode"}, "中", workFolder, program);
  EXPECT_EQ(own.status, 0) << own.err;
  EXPECT_EQ(own.out, "1234 ");
}

// Help goes to standard output with status 0, and the words may stand anywhere in it.
TEST(Telecode, HelpDocumentsCommandsAndOptions) {
  const Result r = RunTelecode({"--help"}, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  for (const char* word : {"Usage: telecode", "encode", "decode", "--table FILE", "telex.dat", "--charset", "utf-8", "gbk"}) {
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  }
}

}  // namespace
