// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// telecode's charset converters block by block against the whole-text
// conversion of the file edge, on seeded random texts cut at every size.
#include "encoding/charset_stream.h"

#include <gtest/gtest.h>

#include <QString>

#include <random>
#include <string>
#include <vector>

#include "encoding/chinese_codecs_text.h"
#include "files/text_file.h"

namespace corvane {
namespace {

// Characters each charset holds: ASCII, common Han, and its own kind.
std::vector<QString> Pool(TextEncoding encoding) {
  std::vector<QString> pool;
  for (const char* c : {"a", "Z", "0", "9", " ", "\r", "\n", "中", "文", "，", "。"}) pool.push_back(QString::fromUtf8(c));
  const char* extra = encoding == TextEncoding::Gb18030     ? "㐀𠮷€ä"
                      : encoding == TextEncoding::Big5      ? "無法開檔案臺灣"
                      : encoding == TextEncoding::Big5Hkscs ? "𨋢咗哋樓梯"
                                                            : "𠮷😀é電";
  const QString extras = QString::fromUtf8(extra);
  for (qsizetype i = 0; i < extras.size(); ++i) {
    // A character beyond U+FFFF is two QChars and goes in as one entry: 𠮷 is D842 DFB7, taken by
    // mid(i, 2) and stepped over by the extra ++i. Random texts therefore never hold half a pair.
    if (extras.at(i).isHighSurrogate()) {
      pool.push_back(extras.mid(i, 2));
      ++i;
    } else {
      pool.push_back(extras.mid(i, 1));
    }
  }
  return pool;
}

// The expected bytes, made from the whole text at once. UTF-16LE is written out by hand, mark
// first and low byte before high, so 中 (U+4E2D) gives 2D 4E, and an empty text still gives the two
// bytes of the mark.
std::string Bytes(const QString& text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf16Le) {
    std::string out("\xFF\xFE", 2);
    for (const QChar c : text) {
      out += static_cast<char>(c.unicode() & 0xFF);
      out += static_cast<char>(c.unicode() >> 8);
    }
    return out;
  }
  std::string out;
  AppendLegacyChinese(text, encoding, out);
  return out;
}

class CharsetStream : public ::testing::TestWithParam<TextEncoding> {};

TEST_P(CharsetStream, BlocksGiveTheWholeTextConversion) {
  const TextEncoding encoding = GetParam();
  const std::vector<QString> pool = Pool(encoding);
  // The fixed seed gives the same texts and block sizes on each run, so a round number in a
  // failure can be reproduced.
  std::mt19937 random(19);
  for (int round = 0; round < 300; ++round) {
    QString text;
    const int length = static_cast<int>(random() % 60);
    for (int i = 0; i < length; ++i) text += pool[random() % pool.size()];
    const std::string bytes = Bytes(text, encoding);
    const std::string utf8 = text.toUtf8().toStdString();
    // From 1 to 9 bytes. Blocks of 1 cut every multibyte character, so the converter must carry
    // its beginning over from one Feed to the next.
    const std::size_t blockSize = 1 + random() % 9;

    CharsetToUtf8 in(encoding);
    ByteBuffer decoded;
    for (std::size_t at = 0; at < bytes.size(); at += blockSize)
      ASSERT_TRUE(in.Feed(bytes.substr(at, blockSize), decoded)) << "round " << round;
    ASSERT_TRUE(in.Finish(decoded));
    EXPECT_EQ(std::string(decoded.View()), utf8) << "round " << round << ", blocks of " << blockSize;

    // Out: blocks of whole characters, as the translation hands them over.
    Utf8ToCharset out(encoding);
    ByteBuffer encoded;
    for (qsizetype at = 0; at < text.size();) {
      qsizetype end = std::min(text.size(), at + static_cast<qsizetype>(blockSize));
      // Moves a cut that would split a surrogate pair: with blocks of 1 at 𠮷, end goes from at + 1
      // to at + 2. Half a pair has no UTF-8 form, and toUtf8 would put a replacement in its place.
      if (end < text.size() && text.at(end).isLowSurrogate()) ++end;
      out.Feed(text.mid(at, end - at).toUtf8().toStdString(), encoded);
      at = end;
    }
    // The loop makes no call for an empty text, yet UTF-16LE expects its byte order mark even
    // then, so one empty Feed has to bring it out.
    if (text.isEmpty()) out.Feed({}, encoded);
    EXPECT_EQ(std::string(encoded.View()), bytes) << "round " << round;
    // The pool holds only characters the charset has, so nothing may be counted as replaced.
    EXPECT_EQ(out.replaced(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Charsets, CharsetStream,
                         ::testing::Values(TextEncoding::Gb18030, TextEncoding::Big5, TextEncoding::Big5Hkscs,
                                           TextEncoding::Utf16Le),
                         [](const auto& info) {
                           std::string name = EncodingName(info.param);
                           // GoogleTest does not accept hyphens in parameterised test names.
                           std::erase(name, '-');
                           return name;
                         });

// A bad byte fails at its stream offset whatever the blocks.
TEST(CharsetStream, FailsAtTheFirstBadByteWhateverTheBlocks) {
  // The offset is where the bad character begins, counted from the start of the stream with the
  // byte order mark included. In the second case D6 D0 is good and 81 39 EE opens a four-byte form
  // that 20 cannot end, so the failure is at 2, not at 5. In the last, the mark and "A" take four
  // bytes before a lone low surrogate; its length is given because the bytes include zeros.
  struct Case {
    TextEncoding encoding;
    std::string bytes;
    std::uint64_t offset;
  } const cases[] = {
      {TextEncoding::Big5, "ab\xA4\xA4\xFF\xA4\xA4", 4},
      {TextEncoding::Gb18030, "\xD6\xD0\x81\x39\xEE\x20", 2},
      {TextEncoding::Gb18030, "\xD6\xD0\xFE\x39\xFE\x39", 2},  // the shape, but beyond U+10FFFF
      {TextEncoding::Utf16Le, std::string("\xFF\xFE\x41\x00\x00\xDC", 6), 4},
  };
  for (const Case& c : cases) {
    for (std::size_t blockSize = 1; blockSize <= c.bytes.size(); ++blockSize) {
      CharsetToUtf8 in(c.encoding);
      ByteBuffer out;
      bool ok = true;
      for (std::size_t at = 0; at < c.bytes.size() && ok; at += blockSize) ok = in.Feed(c.bytes.substr(at, blockSize), out);
      // The error may come from a Feed or from Finish, depending on the cut, but Finish is called
      // only when no Feed has failed.
      if (ok) ok = in.Finish(out);
      EXPECT_FALSE(ok) << EncodingName(c.encoding);
      EXPECT_EQ(in.failureOffset(), c.offset) << EncodingName(c.encoding) << ", blocks of " << blockSize;
    }
  }
}

}  // namespace
}  // namespace corvane
