// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The block-wise converters against the whole-text conversion of
// code_page_936_text.h, on seeded random texts cut at every awkward size.
#include "encoding/utf8_cp936.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringDecoder>

#include <random>
#include <string>
#include <vector>

#include "encoding/code_page_936_text.h"

namespace corvane {
namespace {

// What one block-wise run left behind: the bytes written up to the end or up to the failure, and
// an offset that stays 0 unless ok is false.
struct Converted {
  std::string bytes;
  bool ok = true;
  std::uint64_t offset = 0;
};

// Feeds slices of blockSize bytes, the last one possibly shorter, and stops at the first that
// fails. blockSize must not be 0, or the loop would never advance. Empty input goes straight to
// Finish. failedAt reads the offset from the converter, so both directions can share this loop.
template <typename Converter, typename Failed>
Converted InBlocks(Converter& converter, const std::string& input, std::size_t blockSize, Failed failedAt) {
  Converted r;
  ByteBuffer out;
  for (std::size_t at = 0; at < input.size() && r.ok; at += blockSize) {
    const std::string block = input.substr(at, blockSize);  // exactly sized, for the sanitizers
    r.ok = converter.Feed(block, out);
  }
  // Only the end of input shows that a sequence is cut short: "0022 \xE4\xB8" in blocks of one
  // byte can be refused no earlier than here.
  if (r.ok) r.ok = converter.Finish(out);
  if (!r.ok) r.offset = failedAt(converter);
  r.bytes = std::string(out.View());
  return r;
}

// The report is copied whether or not the run succeeded.
Converted ToCp936(const std::string& utf8, std::size_t blockSize, Utf8ToCp936::Options options = {},
                  EncodeReport* report = nullptr) {
  Utf8ToCp936 converter(options);
  Converted r = InBlocks(converter, utf8, blockSize, [](const Utf8ToCp936& c) { return c.failureOffset(); });
  if (report != nullptr) *report = converter.report();
  return r;
}

Converted ToUtf8(const std::string& cp936, std::size_t blockSize) {
  Cp936ToUtf8 converter;
  return InBlocks(converter, cp936, blockSize, [](const Cp936ToUtf8& c) { return c.failureOffset(); });
}

// The look back is at the input, not at the output, so "\n\n" becomes "\r\n\r\n", "\r\n" stays as
// it is, and "\n\r" becomes "\r\n\r" with its lone CR kept.
std::string CrLfFromLf(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) out += '\r';
    out += s[i];
  }
  return out;
}

// Drops a CR only directly before an LF: "\r\r\n" becomes "\r\n", and a CR at the very end stays.
std::string LfFromCrLf(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    out += s[i];
  }
  return out;
}

// Pieces of text: ASCII runs long and short, every kind of line break,
// hanzi, two- and four-byte sequences, characters that fold (no-break
// space, ², ﬁ) and ones that become '?' (emoji, a byte order mark inside).
std::string RandomUtf8(std::mt19937& rng) {
  static const char* const kPieces[] = {
      "a",  "Hello, world 0123456789 ", "\n", "\r", "\r\n", "\n\r", "中", "文电报", "，。", "€", "é×",
      "\xC2\xA0", "²", "ﬁ", "😀", "\xEF\xBB\xBF", "𠀀", "\xEF\xBF\xBD", "Ё", "\t", "～"};
  std::string s;
  if (rng() % 4 == 0) s += "\xEF\xBB\xBF";
  // Draws 0 to 59 pieces, so the text can be empty, and neighbours can join: "\r" followed by "\n"
  // makes one CRLF.
  for (int n = static_cast<int>(rng() % 60); n > 0; --n) s += kPieces[rng() % std::size(kPieces)];
  return s;
}

TEST(Utf8ToCp936, BlocksGiveTheWholeTextConversion) {
  std::mt19937 rng(936);
  for (int round = 0; round < 300; ++round) {
    const std::string utf8 = RandomUtf8(rng);
    // Only the stream's first byte order mark is dropped; a second one is a
    // character like any other.
    const std::string body = utf8.rfind("\xEF\xBB\xBF", 0) == 0 ? utf8.substr(3) : utf8;
    // Without this flag the decoder would swallow a second mark now at the front of body, and the
    // expected text would lose a character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(body.data(), static_cast<qsizetype>(body.size())));
    EncodeReport expectedReport;
    // Adding CRs after encoding is sound because no two-byte character of code page 936 has 0x0A
    // or 0x0D as its second byte.
    const std::string expected = CrLfFromLf(EncodeCp936(text, &expectedReport));
    // The small sizes cut multi-byte sequences and CRLF pairs apart; the last gives a single block
    // and is never 0, even for an empty text.
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, std::size_t{7},
                                    std::size_t{64}, utf8.size() + 1}) {
      EncodeReport report;
      const Converted r = ToCp936(utf8, block, {}, &report);
      ASSERT_TRUE(r.ok) << "round " << round << " block " << block;
      ASSERT_EQ(r.bytes, expected) << "round " << round << " block " << block;
      EXPECT_EQ(report.folded, expectedReport.folded);
      EXPECT_EQ(report.replaced, expectedReport.replaced);
    }
  }
}

