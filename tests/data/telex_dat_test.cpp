// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Checks the shipped data/telex.dat and data/telex-tw.dat: that they keep the
// rules the lookups rely on, and that the lookups of the translation core
// find every entry and give each book's codes.

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string_view>
#include <string>
#include <vector>

#include "translate/book_facts.h"
#include "translate/codes_to_text.h"
#include "translate/telegraph_table.h"
#include "translate/text_to_codes.h"

namespace {

using corvane::TelegraphTable;

// Test literals are written in UTF-8; the table is code page 936.
std::string Gbk(const std::string& utf8) {
  // iconv_open takes the target encoding first and the source second.
  iconv_t cd = iconv_open("CP936", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) ADD_FAILURE() << "no CP936 converter";
  std::string in = utf8;
  // Code page 936 needs no more bytes than UTF-8 for the same character, so this buffer is large
  // enough.
  std::string out(in.size() * 2 + 4, '\0');
  char* inp = in.data();
  char* outp = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) ADD_FAILURE() << "cannot convert " << utf8;
  iconv_close(cd);
  // iconv lowers outLeft by what it wrote. For 中, three bytes in, the buffer is 10 bytes, 8 are
  // left and the result is cut to 2.
  out.resize(out.size() - outLeft);
  return out;
}

// The second byte of a character can also lie in this range, or be an ASCII letter. A byte can
// therefore be told for a lead only by walking from a known character start, as the loops below
// do.
bool IsLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One line of the table: the text, four digits of code, then CR LF. Both positions are byte
// offsets into the whole file.
struct Entry {
  std::string text;
  std::string code;
  std::size_t textPos;
  std::size_t codePos;
  bool mainland;  // in the leading run of ascending codes
};

// Loads the table once per test suite. The suites derived from this class run the set-up again for
// themselves, so the static pointers are assigned anew each time and are valid only between set-up
// and tear-down.
class TelexDat : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(CORVANE_TELEX_DAT, std::ios::binary);
    ASSERT_TRUE(in) << "cannot open " << CORVANE_TELEX_DAT;
    bytes_ = new std::string(std::istreambuf_iterator<char>(in), {});
    table_ = new TelegraphTable(*bytes_);
    entries_ = new std::vector<Entry>;
    std::size_t pos = 0;
    bool mainland = true;
    int previous = 0;
    while (pos < bytes_->size()) {
      const std::size_t end = bytes_->find("\r\n", pos);
      // A line needs at least one byte of text before its four digits. The loop stops at the first
      // line that breaks this, which leaves parsedTo_ short of the file's size.
      if (end == std::string::npos || end < pos + 5) break;  // reported by LinesAreEntries
      // For a first line 中0022 the line break is found at 6: the text is bytes 0 and 1, the code
      // starts at 2, and the next line starts at 8.
      Entry e{bytes_->substr(pos, end - pos - 4), bytes_->substr(end - 4, 4), pos, end - 4, false};
      const int value = std::atoi(e.code.c_str());
      // The flag is never set again. Once a code fails to rise, say 0049 after 9998, that line and
      // all later ones count as outside the leading run, even where codes ascend again.
      if (value <= previous) mainland = false;
      previous = value;
      e.mainland = mainland;
      entries_->push_back(std::move(e));
      pos = end + 2;
    }
    parsedTo_ = pos;
  }
  static void TearDownTestSuite() {
    // The table is built from the bytes, so it goes first.
    delete table_;
    delete bytes_;
    delete entries_;
  }

  static const std::string& Bytes() { return *bytes_; }
  static const TelegraphTable& Table() { return *table_; }
  static const std::vector<Entry>& Entries() { return *entries_; }

  // Where the lookups' search first finds each two-byte character and each
  // four-byte run: only character starts count, walking from the first byte.
  static void FirstOccurrences(std::map<std::string, std::size_t>& chars, std::map<std::string, std::size_t>& quads) {
    const std::string& b = Bytes();
    for (std::size_t i = 0; i < b.size();) {
      const bool lead = IsLead(static_cast<unsigned char>(b[i]));
      if (lead && i + 2 <= b.size()) chars.emplace(b.substr(i, 2), i);
      // Any four bytes from a character start are recorded, even where they run across text, code
      // or line break, because a search for a code would meet them there too.
      if (i + 4 <= b.size()) quads.emplace(b.substr(i, 4), i);
      // Stepping over the second byte keeps it from being taken for a lead or for an ASCII
      // character.
      i += lead ? 2 : 1;
    }
  }

  static std::string* bytes_;
  static TelegraphTable* table_;
  static std::vector<Entry>* entries_;
  static std::size_t parsedTo_;
};

