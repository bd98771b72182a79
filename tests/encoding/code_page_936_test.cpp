// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/code_page_936.h"
#include "encoding/code_page_936_converter.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include <iomanip>
#include <random>
#include <sstream>
#include <string>

#include "encoding/code_page_936_text.h"
#include "tests/encoding/table_differences.h"

namespace corvane {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QString Chars(std::initializer_list<char16_t> units) {
  QString s;
  for (const char16_t u : units) s.append(QChar(u));
  return s;
}

std::string Bytes(std::initializer_list<unsigned> values) {
  std::string s;
  for (const unsigned v : values) s += static_cast<char>(v);
  return s;
}

using testing::Differences;

// The tables made at build time are what the converter gives at run time.
TEST(CodePage936, BuiltInTablesAreTheConverters) {
  const auto fresh = CodePage936FromConverter();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(Differences(kCodePage936Tables.single, fresh->single), "");
  EXPECT_EQ(Differences(kCodePage936Tables.pairs, fresh->pairs), "");
  EXPECT_EQ(Differences(kCodePage936Tables.encode, fresh->encode), "");
}

// The built-in folds are what Qt's normalization makes, at every code point.
TEST(CodePage936, BuiltInFoldsAreQtsNormalization) {
  const auto tables = CodePage936FromConverter();
  ASSERT_NE(tables, nullptr);
  std::ostringstream differences;
  int shown = 0;
  for (char32_t c = 0; c <= 0x10FFFF && shown < 8; ++c) {
    std::string built = "<";  // AppendFold appends, and only when it folds
    const bool folds = AppendFold(c, built);
    const std::optional<std::string> fresh = CodePage936FoldFromQt(c, *tables);
    if (folds == fresh.has_value() && built == "<" + fresh.value_or("")) continue;
    ++shown;
    differences << " U+" << std::hex << std::uppercase << unsigned{c} << ": built in " << std::quoted(built)
                << ", Qt " << (fresh ? std::quoted(*fresh) : std::quoted(std::string("none")));
  }
  EXPECT_EQ(differences.str(), "");
  std::string fold;
  EXPECT_TRUE(AppendFold(0x2474, fold));  // ⑴, the fold of three characters
  EXPECT_EQ(fold, "(1)");
}

// Every byte string comes back byte for byte, however malformed.
TEST(CodePage936, AnyBytesSurviveDecodeThenEncode) {
  std::string all;
  for (unsigned lead = 0; lead < 256; ++lead) {
    for (unsigned trail = 0; trail < 256; ++trail) {
      all += static_cast<char>(lead);
      all += static_cast<char>(trail);
    }
  }
  EXPECT_EQ(EncodeCp936(DecodeCp936(all)), all);
  // Shifted by one, every pair boundary is tried the other way round.
  const std::string shifted = all.substr(1);
  EXPECT_EQ(EncodeCp936(DecodeCp936(shifted)), shifted);

  std::mt19937 random(936);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(random() % 64, '\0');
    for (char& b : bytes) b = static_cast<char>(random() % 4 == 0 ? random() % 256 : 0x81 + random() % 126);
    ASSERT_EQ(EncodeCp936(DecodeCp936(bytes)), bytes) << "round " << round;
  }
}

// On well-formed text the tables say what Qt's converter says.
TEST(CodePage936, AgreesWithQtsConverterOnWellFormedText) {
  const QString text = U("中文电报码 ABC ，。！“”€ 丢為説繁體 ¤§");
  QStringEncoder encoder("windows-936");
  const QByteArray expected = encoder.encode(text);
  ASSERT_FALSE(encoder.hasError());
  const std::string bytes = EncodeCp936(text);
  EXPECT_EQ(bytes, std::string(expected.constData(), static_cast<std::size_t>(expected.size())));
  EXPECT_EQ(DecodeCp936(bytes), text);
  EXPECT_TRUE(HeldByCp936(text));
}

TEST(CodePage936, BytesThatAreNoCharacterBecomeEscapes) {
  struct Case {
    const char* name;
    std::string bytes;
    QString text;
  } const cases[] = {
      {"zero byte", Bytes({'a', 0x00, 'b'}), Chars({u'a', ByteEscape(0), u'b'})},
      {"lone lead byte at the end", Bytes({0xD6, 0xD0, 0xB5}), Chars({u'中', ByteEscape(0xB5)})},
      {"0xFF", Bytes({0xFF, 'x'}), Chars({ByteEscape(0xFF), u'x'})},
      {"lead byte before a line break", Bytes({0xB5, '\r', '\n'}),
       Chars({ByteEscape(0xB5), u'\r', u'\n'})},
      {"0x80 is the euro sign", Bytes({0x80}), U("€")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeCp936(c.bytes), c.text) << c.name;
    EXPECT_EQ(EncodeCp936(c.text), c.bytes) << c.name;
  }
}

// Characters the code page lacks: their compatibility form when that is
// held, else '?'; held forms are never folded.
TEST(CodePage936, FoldOrQuestionMark) {
  struct Case {
    const char* name;
    const char* text;
    std::string bytes;
    std::size_t folded;
    std::size_t replaced;
  } const cases[] = {
      {"no-break space", "a\u00A0b", "a b", 1, 0},
      {"superscript two", "x\u00B2", "x2", 1, 0},
      {"fi ligature", "\uFB01le", "file", 1, 0},
      {"full-width comma is held", "，", Bytes({0xA3, 0xAC}), 0, 0},
      {"hyphenation point has no fold", "\u2027", "?", 0, 1},
      {"emoji", "a\U0001F600b", "a?b", 0, 1},
  };
  for (const Case& c : cases) {
    EncodeReport report;
    EXPECT_EQ(EncodeCp936(U(c.text), &report), c.bytes) << c.name;
    EXPECT_EQ(report.folded, c.folded) << c.name;
    EXPECT_EQ(report.replaced, c.replaced) << c.name;
    EXPECT_EQ(HeldByCp936(U(c.text)), c.folded + c.replaced == 0) << c.name;
  }
  EncodeReport report;
  EncodeCp936(U("ab\u2027c\U0001F600"), &report);
  EXPECT_EQ(report.replaced, 2u);
  EXPECT_EQ(report.firstReplaced, 2u);
  EXPECT_EQ(EncodeCp936(QString(QChar(0xD800))), "?");  // a lone surrogate
}

}  // namespace
}  // namespace corvane
