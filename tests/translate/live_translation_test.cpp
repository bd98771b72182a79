// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The live translation against its whole-text twin: seeded random edits of
// texts full of line breaks, lone CRs and LFs, stray lead bytes and codes,
// each patched target compared byte for byte with the translation of the
// whole edited source.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/reference/hex_bytes.h"
#include "tests/translate/gbk.h"
#include "translate/codes_to_text.h"
#include "translate/live_translation.h"
#include "translate/text_to_codes.h"

namespace corvane {
namespace {

using testing::Gbk;
using reference::HexBytes;

// 戊 stands at a line's end, so its "code" is CR LF and two digits: the
// target then holds line breaks that no source line break made.
const TelegraphTable& Table() {
  static const TelegraphTable table(
      Gbk("甲1000\r\n乙2000\r\n丙3000\r\n丁4000\r\nabc9801\r\n子丑9802\r\n戊\r\n5000\r\n"));
  return table;
}

std::string Whole(Direction direction, std::string_view source) {
  return direction == Direction::kTextToCodes ? TextToCodes(Table(), source) : CodesToText(Table(), source);
}

bool IsLineStart(std::string_view text, std::size_t pos) {
  return pos == 0 || (pos >= 2 && text[pos - 2] == '\r' && text[pos - 1] == '\n');
}

class Edits {
 public:
  explicit Edits(std::uint32_t seed) : rng_(seed) {}