std::string* TelexDat::bytes_ = nullptr;
TelegraphTable* TelexDat::table_ = nullptr;
std::vector<Entry>* TelexDat::entries_ = nullptr;
std::size_t TelexDat::parsedTo_ = 0;

TEST_F(TelexDat, LinesAreEntriesOfWellFormedText) {
  // Without entries the loop below would pass without checking anything.
  ASSERT_FALSE(Entries().empty());
  EXPECT_EQ(parsedTo_, Bytes().size()) << "the table must be whole lines ending in CR LF";
  EXPECT_EQ(Bytes().find('\0'), std::string::npos);
  for (const Entry& e : Entries()) {
    SCOPED_TRACE("entry at byte " + std::to_string(e.textPos));
    for (char c : e.code) ASSERT_TRUE(IsDigit(c));
    const int value = std::atoi(e.code.c_str());
    // Up to 9700 a text is one two-byte character. Above that it may be written out: 1月 takes
    // three bytes and 31日 four. The limits of 2 and 9 bytes are also what the line break test
    // below depends on.
    if (value <= 9700) {
      ASSERT_EQ(e.text.size(), 2u);
      ASSERT_TRUE(IsLead(static_cast<unsigned char>(e.text[0])));
    } else {
      ASSERT_GE(e.text.size(), 2u);
      ASSERT_LE(e.text.size(), 9u);
    }
    for (std::size_t i = 0; i < e.text.size();) {
      const auto b = static_cast<unsigned char>(e.text[i]);
      ASSERT_NE(b, '\n');
      ASSERT_NE(b, '\r');
      ASSERT_NE(b, 0x80);
      ASSERT_NE(b, 0xFF);
      i += IsLead(b) ? 2 : 1;
      // A lead byte at the very end moves i one past the size, which is how half a character is
      // caught.
      ASSERT_LE(i, e.text.size()) << "text ends inside a character";
    }
  }
}

// Each character's first occurrence is its own entry's text followed by its
// code, and each code's first occurrence is its own entry's code.
TEST_F(TelexDat, FirstOccurrencesAreOwnEntries) {
  std::map<std::string, std::size_t> chars, quads;
  FirstOccurrences(chars, quads);
  std::map<std::string, const Entry*> ownEntryOfChar, ownEntryOfCode;
  for (const Entry& e : Entries()) {
    if (e.text.size() == 2) ownEntryOfChar.emplace(e.text, &e);
    ownEntryOfCode.emplace(e.code, &e);
  }
  for (const auto& [text, e] : ownEntryOfChar) {
    // A character may also stand inside a written-out text. 月 is part of 1月, so if 月 has an entry
    // of its own, that entry has to come before the line of 9701.
    EXPECT_EQ(chars.at(text), e->textPos) << "character of code " << e->code;
  }
  for (const auto& [code, e] : ownEntryOfCode) {
    EXPECT_EQ(quads.at(code), e->codePos) << "code " << code;
  }
}