TEST(Utf8ToCp936, CountsWhatBecameQuestionMarksAndWhereTheFirstStood) {
  EncodeReport report;
  const Converted r = ToCp936("ab\xC2\xA0中😀x²😀", 1, {}, &report);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.bytes, "ab \xD6\xD0?x2?");
  EXPECT_EQ(report.folded, 2u);
  EXPECT_EQ(report.replaced, 2u);
  // The offset counts UTF-8 bytes of the input: 2 for "ab", 2 for the no-break space and 3 for 中
  // put the first emoji at 7.
  EXPECT_EQ(report.firstReplaced, 7u);
}

// The offset is where the bad sequence starts, not where it is noticed: in "ab\xE4\xB8z" the z at
// 4 gives it away, but 2 is expected.
struct FailureCase {
  const char* name;
  std::string input;
  bool strict;
  Utf8ToCp936::Failure failure;
  std::uint64_t offset;
};

TEST(Utf8ToCp936, FailsAtTheFirstBadSequenceWhateverTheBlocks) {
  using F = Utf8ToCp936::Failure;
  const FailureCase cases[] = {
      {"invalid byte", "中文\xFF中", false, F::kInvalidUtf8, 6},
      {"cut short at the end", "0022 \xE4\xB8", false, F::kInvalidUtf8, 5},
      {"continuation missing", "ab\xE4\xB8z", false, F::kInvalidUtf8, 2},
      {"overlong", "a\xC0\xAF", false, F::kInvalidUtf8, 1},
      {"overlong three bytes", "a\xE0\x80\xAF", false, F::kInvalidUtf8, 1},
      {"surrogate", "ab\xED\xA0\x80", false, F::kInvalidUtf8, 2},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false, F::kInvalidUtf8, 0},
      {"strict: emoji", "电报\xF0\x9F\x98\x80", true, F::kNotHeld, 6},
      {"strict: a fold is refused too", "x\xC2\xA0", true, F::kNotHeld, 1},
  };
  for (const FailureCase& c : cases) {
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, c.input.size()}) {
      Utf8ToCp936::Options options;
      options.strict = c.strict;
      // Made here and not through ToCp936, so that failure() can still be asked after the run.
      Utf8ToCp936 converter(options);
      const Converted r =
          InBlocks(converter, c.input, block, [](const Utf8ToCp936& conv) { return conv.failureOffset(); });
      EXPECT_FALSE(r.ok) << c.name;
      EXPECT_EQ(converter.failure(), c.failure) << c.name << " block " << block;
      EXPECT_EQ(r.offset, c.offset) << c.name << " block " << block;
    }
  }
}

TEST(Cp936ToUtf8, BlocksGiveTheWholeTextConversion) {
  std::mt19937 rng(63);
  for (int round = 0; round < 300; ++round) {
    const std::string utf8 = RandomUtf8(rng);
    // Converting random UTF-8 first gives well-formed input with CRLF line ends, in which
    // characters the code page lacks are already folded or '?'.
    const std::string cp936 = ToCp936(utf8, utf8.size() + 1).bytes;
    const QString decoded = DecodeCp936(cp936);
    const QByteArray back = decoded.toUtf8();
    const std::string expected = LfFromCrLf(std::string(back.constData(), static_cast<std::size_t>(back.size())));
    // In blocks of one byte a CR arrives before it is known whether an LF follows, so the
    // converter has to carry it over to the next block.
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{64}, cp936.size() + 1}) {
      const Converted r = ToUtf8(cp936, block);
      ASSERT_TRUE(r.ok) << "round " << round;
      ASSERT_EQ(r.bytes, expected) << "round " << round << " block " << block;
    }
  }
}

// A lead byte without a valid second byte is reported at the lead byte, so "x\xD6\n" fails at 1.
// Offsets count input bytes: in "\r\n\xD6\r\n" the line break counts as 2, although it is written
// as one LF.
TEST(Cp936ToUtf8, FailsAtTheFirstByteThatIsNoCharacter) {
  const struct {
    std::string input;
    std::uint64_t offset;
  } cases[] = {{"ab\xFF", 2}, {"\xD6\xD0\xD6", 2}, {"x\xD6\n", 1}, {"\r\n\xD6\r\n", 2}};
  for (const auto& c : cases) {
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, c.input.size()}) {
      const Converted r = ToUtf8(c.input, block);
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.offset, c.offset) << "block " << block;
    }
  }
}

}  // namespace
}  // namespace corvane
