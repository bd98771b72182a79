// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "files/text_file.h"

#include <gtest/gtest.h>

#include <QFile>

#include <random>
#include <string>

#include "encoding/code_page_936_text.h"

namespace corvane {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
QString Esc(std::initializer_list<unsigned> bytes) {
  QString s;
  for (const unsigned b : bytes) s.append(QChar(ByteEscape(static_cast<unsigned char>(b))));
  return s;
}
std::string Utf16Le(const QString& text) {
  std::string out("\xFF\xFE", 2);
  for (const QChar c : text) {
    out += static_cast<char>(c.unicode() & 0xFF);
    out += static_cast<char>(c.unicode() >> 8);
  }
  return out;
}

// Only '\n', byte escapes and what a pane keeps as itself: anything else
// would not come back from a text document as it went in.
::testing::AssertionResult FitsAPane(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text.at(i).unicode();
    if (u == u'\n' || IsByteEscape(u) || PaneKeeps(u)) continue;
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
      ++i;
      continue;
    }
    return ::testing::AssertionFailure() << "U+" << std::hex << unsigned{u} << " at " << std::dec << i;
  }
  return ::testing::AssertionSuccess();
}

constexpr TextFormat kCp936CrLf{};
constexpr TextFormat kUtf8Lf{TextEncoding::Utf8, false, LineBreak::Lf};
constexpr TextFormat kUtf8CrLf{TextEncoding::Utf8, false, LineBreak::CrLf};
constexpr TextFormat kBig5CrLf{TextEncoding::Big5, false, LineBreak::CrLf};