// The ten bytes before a code must hold the line break that starts its own line and no earlier
// one. With 9 bytes of text that LF is just the tenth byte back. With 2 bytes of text, the text,
// CR LF and a previous line of 6 bytes fill the window exactly, and the LF before that stays
// outside.
TEST_F(TelexDat, WrittenOutCodesHaveOneLineBreakInTheirWindow) {
  std::map<std::string, std::size_t> chars, quads;
  FirstOccurrences(chars, quads);
  int checked = 0;
  for (const Entry& e : Entries()) {
    // A code that occurs earlier in the file is skipped, since a search would stop at the earlier
    // place. 9711 is one code with two texts, 11月 and 嶴.
    if (std::atoi(e.code.c_str()) < 9701 || quads.at(e.code) != e.codePos) continue;
    // The subtraction below is unsigned and would wrap for a smaller position.
    ASSERT_GE(e.codePos, 10u) << e.code;
    const std::string window = Bytes().substr(e.codePos - 10, 10);
    EXPECT_EQ(std::count(window.begin(), window.end(), '\n'), 1) << e.code;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// Every entry that first names its character or code is what the lookups
// give: in particular every mainland character and every non-Hanzi code.
TEST_F(TelexDat, EveryEntryRoundTripsThroughTheLookups) {
  std::map<std::string, bool> charSeen, codeSeen;
  int mainlandChars = 0, writtenOutCodes = 0;
  for (const Entry& e : Entries()) {
    // Only two-byte texts are entered as characters; the size test comes first so that longer ones
    // never reach the map. second is true only when the key is new.
    const bool firstOfChar = e.text.size() == 2 && charSeen.emplace(e.text, true).second;
    const bool firstOfCode = codeSeen.emplace(e.code, true).second;
    if (e.mainland) {
      ASSERT_TRUE(firstOfCode) << "mainland code " << e.code << " repeated";
      // Longer written-out texts are exempt, as they are not looked up as characters.
      ASSERT_TRUE(firstOfChar || e.text.size() != 2) << "mainland code " << e.code << " repeats a character";
    }
    if (firstOfChar) {
      // Later lines for the same character are not compared. 与 must give 5280, so a further line
      // with its Taiwan code 8012 would only be checked for what 8012 decodes to.
      EXPECT_EQ(Table().CodeForChar(e.text), e.code);
      // The condition adds 1 or 0, so this counts characters of the leading run up to 9700 only.
      mainlandChars += e.mainland && std::atoi(e.code.c_str()) <= 9700;
    }
    if (firstOfCode) {
      EXPECT_EQ(Table().TextForCode(e.code), e.text);
      writtenOutCodes += e.mainland && std::atoi(e.code.c_str()) >= 9701;
    }
  }
  // Guards against a table cut short; the exact counts depend on the inputs.
  EXPECT_GT(mainlandChars, 6000);
  EXPECT_GT(writtenOutCodes, 150);
}

// Read from character to code by CharacterCode and from code to text by CodeText. The two
// directions need not agree: 嶴 encodes to 9711, but 9711 decodes to 11月.
struct CharCase {
  const char* name;
  const char* utf8;
  const char* code;
};

void PrintTo(const CharCase& c, std::ostream* os) { *os << c.name; }

// TelexDat is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class CharacterCode : public TelexDat, public ::testing::WithParamInterface<CharCase> {};

TEST_P(CharacterCode, IsFound) { EXPECT_EQ(Table().CodeForChar(Gbk(GetParam().utf8)), GetParam().code); }

INSTANTIATE_TEST_SUITE_P(
    Books, CharacterCode,
    ::testing::ValuesIn(std::vector<CharCase>{
        {"MainlandCharacter", "中", "0022"},
        {"CharacterOfBothBooksKeepsMainlandCode", "与", "5280"},  // Taiwan: 8012
        {"TaiwanOnlyCharacterGetsTaiwanCode", "丌", "8002"},
        {"TaiwanOnlyCodeInsideTheNonHanziBlock", "吔", "9729"},
        {"CyrillicLetter", "Я", "9795"},
        {"FullStop", "。", "9975"},
        {"IdeographicSpace", "\u3000", "9998"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

class CodeText : public TelexDat, public ::testing::WithParamInterface<CharCase> {};

TEST_P(CodeText, IsFound) { EXPECT_EQ(Table().TextForCode(GetParam().code), Gbk(GetParam().utf8)); }

// The leading run wins when both books use a code: 1057 gives 尘, although 塵 also encodes to 1057.
// Only a code that run lacks, such as 0049, gives the Taiwan text.
INSTANTIATE_TEST_SUITE_P(
    Books, CodeText,
    ::testing::ValuesIn(std::vector<CharCase>{
        {"MainlandCode", "中", "0022"},
        {"CodeOfBothBooksGivesMainlandText", "尘", "1057"},
        {"TaiwanCodeUnusedOnMainlandGivesTaiwanText", "乩", "0049"},
        {"TaiwanCodeInsideTheBlockGivesMainlandText", "11月", "9711"},
        {"Month", "1月", "9701"},
        {"Hour", "0点", "9800"},
        {"Day", "31日", "9931"},
        {"FullStop", "。", "9975"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Marks the table holds become codes and come back as the marks; the fold
// to plain ASCII is left for the marks it lacks.
TEST_F(TelexDat, PunctuationInTheTableRoundTripsAndTheRestFolds) {
  const std::string marks = Gbk("。，、；：？！（）《》“”");
  const std::string codes = corvane::TextToCodes(Table(), marks);
  // Each of the 13 marks becomes four digits and a space, the last one included.
  EXPECT_EQ(codes, "9975 9976 9977 9979 9980 9981 9982 9988 9989 9996 9997 9986 9987 ");
  // The spaces between codes must not come back as text.
  EXPECT_EQ(corvane::CodesToText(Table(), codes), marks);
  // Folded marks are written as they are, without the space that follows a code.
  EXPECT_EQ(corvane::TextToCodes(Table(), Gbk("「」【】")), "<>[]");
}

// Both books' tables, each read once.
std::string ReadBytes(const char* path) {
  // Binary mode keeps the CR LF pairs that the line splitting looks for.
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot open " << path;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Built on first use and kept for the run, apart from the table of TelexDat, so tests without that
// fixture can use it.
const TelegraphTable& MainlandTable() {
  static const TelegraphTable table(ReadBytes(CORVANE_TELEX_DAT));
  return table;
}

const TelegraphTable& TaiwanTable() {
  static const TelegraphTable table(ReadBytes(CORVANE_TELEX_TW_DAT));
  return table;
}

struct Line {
  std::string text;
  std::string code;
  std::size_t start;
};

// Splits lines by the same layout as the set-up of TelexDat. It stops without a report at the
// first malformed line, so a caller that needs the whole file has to check where the last line
// ends.
std::vector<Line> Lines(const std::string& bytes) {
  std::vector<Line> lines;
  for (std::size_t pos = 0, end; (end = bytes.find("\r\n", pos)) != std::string::npos && end >= pos + 5; pos = end + 2) {
    lines.push_back({bytes.substr(pos, end - pos - 4), bytes.substr(end - 4, 4), pos});
  }
  return lines;
}

// A missing code becomes "none", which cannot be mistaken for one, as codes are four digits.
std::string CodeOf(const TelegraphTable& table, const char* utf8) {
  return std::string(table.CodeForChar(Gbk(utf8)).value_or("none"));
}

// Used in two ways. CodeInEachBook takes a character and expects codes; TextInEachBook puts a code
// into utf8 and expects texts in the other two fields.
struct BookCase {
  const char* name;
  const char* utf8;
  const char* mainland;  // code, or "none"
  const char* taiwan;
};

void PrintTo(const BookCase& c, std::ostream* os) { *os << c.name; }

class CodeInEachBook : public ::testing::TestWithParam<BookCase> {};

TEST_P(CodeInEachBook, IsFound) {
  EXPECT_EQ(CodeOf(MainlandTable(), GetParam().utf8), GetParam().mainland) << "telex.dat";
  EXPECT_EQ(CodeOf(TaiwanTable(), GetParam().utf8), GetParam().taiwan) << "telex-tw.dat";
}

INSTANTIATE_TEST_SUITE_P(
    Books, CodeInEachBook,
    ::testing::ValuesIn(std::vector<BookCase>{
        // Standard forms that the books file under another form get its code.
        {"WeiAsItsBookForm", "為", "3634", "3634"},  // 爲
        {"ShuoAsItsBookForm", "說", "6141", "6141"},  // 説
        {"QiAsItsBookForm", "啟", "0796", "0796"},    // 啓, 启
        {"JueAsItsBookForm", "絕", "4815", "4815"},   // 絶, 绝
        {"HuAsItsBookForm", "戶", "2073", "2073"},    // 户, 戸
        {"ShanAsItsBookForm", "刪", "0444", "0444"},  // 删
        // 麽 is the same character; 么 (8010, Taiwan 8026) is only its simplification.
        {"MoAsItsSameCharacterFormNotItsSimplification", "麼", "7803", "7803"},
        // 恩 is listed as a semantic variant, but it is another word.
        {"EnGetsNoCodeFromASynonym", "摁", "none", "none"},
        // A form only the other book has takes the chosen book's code for it.
        {"GeAsTheMainlandForm", "個", "0020", "0222"},   // 个
        {"JiaAsTheMainlandForm", "價", "0116", "0305"},  // 价
        {"ErAsTheMainlandForm", "兒", "0334", "0348"},   // 儿
        {"XiAsTheMainlandForm", "係", "4762", "0190"},   // 系
        {"YongAsTheMainlandForm", "詠", "0737", "6102"},  // 咏
        {"ZhongAsTheTaiwanForm", "众", "5883", "4191"},  // 眾
        // Characters with codes of their own keep them.
        {"YaoKeepsItsOwnCodes", "么", "8010", "8026"},
        {"YuKeepsEachBooksCode", "与", "5280", "8012"},
        {"ZhongInBothBooks", "中", "0022", "0022"},
        // The books differ.
        {"Nin", "您", "1849", "8406"},
        {"Qi", "旗", "2475", "8501"},
        {"Na", "哪", "0763", "8199"},
        {"Ba", "吧", "0721", "9734"},
        {"TraditionalCharacterAsItsSimplifiedForm", "塵", "1057", "1057"},  // 尘
    }),
    [](const auto& info) { return std::string(info.param.name); });

class TextInEachBook : public ::testing::TestWithParam<BookCase> {};

TEST_P(TextInEachBook, IsFound) {
  const std::string code = GetParam().utf8;
  // The expected text is converted as well, since the table answers in code page 936. "none" is
  // ASCII and passes through unchanged.
  EXPECT_EQ(MainlandTable().TextForCode(code).value_or("none"), Gbk(GetParam().mainland)) << "telex.dat";
  EXPECT_EQ(TaiwanTable().TextForCode(code).value_or("none"), Gbk(GetParam().taiwan)) << "telex-tw.dat";
}

// The Taiwan table also decodes codes its book lacks: 8010 gives 么 there, while 么 itself encodes
// to 8026. Going from code to character and back may thus end at another code.
INSTANTIATE_TEST_SUITE_P(
    Books, TextInEachBook,
    ::testing::ValuesIn(std::vector<BookCase>{
        {"CodeOfDifferentCharacters", "0096", "佣", "仂"},
        {"SimplifiedAndTraditional", "1057", "尘", "塵"},
        {"BookFormOfAVariant", "3634", "为", "爲"},
        {"TaiwanCharacterInsideTheNonHanziBlock", "9711", "11月", "嶴"},
        {"NonHanziCodeTheTaiwanBookLacks", "9800", "0点", "0点"},
        {"MainlandCodeTheTaiwanBookLacks", "8010", "么", "么"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TaiwanTable, EveryEntryRoundTripsThroughTheLookups) {
  const std::vector<Line> lines = Lines(TaiwanTable().Bytes());
  ASSERT_FALSE(lines.empty());
  // Four digits and CR LF make the 6 bytes after the text. Equality shows that Lines reached the
  // end of the file and did not stop early.
  EXPECT_EQ(lines.back().start + lines.back().text.size() + 6, TaiwanTable().Bytes().size());
  std::map<std::string, bool> charSeen, codeSeen;
  for (const Line& l : lines) {
    // Only the first line of a character or of a code is compared, since that is the one the
    // lookups answer with.
    if (l.text.size() == 2 && charSeen.emplace(l.text, true).second) {
      EXPECT_EQ(TaiwanTable().CodeForChar(l.text), l.code) << "line at byte " << l.start;
    }
    if (codeSeen.emplace(l.code, true).second) {
      EXPECT_EQ(TaiwanTable().TextForCode(l.code), l.text) << "line at byte " << l.start;
    }
  }
  EXPECT_GT(charSeen.size(), 11000u);
}

// What each book holds, from the facts file the hover texts read.
const corvane::BookFacts& Facts() {
  static const corvane::BookFacts facts = [] {
    corvane::BookFactsError error;
    auto parsed = corvane::BookFacts::Parse(ReadBytes(CORVANE_TELEX_BOOKS_TSV), &error);
    if (!parsed) ADD_FAILURE() << "telex-books.tsv line " << error.line << ": " << error.what;
    return parsed ? *parsed : corvane::BookFacts();
  }();
  return facts;
}

// text from one encoding to another; none where it does not convert whole.
std::optional<std::string> Convert(const char* from, const char* to, std::string_view text) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(text);
  std::string out(in.size() * 4 + 4, '\0');
  char* inp = in.data();
  char* outp = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  const bool ok = iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

struct ChosenBookCase {
  const char* name;
  bool taiwan;
};

void PrintTo(const ChosenBookCase& c, std::ostream* os) { *os << c.name; }

class ChosenBook : public ::testing::TestWithParam<ChosenBookCase> {
 protected:
  static const TelegraphTable& Table() { return GetParam().taiwan ? TaiwanTable() : MainlandTable(); }
  template <typename T>
  static const T& Mine(const T& mainland, const T& taiwan) { return GetParam().taiwan ? taiwan : mainland; }
  template <typename T>
  static const T& Theirs(const T& mainland, const T& taiwan) { return GetParam().taiwan ? mainland : taiwan; }
};

// A character the chosen book holds in any form, itself or a variant form,
// takes the chosen book's lowest code; only one it holds in no form takes
// the other book's. Every two-byte character of code page 936.
TEST_P(ChosenBook, EveryCharacterTakesTheChosenBooksCodeElseTheOthers) {
  int mine = 0, theirs = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const std::string unit{static_cast<char>(lead), static_cast<char>(trail)};
      const auto utf8 = Convert("CP936", "UTF-8", unit);
      if (!utf8) continue;
      const corvane::CharReadings r = Facts().ForChar(*utf8);
      const corvane::BookCodes& own = Mine(r.mainland, r.taiwan);
      const corvane::BookCodes& other = Theirs(r.mainland, r.taiwan);
      std::optional<std::string_view> expected;
      if (!own.codes.empty()) {
        expected = own.codes.substr(0, 4);
        ++mine;
      } else if (!other.codes.empty()) {
        expected = other.codes.substr(0, 4);
        ++theirs;
      }
      EXPECT_EQ(Table().CodeForChar(unit), expected) << *utf8;
    }
  }
  EXPECT_GT(mine, 9000);
  EXPECT_GT(theirs, 300);
}

// Decoding reads a code as the chosen book does, else as the other book;
// a book's character that code page 936 lacks reads as if the book had none.
TEST_P(ChosenBook, EveryCodeReadsAsTheChosenBookElseTheOther) {
  for (int value = 0; value <= 9999; ++value) {
    const corvane::CodeReadings& r = Facts().ForCode(value);
    std::optional<std::string> expected;
    for (std::string_view text : {Mine(r.mainland, r.taiwan), Theirs(r.mainland, r.taiwan)}) {
      if (!expected && !text.empty()) expected = Convert("UTF-8", "CP936", text);
    }
    const auto got = Table().TextForCodeValue(value);
    EXPECT_EQ(got ? std::optional<std::string>(*got) : std::nullopt, expected) << "code " << value;
  }
}

INSTANTIATE_TEST_SUITE_P(Books, ChosenBook,
                         ::testing::Values(ChosenBookCase{"Mainland", false}, ChosenBookCase{"Taiwan", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
