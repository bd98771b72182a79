// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/gbk_text.h"

#include <gtest/gtest.h>

#include "encoding/code_page_936.h"

namespace corvane {
namespace {

// Checks conversion between code page 936 bytes and pane text. Each table row is decoded, encoded
// again and compared with readBack, which differs from the input only where a break was not CR LF.
// Two more tests take one direction each, to pin what a round trip hides.
struct RoundTrip {
  const char* name;
  std::string bytes;     // written into a pane
  std::string readBack;  // read from it
};

class GbkRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(GbkRoundTripTest, ReadsBackWithCrLf) {
  EXPECT_EQ(GbkText::ToBytes(GbkText::FromBytes(GetParam().bytes)), GetParam().readBack);
}

// The zero-byte row gives its length, 3, because a string built from the plain literal would end
// at the zero.
INSTANTIATE_TEST_SUITE_P(
    Pane, GbkRoundTripTest,
    ::testing::ValuesIn(std::vector<RoundTrip>{
        {"CrLfStays", "\xD6\xD0\r\n\xB6\xA1", "\xD6\xD0\r\n\xB6\xA1"},
        {"LoneLfBecomesCrLf", "a\nb", "a\r\nb"},
        {"LoneCrBecomesCrLf", "a\rb", "a\r\nb"},
        {"CrCrLfIsTwoBreaks", "a\r\r\nb", "a\r\n\r\nb"},
        {"EuroSign", "\x80", "\x80"},
        {"AsciiAndHanzi", "0022 \xD6\xD0!", "0022 \xD6\xD0!"},
        {"Empty", "", ""},
        {"ZeroByteIsKept", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"LoneLeadByteAtTheEnd", "a\x81", "a\x81"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GbkText, SeparatorsBecomeCrLfAndUnheldCharactersFoldOrBecomeQuestionMarks) {
  const QString text = QString::fromUtf8("中") + QChar(QChar::ParagraphSeparator) + QChar(0x20AC) +
                       QChar(QChar::LineSeparator) + QString::fromUtf8("\u00a0\U0001F600");
  // The no-break space folds to a space; U+1F600, two UTF-16 units, gives one question mark.
  EXPECT_EQ(GbkText::ToBytes(text), "\xD6\xD0\r\n\x80\r\n ?");
}

TEST(GbkText, LeadByteAtTheEndIsShownAsItsEscape) {
  // With no trail byte, 81 becomes a single escape character that still identifies the byte.
  EXPECT_EQ(GbkText::FromBytes("a\x81"), QString(QLatin1Char('a')) + QChar(ByteEscape(0x81)));
}

}  // namespace
}  // namespace corvane