  int Range(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  // Mostly hanzi, codes and line breaks, with every kind of separator and
  // the bytes that upset a walk over characters.
  std::string Text(int pieces) {
    static const std::vector<std::string> kPieces = {
        Gbk("甲"), Gbk("乙"), Gbk("丙丁"), Gbk("戊"), Gbk("子"), "1000", "2000 ", "9801", "9802",
        "5555", " ", "  ", "\r\n", "\r\n", "\r\n", "\r", "\n", "#", "-", "a", "x1000", "\x80", "\xFF",
        "\xBC", "\xD7", "0",
    };
    std::string s;
    for (int i = 0; i < pieces; ++i) {
      if (Range(0, 9) == 0) {
        s += static_cast<char>(Range(0, 255));
      } else {
        s += kPieces[static_cast<std::size_t>(Range(0, static_cast<int>(kPieces.size()) - 1))];
      }
    }
    return s;
  }

 private:
  std::mt19937 rng_;
};

struct Case {
  const char* name;
  Direction direction;
  std::size_t pieceBytes;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LiveTranslationTest : public ::testing::TestWithParam<Case> {};

TEST_P(LiveTranslationTest, PatchedTargetEqualsWholeTranslationAfterEveryEdit) {
  const Case c = GetParam();
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Edits edits(seed);
    std::string source = edits.Text(edits.Range(0, 300));
    LiveTranslation live(Table(), c.direction, c.pieceBytes);
    std::string target = live.Translate(source);
    ASSERT_EQ(target, Whole(c.direction, source)) << "seed " << seed;
    for (int step = 0; step < 60; ++step) {
      const auto begin = static_cast<std::size_t>(edits.Range(0, static_cast<int>(source.size())));
      const int most = static_cast<int>(source.size() - begin);
      const auto removed = static_cast<std::size_t>(edits.Range(0, std::min(most, edits.Range(0, 5) == 0 ? most : 6)));
      const std::string added = edits.Text(edits.Range(0, edits.Range(0, 9) == 0 ? 80 : 3));
      const std::string before = source;
      source.replace(begin, removed, added);

      const LiveTranslation::Patch patch = live.Update(source, target, begin, removed, added.size());
      ASSERT_TRUE(IsLineStart(target, patch.begin)) << "seed " << seed << " step " << step;
      ASSERT_EQ(patch.beginLine, CountLineBreaks(std::string_view(target).substr(0, patch.begin)));
      if (patch.endLine != LiveTranslation::kToEnd) {
        ASSERT_TRUE(IsLineStart(target, patch.end));
        ASSERT_EQ(patch.endLine, CountLineBreaks(std::string_view(target).substr(0, patch.end)));
      } else {
        ASSERT_EQ(patch.end, target.size());
      }
      target.replace(patch.begin, patch.end - patch.begin, patch.bytes);
      ASSERT_EQ(HexBytes(target), HexBytes(Whole(c.direction, source)))
          << "seed " << seed << " step " << step << "\nbefore " << HexBytes(before) << "\nafter  "
          << HexBytes(source);

      for (const std::size_t line : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{17}}) {
        ASSERT_EQ(live.SourceLineStart(source, line), SkipLineBreaks(source, 0, line));
        ASSERT_EQ(live.TargetLineStart(target, line), SkipLineBreaks(target, 0, line));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LiveTranslationTest,
    ::testing::Values(Case{"TextToCodesSmallPieces", Direction::kTextToCodes, 6},
                      Case{"TextToCodesUsualPieces", Direction::kTextToCodes, 4096},
                      Case{"CodesToTextSmallPieces", Direction::kCodesToText, 6},
                      Case{"CodesToTextUsualPieces", Direction::kCodesToText, 4096}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A CR LF inside a text restarts CodesToText only where it is a line break
// of the whole text: the token search after it differs from the first one.
TEST(CodesToTextAfterBreak, JoinsAtLineBreaksToTheWholeTranslation) {
  struct Row {
    const char* text;
  } const rows[] = {
      {"1000\r\n2000\r3000 4000"},  // a lone CR after the break is a separator
      {"1000\r\n2000\n3000"},       // and so is a lone LF
      {"1000\r\n2000"},             // the end of the text ends the last token
      {"1000\r\n\r\n2000 "},
      {"x\r\n1000\r2000"},          // no pair after: the CR stays in the token
  };
  for (const Row& row : rows) {
    const std::string text = row.text;
    const std::size_t p = text.find("\r\n") + 2;
    EXPECT_EQ(HexBytes(CodesToText(Table(), text.substr(0, p)) + CodesToTextAfterBreak(Table(), text.substr(p))),
              HexBytes(CodesToText(Table(), text)))
        << row.text;
  }
}

// Counted a word at a time: pairs across word edges and at both ends too.
TEST(CountLineBreaks, CountsEveryCrLfPair) {
  std::mt19937 rng(3);
  const char alphabet[] = {'\r', '\n', 'a', '\x8D', '\x8A'};
  for (int i = 0; i < 3000; ++i) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, 40)(rng), 'x');
    for (char& c : text) c = alphabet[std::uniform_int_distribution<int>(0, 4)(rng)];
    std::size_t pairs = 0;
    for (std::size_t k = 1; k < text.size(); ++k) pairs += text[k - 1] == '\r' && text[k] == '\n';
    const std::string exact(text);  // exactly sized, for the sanitizers
    ASSERT_EQ(CountLineBreaks(exact), pairs) << HexBytes(text);
  }
}

TEST(DiffLines, PatchesWholeLinesFromFirstToLastDifference) {
  Edits edits(7);
  for (int i = 0; i < 2000; ++i) {
    std::string oldText = edits.Text(edits.Range(0, 40));
    std::string newText = oldText;
    const auto begin = static_cast<std::size_t>(edits.Range(0, static_cast<int>(newText.size())));
    newText.replace(begin, static_cast<std::size_t>(edits.Range(0, 4)), edits.Text(edits.Range(0, 4)));
    if (edits.Range(0, 3) == 0) newText = edits.Text(edits.Range(0, 40));
    const LiveTranslation::Patch patch = DiffLines(oldText, newText);
    ASSERT_TRUE(IsLineStart(oldText, patch.begin));
    ASSERT_EQ(patch.beginLine, CountLineBreaks(std::string_view(oldText).substr(0, patch.begin)));
    if (patch.endLine != LiveTranslation::kToEnd) {
      ASSERT_TRUE(IsLineStart(oldText, patch.end));
      ASSERT_TRUE(IsLineStart(patch.bytes, patch.bytes.size()));
      ASSERT_EQ(patch.endLine, CountLineBreaks(std::string_view(oldText).substr(0, patch.end)));
    }
    std::string patched = oldText;
    patched.replace(patch.begin, patch.end - patch.begin, patch.bytes);
    ASSERT_EQ(HexBytes(patched), HexBytes(newText));
  }
}

}  // namespace
}  // namespace corvane
