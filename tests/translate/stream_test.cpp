// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The block-wise translations against their whole-text twins: seeded random
// tables and texts, cut into blocks of every awkward size (one byte, sizes
// that split two-byte characters, codes and CR LF pairs, random sizes), must
// give the same bytes. The seeds are fixed, so a failure repeats.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/reference/hex_bytes.h"
#include "tests/translate/gbk.h"
#include "tests/translate/random_texts.h"
#include "translate/codes_to_text.h"
#include "translate/codes_to_text_stream.h"
#include "translate/find_multibyte.h"
#include "translate/text_to_codes.h"
#include "translate/text_to_codes_stream.h"

namespace corvane {
namespace {

using corvane::testing::Generator;
using corvane::testing::Gbk;

// Cuts text into blocks: `sizes` in turn, repeated; each block is copied
// into a buffer of its own exact size so the sanitizers see any over-read.
template <typename Stream>
std::string RunInBlocks(Stream& stream, std::string_view text, const std::vector<std::size_t>& sizes) {
  ByteBuffer out;
  std::size_t at = 0, k = 0;
  while (at < text.size()) {
    const std::size_t n = std::min(sizes[k++ % sizes.size()], text.size() - at);
    const std::vector<char> block(text.begin() + at, text.begin() + at + n);
    stream.Feed(std::string_view(block.data(), block.size()), out);
    at += n;
  }
  stream.Finish(out);
  return std::string(out.View());
}

// Decodes in blocks without facts, learning the last line breaks once
// `learnAt` bytes have gone in, as telecode does when a pipe holds too long.
std::string DecodeLearningAt(const TelegraphTable& table, std::string_view text, std::size_t block,
                             std::size_t learnAt, const LineBreakFacts& facts) {
  CodesToTextStream decoder(table);
  ByteBuffer out;
  bool learnt = false;
  for (std::size_t at = 0; at < text.size(); at += block) {
    if (!learnt && at >= learnAt) {
      decoder.LearnLastBreaks(facts.lastCrLf, facts.lastLf);
      learnt = true;
    }
    const std::string piece(text.substr(at, block));
    decoder.Feed(piece, out);
  }
  if (!learnt) decoder.LearnLastBreaks(facts.lastCrLf, facts.lastLf);
  decoder.Finish(out);
  return std::string(out.View());
}

// The facts telecode can give, found by the same character walk the
// separator searches use.
LineBreakFacts FactsOf(std::string_view text, bool lastBreaks, bool lfAfterCr) {
  LineBreakFacts facts;
  bool everyLfAfterCr = true;
  for (std::size_t c = 0; c < text.size(); c += IsLeadByte(static_cast<unsigned char>(text[c])) ? 2 : 1) {
    if (text[c] == '\r' && c + 1 < text.size() && text[c + 1] == '\n') facts.lastCrLf = c;
    if (text[c] == '\n') {
      facts.lastLf = c;
      if (c == 0 || text[c - 1] != '\r' || facts.lastCrLf != c - 1) everyLfAfterCr = false;
    }
  }
  facts.lastBreaksKnown = lastBreaks;
  if (!lastBreaks) facts.lastCrLf = facts.lastLf = LineBreakFacts::kNone;
  facts.everyLfAfterCr = lfAfterCr && everyLfAfterCr;
  return facts;
}

// Texts with every LF made CR LF, as telecode's UTF-8 input becomes.
std::string Mended(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) out += '\r';
    out += s[i];
  }
  return out;
}

const std::vector<std::vector<std::size_t>> kBlockSizes = {
    {1}, {2}, {3}, {4}, {5}, {6}, {7}, {9}, {64}, {1, 4}, {2, 1, 3}, {4096}, {5, 1, 1, 2}};

TEST(StreamTest, BlocksGiveTheWholeTextTranslationOnRandomTablesAndTexts) {
  int failures = 0;
  std::mt19937 rng(12);
  for (std::uint32_t seed = 1; seed <= 300 && failures < 5; ++seed) {
    Generator g(seed);
    const TelegraphTable table(g.Table());
    for (int round = 0; round < 6 && failures < 5; ++round) {
      // Several texts end to end, so that undecided stretches cross blocks.
      std::string text;
      for (int k = std::uniform_int_distribution<int>(1, 4)(rng); k > 0; --k) {
        text += round % 2 == 0 ? g.HanziText() : g.CodeText();
      }
      if (round == 5) text = Mended(text);
      std::vector<std::vector<std::size_t>> sizes = kBlockSizes;
      std::vector<std::size_t> random;
      for (int k = 0; k < 16; ++k) random.push_back(std::uniform_int_distribution<std::size_t>(1, 40)(rng));
      sizes.push_back(random);

      const std::string codes = TextToCodes(table, text);
      const std::string hanzi = CodesToText(table, text);
      for (const auto& s : sizes) {
        TextToCodesStream encoder(table);
        const std::string encoded = RunInBlocks(encoder, text, s);
        for (const bool lastBreaks : {false, true}) {
          for (const bool lfAfterCr : {false, true}) {
            CodesToTextStream decoder(table, FactsOf(text, lastBreaks, lfAfterCr));
            const std::string decoded = RunInBlocks(decoder, text, s);
            if (decoded != hanzi) {
              ++failures;
              ADD_FAILURE() << "decode, seed " << seed << " round " << round << " first block " << s[0]
                            << " last breaks known " << lastBreaks << " every LF after CR " << lfAfterCr
                            << "\n  text [" << reference::HexBytes(text) << "]\n  whole [" << reference::HexBytes(hanzi)
                            << "]\n  blocks [" << reference::HexBytes(decoded) << "]";
              break;
            }
          }
        }
        const std::string learning = DecodeLearningAt(table, text, s[0], text.size() / 3, FactsOf(text, true, false));
        if (learning != hanzi) {
          ++failures;
          ADD_FAILURE() << "decode learning the last breaks part way, seed " << seed << " round " << round
                        << " block " << s[0] << "\n  text [" << reference::HexBytes(text) << "]";
        }
        if (encoded != codes) {
          ++failures;
          ADD_FAILURE() << "encode, seed " << seed << " round " << round << " first block " << s[0] << "\n  text ["
                        << reference::HexBytes(text) << "]\n  whole [" << reference::HexBytes(codes) << "]\n  blocks ["
                        << reference::HexBytes(encoded) << "]";
        }
        if (failures >= 5) break;
      }
    }
  }
}