struct FileCase {
  const char* name;
  std::string bytes;
  TextFormat format;
  QString text;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

void PrintTo(const TextFormat& f, std::ostream* out) {
  const char* const breaks[] = {"CRLF", "LF", "CR"};
  *out << EncodingName(f.encoding) << (f.bom ? "+bom " : " ") << breaks[static_cast<int>(f.lineBreak)];
}

namespace {

class TextFileTest : public ::testing::TestWithParam<FileCase> {};

// Each file is told apart, shows as expected, and comes back byte for byte.
TEST_P(TextFileTest, DecodesAndComesBackByteForByte) {
  const FileCase& c = GetParam();
  const TextFile file = DecodeTextFile(c.bytes);
  EXPECT_EQ(file.format, c.format);
  EXPECT_EQ(file.text, c.text);
  EXPECT_TRUE(FitsAPane(file.text));
  EXPECT_EQ(EncodeTextFile(file.text, file.format), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextFileTest,
    ::testing::ValuesIn(std::vector<FileCase>{
        {"Utf8Lf", "\xE4\xB8\xAD\xE6\x96\x87\n\xE7\x94\xB5\n", kUtf8Lf, U("中文\n电\n")},
        {"Utf8CrLf", "\xE4\xB8\xAD\r\nA", kUtf8CrLf, U("中\nA")},
        {"Utf8BomNoBreak", "\xEF\xBB\xBFx", {TextEncoding::Utf8, true, LineBreak::CrLf}, U("x")},
        {"Utf8BomWithBadBytes", "\xEF\xBB\xBF\xE4\xB8 \xFF", {TextEncoding::Utf8, true, LineBreak::CrLf},
         Esc({0xE4, 0xB8}) + U(" ") + Esc({0xFF})},
        {"Utf16LeBom", Utf16Le(U("中\r\n\U0001F600")), {TextEncoding::Utf16Le, true, LineBreak::CrLf},
         U("中\n\U0001F600")},
        {"Utf16LeOddTail", Utf16Le(U("a")) + "\x41", {TextEncoding::Utf16Le, true, LineBreak::CrLf},
         U("a") + Esc({0x41})},
        {"Utf16LeLoneSurrogateAndZero", Utf16Le(QString(QChar(0xD800)) + QChar(0) + U("b")),
         {TextEncoding::Utf16Le, true, LineBreak::CrLf}, Esc({0x00, 0xD8, 0x00, 0x00}) + U("b")},
        {"Utf16BeBom", std::string("\xFE\xFF\x4E\x2D\x00\n", 6), {TextEncoding::Utf16Be, true, LineBreak::Lf},
         U("中\n")},
        {"Gbk", "\xD6\xD0\xCE\xC4\r\n\xB5\xE7", kCp936CrLf, U("中文\n电")},
        {"GbkWithStrayByte", "\xD6\xD0\xFF\xCE\xC4", kCp936CrLf, U("中") + Esc({0xFF}) + U("文")},
        {"LoneLeadByteAtTheEnd", "\xD6\xD0\xB5", kCp936CrLf, U("中") + Esc({0xB5})},
        {"ZeroByteInTheMiddle", std::string("a\0b", 3), kCp936CrLf, U("a") + Esc({0x00}) + U("b")},
        {"AsciiIsCodePage936", "abc\n", {TextEncoding::Cp936, false, LineBreak::Lf}, U("abc\n")},
        {"Empty", "", kCp936CrLf, QString()},
        // The kind used most is the line break; every other CR and LF is kept as a byte.
        {"MixedMostlyCrLf", "a\r\nb\nc\rd\r\n", kCp936CrLf, U("a\nb") + Esc({'\n'}) + U("c") + Esc({'\r'}) + U("d\n")},
        {"MixedMostlyLf", "a\nb\nc\r\n", {TextEncoding::Cp936, false, LineBreak::Lf},
         U("a\nb\nc") + Esc({'\r'}) + U("\n")},
        {"CrOnly", "a\rb\r\r", {TextEncoding::Cp936, false, LineBreak::Cr}, U("a\nb\n\n")},
        {"CrCrLf", "a\r\r\n", kCp936CrLf, U("a") + Esc({'\r'}) + U("\n")},
        // Characters that a text document would turn into line breaks, or
        // that look like byte escapes, are kept as their bytes.
        {"Utf8SeparatorsAndEscapeLookalike", "\xE2\x80\xA8\xE2\x80\xA9\xEF\xBF\x90\xEF\x9D\x81\xC3\xA9", kUtf8CrLf,
         Esc({0xE2, 0x80, 0xA8, 0xE2, 0x80, 0xA9}) + U("\uFFD0") + Esc({0xEF, 0x9D, 0x81}) + U("é")},
        {"Utf8FrameMarks", "\xEF\xB7\x90\xC3\xA9", kUtf8CrLf, Esc({0xEF, 0xB7, 0x90}) + U("é")},
        {"Utf8ZeroByte", std::string("\xC3\xA9\0", 3), kUtf8CrLf, U("é") + Esc({0x00})},
        // Big5 pairs are valid code page 936 pairs too: the code books' characters tell.
        {"Big5", "\xB5\x4C\xAA\x6B\xB6\x7D\xB1\xD2\xC0\xC9\xAE\xD7\xA1\x41\xBD\xD0\xBD\x54\xBB\x7B\xB8\xF4\xAE"
                 "\x7C\xAC\x4F\xA7\x5F\xA5\xBF\xBD\x54\xA1\x43\r\n",
         kBig5CrLf, U("無法開啟檔案，請確認路徑是否正確。\n")},
        // 𨋢 and 咗 and 哋 only HKSCS has.
        {"Big5Hkscs", "\xA9\x4F\xB3\xA1\x9D\xF2\xC3\x61\x9D\xF7\xA1\x41\xA7\xDA\x92\x5D\xAD\x6E\xA6\xE6\xBC\xD3\xB1"
                      "\xE8\xA1\x43",
         {TextEncoding::Big5Hkscs, false, LineBreak::CrLf}, U("呢部𨋢壞咗，我哋要行樓梯。")},
        {"Gb18030FourByte", "\xD6\xD0\xCE\xC4\x81\x39\xEE\x39\x95\x34\xB2\x35\xC3\xFB\xD7\xD6",
         {TextEncoding::Gb18030, false, LineBreak::CrLf}, U("中文㐀𠮷名字")},
        // Four bytes of that shape that GB18030 gives no character stay bytes.
        {"Gb18030BeyondUnicode", "\xD6\xD0\xFE\x39\xFE\x39", kCp936CrLf, U("中") + Esc({0xFE}) + U("9") + Esc({0xFE}) + U("9")},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Malformed UTF-8 of every kind makes a file code page 936.
TEST(DetectEncoding, OnlyWellFormedUtf8IsUtf8) {
  struct Case {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
  } const cases[] = {
      {"two, three and four bytes", "\xC2\xA0\xE4\xB8\xAD\xF0\x9F\x98\x80", TextEncoding::Utf8},
      {"highest code point", "\xF4\x8F\xBF\xBF", TextEncoding::Utf8},
      {"overlong two bytes", "\xC0\x80", TextEncoding::Cp936},
      {"overlong three bytes", "\xE0\x9F\xBF", TextEncoding::Cp936},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", TextEncoding::Cp936},
      {"surrogate", "\xED\xA0\x80", TextEncoding::Cp936},
      {"above U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::Cp936},
      {"cut at the end", "\xE4\xB8", TextEncoding::Cp936},
      {"lone continuation", "a\x80", TextEncoding::Cp936},
      {"GBK that is no UTF-8", "\xD6\xD0\xCE\xC4", TextEncoding::Cp936},
      {"ASCII only", "plain\r\n", TextEncoding::Cp936},
  };
  for (const Case& c : cases) EXPECT_EQ(DetectEncoding(c.bytes).encoding, c.encoding) << c.name;
}

// Seeded random files of every kind, the BOMs, CR, LF and zero included.
TEST(TextFile, RandomBytesComeBackByteForByte) {
  const std::string starts[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  const char picks[] = {'\r', '\n', '\0', 'a', '\xD6', '\xD0', '\xE4', '\xB8', '\xAD', '\x80', '\xFF', '\xF7', '\xEF'};
  std::mt19937 random(10);
  for (int round = 0; round < 4000; ++round) {
    std::string bytes = starts[random() % 4];
    const std::size_t size = random() % 40;
    for (std::size_t i = 0; i < size; ++i)
      bytes += random() % 2 == 0 ? picks[random() % sizeof picks] : static_cast<char>(random() % 256);
    const TextFile file = DecodeTextFile(bytes);
    ASSERT_TRUE(FitsAPane(file.text)) << "round " << round;
    ASSERT_EQ(EncodeTextFile(file.text, file.format), bytes) << "round " << round;
  }
}

// A real executable comes back whole.
TEST(TextFile, ExecutableComesBackByteForByte) {
  QFile program(QStringLiteral("/bin/true"));
  ASSERT_TRUE(program.open(QIODevice::ReadOnly));
  const QByteArray data = program.readAll();
  const std::string bytes(data.constData(), static_cast<std::size_t>(data.size()));
  const TextFile file = DecodeTextFile(bytes);
  EXPECT_TRUE(FitsAPane(file.text));
  EXPECT_EQ(EncodeTextFile(file.text, file.format), bytes);
}

// The instructions are code page 936 even when they would pass for UTF-8.
TEST(TextFile, InstructionsAreAlwaysCodePage936) {
  const TextFile file = DecodeCp936TextFile("\xC3\xA9\n");
  EXPECT_EQ(file.format, (TextFormat{TextEncoding::Cp936, false, LineBreak::Lf}));
  EXPECT_EQ(file.text, U("茅\n"));
}

// Writing: every kind of line separator a pane holds is a line break.
TEST(TextFile, WritesEachFormat) {
  const QString text = U("中") + QChar(QChar::ParagraphSeparator) + U("a") + QChar(QChar::LineSeparator) + U("\u00B2\n");
  struct Case {
    const char* name;
    TextFormat format;
    std::string bytes;
  } const cases[] = {
      {"UTF-8 with mark, LF", {TextEncoding::Utf8, true, LineBreak::Lf}, "\xEF\xBB\xBF\xE4\xB8\xAD\na\n\xC2\xB2\n"},
      {"UTF-16BE, CR", {TextEncoding::Utf16Be, true, LineBreak::Cr},
       std::string("\xFE\xFF\x4E\x2D\0\r\0a\0\r\0\xB2\0\r", 14)},
      {"code page 936 folds what it lacks", kCp936CrLf, "\xD6\xD0\r\na\r\n2\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeTextFile(text, c.format), c.bytes) << c.name;
  // A lone surrogate has no UTF-8 form: it is written as U+FFFD, not as '?'.
  EXPECT_EQ(EncodeTextFile(QString(QChar(0xDC00)), kUtf8Lf), "\xEF\xBF\xBD");
}

TEST(TextFile, SaveFormatTurnsUtf8OnlyForWhatCodePage936Lacks) {
  const TextFormat cp936Lf{TextEncoding::Cp936, false, LineBreak::Lf};
  const TextFormat utf16{TextEncoding::Utf16Le, true, LineBreak::CrLf};
  struct Case {
    const char* name;
    QString text;
    TextFormat loaded;
    TextFormat saved;
  } const cases[] = {
      {"held text stays", U("中，€") + QChar(QChar::ParagraphSeparator), cp936Lf, cp936Lf},
      {"escapes stay", Esc({0x00, 0xFF}), kCp936CrLf, kCp936CrLf},
      {"no-break space", U("a\u00A0"), cp936Lf, {TextEncoding::Utf8, false, LineBreak::Lf}},
      {"emoji", U("\U0001F600"), kCp936CrLf, {TextEncoding::Utf8, false, LineBreak::CrLf}},
      {"hyphenation point", U("\u2027"), kCp936CrLf, {TextEncoding::Utf8, false, LineBreak::CrLf}},
      {"Unicode file stays", U("\U0001F600"), utf16, utf16},
      {"Big5 holds traditional text", U("無法開啟"), kBig5CrLf, kBig5CrLf},
      {"Big5 lacks simplified 这", U("這这"), kBig5CrLf, kUtf8CrLf},
      {"HKSCS holds 𨋢", U("𨋢"), {TextEncoding::Big5Hkscs, false, LineBreak::CrLf},
       {TextEncoding::Big5Hkscs, false, LineBreak::CrLf}},
      {"GB18030 holds an emoji", U("\U0001F600"), {TextEncoding::Gb18030, false, LineBreak::Lf},
       {TextEncoding::Gb18030, false, LineBreak::Lf}},
      {"GB18030 lacks a lone surrogate", QString(QChar(0xD800)), {TextEncoding::Gb18030, false, LineBreak::Lf},
       {TextEncoding::Utf8, false, LineBreak::Lf}},
  };
  for (const Case& c : cases) EXPECT_EQ(SaveFormat(c.text, c.loaded), c.saved) << c.name;
}

// The user's choice overrides detection, and still comes back byte for byte.
TEST(TextFile, ChosenEncodingIsUsed) {
  const std::string gbk = "\xD6\xD0\xCE\xC4";  // 中文, which Big5 reads as 笢恅
  const std::string big5 = "\xA5\xA2\xB1\xD1";  // 失敗, which code page 936 reads as ア毖
  struct Case {
    const char* name;
    std::string bytes;
    TextEncoding chosen;
    TextFormat format;
    QString text;
  } const cases[] = {
      {"GBK as Big5", gbk, TextEncoding::Big5, kBig5CrLf, U("笢恅")},
      {"Big5 as GBK", big5, TextEncoding::Cp936, kCp936CrLf, U("ア毖")},
      {"Big5 as Big5", big5, TextEncoding::Big5, kBig5CrLf, U("失敗")},
      {"GB18030 chosen as GBK keeps its four-byte form", "\x95\x34\xB2\x35", TextEncoding::Cp936,
       {TextEncoding::Gb18030, false, LineBreak::CrLf}, U("𠮷")},
      {"UTF-16 without a mark is little-endian", std::string("\x2D\x4E\n\0", 4), TextEncoding::Utf16Le,
       {TextEncoding::Utf16Le, false, LineBreak::Lf}, U("中\n")},
      {"UTF-16 mark tells big-endian", std::string("\xFE\xFF\x4E\x2D", 4), TextEncoding::Utf16Le,
       {TextEncoding::Utf16Be, true, LineBreak::CrLf}, U("中")},
      {"UTF-8 keeps its mark", "\xEF\xBB\xBF\xE4\xB8\xAD", TextEncoding::Utf8,
       {TextEncoding::Utf8, true, LineBreak::CrLf}, U("中")},
      // Big5 has 兀 twice (A461 and A2CC): the
      // pair that would be written back differently stays bytes.
      {"Big5 duplicate stays bytes", "\xA4\x61\xA2\xCC", TextEncoding::Big5, kBig5CrLf,
       U("兀") + Esc({0xA2, 0xCC})},
  };
  for (const Case& c : cases) {
    const TextFile file = DecodeTextFileAs(c.bytes, c.chosen);
    EXPECT_EQ(file.format, c.format) << c.name;
    EXPECT_EQ(file.text, c.text) << c.name;
    EXPECT_EQ(EncodeTextFile(file.text, file.format), c.bytes) << c.name;
  }
}

// Random bytes in every legacy encoding, four-byte shapes included.
TEST(TextFile, RandomLegacyBytesComeBackByteForByte) {
  const char picks[] = {'\x81', '\x30', '\x39', '\x95', '\x34', '\xB2', '\x35', '\xA4', '\x61', '\x87', '\x40',
                        '\xFE', '\xA1', '\r', '\n', '\0'};
  std::mt19937 random(16);
  for (const TextEncoding encoding : {TextEncoding::Cp936, TextEncoding::Big5, TextEncoding::Big5Hkscs}) {
    for (int round = 0; round < 2000; ++round) {
      std::string bytes;
      const std::size_t size = random() % 40;
      for (std::size_t i = 0; i < size; ++i)
        bytes += random() % 2 == 0 ? picks[random() % sizeof picks] : static_cast<char>(random() % 256);
      const TextFile file = DecodeTextFileAs(bytes, encoding);
      ASSERT_TRUE(FitsAPane(file.text)) << EncodingName(encoding) << " round " << round;
      ASSERT_EQ(EncodeTextFile(file.text, file.format), bytes) << EncodingName(encoding) << " round " << round;
    }
  }
}

// The translations see a character code page 936 lacks as one character:
// one '?', never one for each byte or half.
TEST(TextFile, FourByteCharactersTranslateAsOneCharacterEach) {
  const TextFile file = DecodeTextFile("\xD6\xD0\x81\x39\xEE\x39\x95\x34\xB2\x35\xD6\xD0");
  EXPECT_EQ(EncodeCp936(file.text), "\xD6\xD0??\xD6\xD0");
}

// Every two-byte sequence of Big5 and Big5-HKSCS fits a pane and comes back.
TEST(TextFile, EveryBig5PairComesBack) {
  std::string all;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      all += static_cast<char>(lead);
      all += static_cast<char>(trail);
      all += '\n';
    }
  }
  for (const TextEncoding encoding : {TextEncoding::Big5, TextEncoding::Big5Hkscs}) {
    const TextFile file = DecodeTextFileAs(all, encoding);
    EXPECT_TRUE(FitsAPane(file.text)) << EncodingName(encoding);
    EXPECT_EQ(EncodeTextFile(file.text, file.format), all) << EncodingName(encoding);
  }
}

// Every character of code page 936 fits a pane as it is.
TEST(TextFile, EveryCodePage936CharacterFitsAPane) {
  std::string all;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      all += static_cast<char>(lead);
      all += static_cast<char>(trail);
    }
  }
  for (unsigned b = 1; b < 0x80; ++b)
    if (b != '\r' && b != '\n') all += static_cast<char>(b);
  EXPECT_TRUE(FitsAPane(DecodeCp936(all)));
}

}  // namespace
}  // namespace corvane
