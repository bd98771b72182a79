// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The straight UTF-8 way against the way through code page 936 that
// telecode took before it (Utf8ToCp936, the byte-level stream, Cp936ToUtf8),
// block by block as the filter runs them: the same output after every
// block (so a failing run writes the same bytes too), the same failure and
// offset, the same folds and '?'s. Seeded random texts full of odd bytes,
// the help text and its codes, both code tables and random ones, every
// small block size.
#include "telecode/direct/utf8_codes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "encoding/code_page_936_text.h"
#include "encoding/utf8_cp936.h"
#include "telecode/direct/simd_level.h"
#include "tests/translate/random_texts.h"
#include "translate/codes_to_text_stream.h"
#include "translate/text_to_codes_stream.h"

namespace corvane {
namespace {

struct Outcome {
  std::string out;  // what was written when the run ended, failed or not
  bool ok = true;
  Utf8ToCp936::Failure failure = Utf8ToCp936::Failure::kNone;
  std::uint64_t offset = 0;
  std::size_t folded = 0, replaced = 0, firstReplaced = 0;

  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& r, std::ostream* os) {
  *os << (r.ok ? "ok" : "failed") << " at " << r.offset << " kind " << static_cast<int>(r.failure) << ", folded "
      << r.folded << ", replaced " << r.replaced << " first " << r.firstReplaced << ", out \"";
  for (const unsigned char c : r.out) {
    if (c >= 0x20 && c < 0x7F) {
      *os << c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      *os << hex;
    }
  }
  *os << '"';
}

std::vector<std::string> Blocks(const std::string& text, std::size_t size) {
  std::vector<std::string> blocks;
  for (std::size_t at = 0; at < text.size(); at += size) blocks.push_back(text.substr(at, size));
  return blocks;
}

// Runs `step` over the blocks and then the end (nullptr), stopping at a
// failure, and gathers the output with what the reader reports.
template <typename Reader, typename Step>
Outcome Collect(const std::vector<std::string>& blocks, const Reader& in, const ByteBuffer& out, Step step) {
  Outcome r;
  for (const std::string& block : blocks) {
    if (!(r.ok = step(&block))) break;
  }
  if (r.ok) r.ok = step(nullptr);
  if (!r.ok) {
    r.failure = in.failure();
    r.offset = in.failureOffset();
  }
  r.out = std::string(out.View());
  r.folded = in.report().folded;
  r.replaced = in.report().replaced;
  r.firstReplaced = in.report().firstReplaced;
  return r;
}

// The reference: three stages, block after block, as the filter chains them.
Outcome ThroughCp936(const TelegraphTable& table, const std::vector<std::string>& blocks, bool encode, bool strict) {
  Utf8ToCp936::Options options;
  options.strict = strict;
  Utf8ToCp936 in(options);
  TextToCodesStream encoder(table);
  LineBreakFacts facts;
  facts.everyLfAfterCr = true;
  CodesToTextStream decoder(table, facts);
  Cp936ToUtf8 back;
  ByteBuffer out;
  const auto step = [&](const std::string* block) {
    ByteBuffer cp936, translated;
    if (!(block == nullptr ? in.Finish(cp936) : in.Feed(*block, cp936))) return false;
    if (encode) {
      encoder.Feed(cp936.View(), translated);
      if (block == nullptr) encoder.Finish(translated);
    } else {
      decoder.Feed(cp936.View(), translated);
      if (block == nullptr) decoder.Finish(translated);
    }
    EXPECT_TRUE(back.Feed(translated.View(), out));
    if (block == nullptr) {
      EXPECT_TRUE(back.Finish(out));
    }
    return true;
  };
  return Collect(blocks, in, out, step);
}

// As telecode sends the pieces on: an encoder's fast loop reads first.
struct Sink final : Utf8Reader::Sink {
  Utf8TextToCodes* encoder = nullptr;
  Utf8CodesToText* decoder = nullptr;
  ByteBuffer* out = nullptr;
  void Piece(std::string_view utf8) override {
    if (encoder != nullptr) {
      encoder->Feed(utf8, *out);
    } else {
      decoder->Feed(utf8, *out);
    }
  }
  bool HasFast() const override { return encoder != nullptr; }
  const unsigned char* Fast(const unsigned char* p, const unsigned char* end) override {
    return encoder->Fast(p, end, *out);
  }
};

// With `split`, each block is cut after an LF near its middle and the
// halves go through readers and translations of their own, the second
// half's then continued, as telecode does with each part after the first
// on several processors.
Outcome Straight(const Utf8CodeTables& tables, const std::vector<std::string>& blocks, bool encode, bool strict,
                 bool split = false) {
  Utf8Reader::Options options;
  options.strict = strict;
  Utf8Reader in(options);
  Utf8TextToCodes encoder(tables);
  Utf8CodesToText decoder(tables);
  ByteBuffer out;
  Sink sink;
  sink.encoder = encode ? &encoder : nullptr;
  sink.decoder = encode ? nullptr : &decoder;
  // Output of a failing block is dropped, as the filter drops it.
  const auto step = [&](const std::string* block) {
    ByteBuffer piece;
    sink.out = &piece;
    const std::size_t cut = split && block != nullptr ? Utf8SplitPoint(*block) : std::string::npos;
    if (cut != std::string::npos) {
      Utf8Reader laterIn = in.After(in.offset() + cut);
      Utf8TextToCodes laterEncoder(tables);
      Utf8CodesToText laterDecoder = Utf8CodesToText::AfterBreak(tables);
      ByteBuffer laterPiece;
      Sink laterSink;
      laterSink.encoder = encode ? &laterEncoder : nullptr;
      laterSink.decoder = encode ? nullptr : &laterDecoder;
      laterSink.out = &laterPiece;
      const std::string_view whole(*block);
      if (!in.Feed(whole.substr(0, cut), sink)) return false;
      const bool laterOk = laterIn.Feed(whole.substr(cut), laterSink);
      in.Continue(laterIn);
      encoder.Continue(laterEncoder);
      decoder.Continue(laterDecoder);
      if (!laterOk) return false;
      piece.Append(laterPiece.View());
      out.Append(piece.View());
      return true;
    }
    if (!(block == nullptr ? in.Finish() : in.Feed(*block, sink))) return false;
    if (block == nullptr) {
      if (encode) {
        encoder.Finish(piece);
      } else {
        decoder.Finish(piece);
      }
    }
    out.Append(piece.View());
    return true;
  };
  return Collect(blocks, in, out, step);
}

// Every block size up to `upTo`, a few larger, and the whole text.
void ExpectSameWays(const TelegraphTable& table, const Utf8CodeTables& tables, const std::string& text,
                    std::size_t upTo) {
  std::vector<std::size_t> sizes;
  for (std::size_t s = 1; s <= upTo; ++s) sizes.push_back(s);
  for (const std::size_t s : {61u, 256u, 4099u}) sizes.push_back(s);
  sizes.push_back(text.size() + 1);
  for (const bool encode : {true, false}) {
    if (!(encode ? tables.encodes() : tables.decodes())) continue;
    for (const bool strict : {false, true}) {
      for (const std::size_t size : sizes) {
        const std::vector<std::string> blocks = Blocks(text, size);
        const Outcome reference = ThroughCp936(table, blocks, encode, strict);
        for (const bool split : {false, true}) {
          // The AVX2 kernels, where the processor has them, and the baseline ones.
          for (const bool avx2 : {true, false}) {
            AllowAvx2ForTesting(avx2);
            const Outcome straight = Straight(tables, blocks, encode, strict, split);
            AllowAvx2ForTesting(true);
            ASSERT_EQ(straight, reference)
                << (encode ? "encode" : "decode") << (strict ? " strict" : "") << ", blocks of " << size
                << (split ? ", halves at once" : "") << (avx2 && UseAvx2() ? ", AVX2" : "") << ": "
                << ::testing::PrintToString(text);
          }
        }
      }
    }
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Characters that UTF-8 text brings and code page 936 text cannot: one-byte
// €, folds (some to digits and spaces), characters with neither, the byte
// order mark, sequences that are not UTF-8, and line breaks of every kind.
const std::vector<std::string>& Oddities() {
  static const std::vector<std::string> odd = {
      "\xE2\x82\xAC",      // € is one byte in code page 936
      "\xC2\xB2",          // ² folds to a digit
      "\xEF\xAC\x81",      // ﬁ folds to two letters
      "\xE2\x85\xAB",      // Ⅻ
      "\xE3\x8F\x98",      // ㏘ folds to letters and a dot
      "\xC2\xA0",          // no-break space folds to a space
      "\xF0\x9D\x9F\x8E",  // mathematical bold zero folds to 0
      "\xF0\x9F\x98\x80",  // an emoji: '?'
      "\xC4\x80",          // Ā: '?'
      "\xEF\xBB\xBF",      // byte order mark
      "\xEF\xBC\x90",      // full-width zero, held
      "\xE3\x80\x80",      // ideographic space, held
      "\xC2\xB7",          // middle dot, held
      "\xE4\xB8\xAD",      // 中
      "\xE5\x9C\x8B",      // 國
      "\xE9\xBE\x98",      // 龘
      "\xFF",              // never UTF-8
      "\xE4\xB8",          // cut short
      "\xED\xA0\x80",      // a surrogate
      "\xC0\xAF",          // overlong
      "\r", "\n", "\r\n", "\n\r", " ", "  ",
  };
  return odd;
}

// A random text in UTF-8: the generator's code page 936 texts (whose stray
// bytes come out as byte escapes, which code page 936 gives '?'), with
// oddities put in; bytes that are not UTF-8 only now and then, since the
// first one ends the run.
std::string RandomUtf8(testing::Generator& g, bool codes, std::mt19937& rng) {
  const std::string cp936 = codes ? g.CodeText() : g.HanziText();
  const QString decoded = DecodeCp936(cp936);
  const QByteArray utf8 = decoded.toUtf8();
  std::string text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  const auto& odd = Oddities();
  const bool mayBeInvalid = std::uniform_int_distribution<int>(0, 5)(rng) == 0;
  for (int k = std::uniform_int_distribution<int>(0, 6)(rng); k > 0; --k) {
    // Put an oddity in at a character start.
    std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(rng);
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    std::string o = odd[std::uniform_int_distribution<std::size_t>(0, odd.size() - 1)(rng)];
    const bool bad = o == "\xFF" || o == "\xE4\xB8" || o == "\xED\xA0\x80" || o == "\xC0\xAF";
    if (bad && !mayBeInvalid) continue;
    text.insert(at, o);
  }
  if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) text.insert(0, "\xEF\xBB\xBF");
  return text;
}

class Utf8CodesTest : public ::testing::Test {
 protected:
  static const TelegraphTable& Table(const char* name) {
    static std::map<std::string, TelegraphTable>* tables = new std::map<std::string, TelegraphTable>;
    auto it = tables->find(name);
    if (it == tables->end()) {
      it = tables->emplace(name, TelegraphTable(ReadFile(std::string(CORVANE_DATA_DIR) + "/" + name))).first;
    }
    return it->second;
  }
};

// The shipped tables must take the straight way, or telecode is as slow as
// before without a word.
// Tables built for one way take it, and only it.
TEST_F(Utf8CodesTest, ShippedTablesTakeTheStraightWay) {
  using Ways = Utf8CodeTables::Ways;
  const struct {
    Ways ways;
    bool encodes, decodes;
  } cases[] = {{Ways::kBoth, true, true}, {Ways::kEncode, true, false}, {Ways::kDecode, false, true}};
  for (const char* name : {"telex.dat", "telex-tw.dat"}) {
    for (const auto& c : cases) {
      const Utf8CodeTables tables(Table(name), c.ways);
      EXPECT_EQ(tables.encodes(), c.encodes) << name << " ways " << static_cast<int>(c.ways);
      EXPECT_EQ(tables.decodes(), c.decodes) << name << " ways " << static_cast<int>(c.ways);
    }
  }
}

// Small texts where a rule of one of the three stages shows: each is checked
// cut at every place.
TEST_F(Utf8CodesTest, EdgeCasesMatchTheWayThroughCodePage936) {
  const TelegraphTable& table = Table("telex.dat");
  const Utf8CodeTables tables(table);
  const std::vector<std::string> cases = {
      "",
      "\xE4\xB8\xAD",
      "\xE4\xB8\xAD\xE5\x9B\xBD \xE5\x9B\xBD",
      "a\r\nb\nc\rd\r",
      "\xE2\x82\xAC\xE4\xB8\xAD\xE5\x9B\xBD",   // € pairs with the next byte
      "\xE2\x82\xAC\n\xE4\xB8\xAD",             // ...with the CR of a CR LF
      "\xE2\x82\xAC\r\n",
      "\xE2\x82\xAC\r",
      "\xE2\x82\xAC",                            // a byte waiting at the end
      "\r\xE2\x82\xAC\n",
      "\xEF\xBB\xBF\xE4\xB8\xAD",
      "\xE4\xB8\xAD\xEF\xBB\xBF",               // a mark not at the start
      "00\xC2\xB2" "2 0022",                     // a fold makes a code
      "x\xC2\xA0" "0022",                        // and a separator
      "0022", "0022\r", "0022\n", "0022\r\n", "0022 ", "a 0022", "a 0022\r", "a 0022\rb",
      "a\r0022 0022\r\n0022\n\n0022\r\r\n",
      "-0022 #0022 a0022 \xE4\xB8\xAD" "0022 \xE2\x82\xAC" "0022 ",
      "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD",  // a long token of hanzi, held by the stream
      "ab\rcd\r0022",
      "9999 0000 00001 1234567 0022\r\r",
      "\xF0\x9F\x98\x80 \xC4\x80",
      "\xE4\xB8\xAD\xFF\xE4\xB8\xAD",
      "\xE4\xB8\xAD\xE4\xB8",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    ExpectSameWays(table, tables, text, text.size() + 1);
  }
}

TEST_F(Utf8CodesTest, HelpTextAndItsCodesMatch) {
  const std::string help = ReadFile(std::string(CORVANE_DATA_DIR) + "/HELP.utf8.txt");
  ASSERT_FALSE(help.empty());
  for (const char* name : {"telex.dat", "telex-tw.dat"}) {
    SCOPED_TRACE(name);
    const TelegraphTable& table = Table(name);
    const Utf8CodeTables tables(table);
    ExpectSameWays(table, tables, help, 24);
    // Its codes, with CR LF line breaks and without.
    const Outcome codes = ThroughCp936(table, {help}, true, false);
    ASSERT_TRUE(codes.ok);
    ExpectSameWays(table, tables, codes.out, 24);
    std::string crlf;
    for (const char c : codes.out) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ExpectSameWays(table, tables, crlf, 12);
  }
}

// Every character of three bytes in UTF-8 and every code, each once: the
// straight way looks both up by keys packed from their bytes, and two that
// shared a key would differ only here. Through tables built for one way at
// a time, as telecode builds them.
TEST_F(Utf8CodesTest, EveryThreeByteCharacterAndEveryCodeMatch) {
  std::string characters, codes;
  for (char32_t c = 0x800; c < 0x10000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    characters += static_cast<char>(0xE0 | c >> 12);
    characters += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    characters += static_cast<char>(0x80 | (c & 0x3F));
  }
  for (int value = 0; value < 10000; ++value) {
    char code[8];
    std::snprintf(code, sizeof code, "%04d%c", value, value % 7 == 0 ? '\n' : ' ');
    codes += code;
  }
  for (const char* name : {"telex.dat", "telex-tw.dat"}) {
    SCOPED_TRACE(name);
    const TelegraphTable& table = Table(name);
    for (const Utf8CodeTables::Ways ways : {Utf8CodeTables::Ways::kEncode, Utf8CodeTables::Ways::kDecode}) {
      const Utf8CodeTables tables(table, ways);
      ExpectSameWays(table, tables, characters, 0);
      ExpectSameWays(table, tables, codes, 0);
    }
  }
}

// Code text long enough for the AVX2 kernel's 64-byte steps, which start
// at every offset of these runs: codes cut at a step's end or its middle,
// codes with no text (0066) or a longer one (9701) among others, four
// digits at the end of a longer token, CR LF and lone CRs, empty tokens and
// words longer than a step. The blocks cut them at every place near where a
// kernel stops.
TEST_F(Utf8CodesTest, CodeRunsAcrossWindowsMatch) {
  const TelegraphTable& table = Table("telex.dat");
  const Utf8CodeTables tables(table);
  const std::vector<std::string> runs = {
      "0022 0023 0025 0026 0027 0028 0029 0030 0031 ",
      "0022\n0023 0025\n0026\n0027 0028 0029\n0030 ",
      "0022 0023 0066 0025 0026 0027 0028\n",
      "0022 0023 9701 0025\n0026 0027 0028 ",
      "a0022 %s0023 -0025 #0026 50027 (0028 \xE4\xB8\xAD" "0029\n",
      "0022 0023\r\n0025 0026\r0027 0028 \r\n",
      "msgid \"found %u\" 0022 0023  %s 0025 x 0026\n",
      "4.1.1\n0022 12345 0023 v2 0025 0026 0000 ",
      "https://translate.example.org/projects/a/much/longer/path/than/a/step 0022 0023 0025 ",
      "0022  0023   0025\n\n0026 \n \n",
  };
  std::string all;
  for (const std::string& run : runs) all += run;
  for (std::size_t shift = 0; shift < 6; ++shift) {
    const std::string text = std::string(shift, ' ') + all + all;
    SCOPED_TRACE(shift);
    ExpectSameWays(table, tables, text, 100);
  }
}

// Hanzi among ASCII as real text has them, long enough for the wide
// kernels.
const std::string& HanziAmongAscii() {
  static const std::string text =
      "msgstr \"\xE6\x97\xA0\xE6\xB3\x95\xE5\x8F\x96\xE5\xBE\x97 %s "
      "\xE7\x9A\x84\xE6\x9C\x89\xE6\x95\x88\xE4\xB8\x8A\xE4\xB8\x8B\xE6\x96\x87\xE3\x80\x82\"\n"
      "\xE9\x89\xB4\xE5\xAE\x9A\xEF\xBC\x9A\xE4\xBB\xA4\xE7\x89\x8C a\xE9\x94\x81 "
      "\xE5\xBF\x99\xE7\xA2\x8C\xEF\xBC\x8C\xE7\xAD\x89\xE5\xBE\x85 60 \xE7\xA7\x92\xE3\x80\x82\n"
      "\xE4\xB8\xAD\xE5\x9B\xBD\xE4\xBA\xBA\xE6\xB0\x91\xE5\x85\xB1\xE5\x92\x8C\xE5\x9B\xBD\xE4\xB8\x87\xE5\xB2\x81";
  return text;
}

// The text shifted to every alignment, and with a character the wide way
// leaves to the loop put at every place in the first blocks: a CR, a
// character whose output is no code, one that takes the general way, one of
// two bytes, one of four and one cut short.
TEST_F(Utf8CodesTest, HanziAmongAsciiMatchWhereverAWideBlockStops) {
  const TelegraphTable& table = Table("telex.dat");
  const Utf8CodeTables tables(table);
  const std::string& text = HanziAmongAscii();
  const std::vector<std::string> stops = {
      "\r",
      "\xE3\x80\x8C",  // 「 becomes '<', not a code
      "\xE2\x82\xAC",  // € is one byte in code page 936
      "\xC2\xB7",       // middle dot
      "\xF0\x9F\x98\x80",
      "\xE4\xB8",  // a hanzi cut short: the reader fails there
  };
  for (std::size_t shift = 0; shift < 40; ++shift) {
    const std::string shifted = std::string(shift, 'x') + text;
    SCOPED_TRACE(shift);
    ExpectSameWays(table, tables, shifted, 0);
  }
  for (const std::string& stop : stops) {
    for (std::size_t at = 0; at < 72; ++at) {
      if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
      SCOPED_TRACE(at);
      ExpectSameWays(table, tables, text.substr(0, at) + stop + text.substr(at), 0);
    }
  }
}

// Characters of three bytes whose output is one ASCII byte, which share
// the codes' table and their way of writing: alone, in runs that cross the
// wide kernel's steps and blocks, and before a character that takes another
// way, at every place in the first blocks; and box-drawing tables around
// hanzi at every alignment.
TEST_F(Utf8CodesTest, OneByteCharactersMatchWhereverTheyStand) {
  const TelegraphTable& table = Table("telex.dat");
  const Utf8CodeTables tables(table, Utf8CodeTables::Ways::kEncode);
  const std::string& text = HanziAmongAscii();
  const std::string line = "\xE2\x94\x80";     // ─ becomes '?'
  const std::string bracket = "\xE3\x80\x8C";  // 「 becomes '<'
  std::string run;
  for (int i = 0; i < 7; ++i) run += line;
  const std::vector<std::string> insertions = {
      line, bracket, line + line, run, bracket + "\xE4\xB8\xAD" + line + "a" + line,
      line + "\xE2\x82\xAC",  // and a character the kernel leaves, in the same step
      line + "ab\xE4\xB8\xAD" "cd\xE4\xB8\xAD\xE4\xB8\xAD\r",  // or in a later one
  };
  for (const std::string& insertion : insertions) {
    for (std::size_t at = 0; at < 72; ++at) {
      if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
      SCOPED_TRACE(at);
      ExpectSameWays(table, tables, text.substr(0, at) + insertion + text.substr(at), 0);
    }
  }
  std::string box;
  for (int row = 0; row < 4; ++row) {
    box += "\xE2\x94\x8C" + run + "\xE2\x94\xAC" + line + line + "\xE2\x94\x90\n";           // ┌───────┬──┐
    box += "\xE2\x94\x82 \xE5\x90\x8D\xE7\xA8\xB1 \xE2\x94\x82\xE5\x80\xBC\xE2\x94\x82\n";  // │ 名稱 │值│
    box += "\xE2\x94\x9C" + run + "\xE2\x94\xBC" + line + line + "\xE2\x94\xA4 " + run + "\n";  // ├───────┼──┤
  }
  for (std::size_t shift = 0; shift < 32; ++shift) {
    SCOPED_TRACE(shift);
    ExpectSameWays(table, tables, std::string(shift, 'x') + box + text + box, 0);
  }
}

TEST_F(Utf8CodesTest, RandomTextsMatch) {
  std::mt19937 rng(27);
  const TelegraphTable& shipped = Table("telex.dat");
  const Utf8CodeTables shippedTables(shipped);
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(seed);
    testing::Generator g(seed);
    for (const bool codes : {false, true}) {
      const std::string text = RandomUtf8(g, codes, rng);
      ExpectSameWays(shipped, shippedTables, text, 9);
      // A random table too, where it takes the straight way.
      const TelegraphTable table(g.Table());
      const Utf8CodeTables tables(table);
      ExpectSameWays(table, tables, text, 5);
    }
  }
}

}  // namespace
}  // namespace corvane