// The undecided cases, each cut at every point: the first token's lone LF
// (decided by a CR LF pair anywhere later), a later lone CR (decided by a
// pair or an LF later), a CR LF pair split, a code at the very end.
TEST(StreamTest, EveryCutOfTheUndecidedCasesGivesTheWholeTextTranslation) {
  const TelegraphTable table(Gbk("甲1000\r\n乙2000\r\n丙3000\r\n丁4000\r\nabc9801\r\n子丑9802\r\n"));
  const std::string cases[] = {
      "1000\n2000 3000",           "1000\n2000 3000\r\n4000",     "1000\n2000\n3000",
      "1000 2000\r3000\n4000",     "1000 2000\r3000\n4000\r\n",   "1000 2000\r3000 4000",
      "1000\r2000 3000",           "1000 2000\r\n",               "1000 2000\r",
      "1000",                      "1000\r2000",                  "x1000 #2000 12000 9801 9802",
      "  1000  ",                  "1000 \n",                     "1000\n2000\r\n3000 ",
      "1000 2000\r3000\r4000\n",   "\n\n1000 ",                   "1000 2000\r\r\n3000",
  };
  for (const std::string& text : cases) {
    const std::string whole = CodesToText(table, text);
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      for (const bool lastBreaks : {false, true}) {
        CodesToTextStream decoder(table, FactsOf(text, lastBreaks, false));
        EXPECT_EQ(RunInBlocks(decoder, text, {cut == 0 ? text.size() + 1 : cut, text.size()}), whole)
            << "text [" << reference::HexBytes(text) << "] cut at " << cut;
      }
      EXPECT_EQ(DecodeLearningAt(table, text, 1, cut, FactsOf(text, true, false)), whole)
          << "text [" << reference::HexBytes(text) << "] learnt at " << cut;
    }
  }
}

// With what telecode knows of its input, nothing is held beyond a block and
// a few bytes, however long the tokens and wherever the lone CRs stand.
TEST(StreamTest, HoldsOnlyAFewBytesWhenTheFactsDecide) {
  const TelegraphTable table(Gbk("甲1000\r\n乙2000\r\n"));
  std::string text;
  std::mt19937 rng(7);
  const char* const pieces[] = {"1000 ", "2000\r\n", "1000\r", "x", "2000", "\r\n\r\n", "\r", " "};
  while (text.size() < (1u << 20)) {
    const char* piece = pieces[std::uniform_int_distribution<int>(0, 7)(rng)];
    const int repeat = std::uniform_int_distribution<int>(0, 20)(rng) == 0 ? 20000 : 1;  // a long token now and then
    for (int k = 0; k < repeat; ++k) text += piece[0] == 'x' ? "x" : piece;
  }
  const std::string lfOnly = [&] {
    std::string s;
    for (char c : text) s += c == '\r' ? '\n' : c;
    return s;
  }();
  struct Run {
    const char* name;
    const std::string& text;
    bool lastBreaks;
    bool lfAfterCr;
  } runs[] = {{"CR LF text, every LF after a CR", text, false, true},
              {"CR LF text, last breaks known", text, true, false},
              {"LF-only text, last breaks known", lfOnly, true, false}};
  for (const Run& run : runs) {
    CodesToTextStream decoder(table, FactsOf(run.text, run.lastBreaks, run.lfAfterCr));
    ByteBuffer out;
    std::string all;
    std::size_t most = 0;
    constexpr std::size_t kBlock = 4096;
    for (std::size_t at = 0; at < run.text.size(); at += kBlock) {
      decoder.Feed(std::string_view(run.text).substr(at, kBlock), out);
      most = std::max(most, decoder.Held());
      all += out.View();
      out.clear();
    }
    decoder.Finish(out);
    all += out.View();
    EXPECT_LE(most, 8u) << run.name;
    EXPECT_EQ(all, CodesToText(table, run.text)) << run.name;
  }
}

}  // namespace
}  // namespace corvane
