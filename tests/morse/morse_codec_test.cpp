// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "morse/decode_morse.h"
#include "morse/encode_morse.h"
#include "morse/morse_table.h"

namespace corvane {
namespace {

using namespace std::string_literals;

// Checks the two text converters with literal pairs, then every byte value, random texts and long
// inputs, and checks the pattern table's row lookups against each other. Converts runs once for
// each entry of kCodecCases, and Way picks the direction, since not every text survives a round
// trip: capitals return in lower case, zero bytes vanish and a '-' in the text is read back as
// part of a pattern. The tests share no changing state, so they can run in any order.
enum class Way { kEncode, kDecode, kBoth };

// The texts are std::string and not const char* because some cases hold zero bytes: "a\0b"s keeps
// three bytes, where a C string would end after the 'a'.
struct CodecCase {
  const char* name;
  Way way;
  std::string plain;
  std::string morse;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CodecCase. Without it a failing case would be printed as a dump of the object's bytes.
void PrintTo(const CodecCase& c, std::ostream* os) { *os << c.name; }

// kEncode: EncodeMorse(plain) == morse; kDecode: DecodeMorse(morse) == plain;
// kBoth: both, so the text survives the round trip unchanged.
const CodecCase kCodecCases[] = {
    {"Empty", Way::kBoth, "", ""},
    {"HelloWorld", Way::kEncode, "Hello, World",
     ".... . .-.. .-.. --- --..--  .-- --- .-. .-.. -.. "},
    {"HelloWorldBack", Way::kDecode, "hello, world",
     ".... . .-.. .-.. --- --..--  .-- --- .-. .-.. -.. "},
    {"CapitalSos", Way::kEncode, "SOS", "... --- ... "},
    {"Sos", Way::kBoth, "sos", "... --- ... "},
    {"SosWithoutFinalSpace", Way::kDecode, "sos", "... --- ..."},
    {"SpaceDoublesTheGap", Way::kBoth, "a b", ".-  -... "},
    {"DigitOne", Way::kBoth, "1", ".---- "},
    {"DigitZero", Way::kBoth, "0", "----- "},
    {"DigitOneNoSpace", Way::kDecode, "1", ".----"},
    {"DigitZeroNoSpace", Way::kDecode, "0", "-----"},
    {"Pi", Way::kBoth, "3.14", "...-- .-.-.- .---- ....- "},
    {"CapitalsComeBackLower", Way::kEncode, "A1,", ".- .---- --..-- "},
    {"CapitalsComeBackLowerDecoded", Way::kDecode, "a1,", ".- .---- --..-- "},
    {"WholeRepertoire", Way::kBoth, "abcdefghijklmnopqrstuvwxyz1234567890.,",
     ".- -... -.-. -.. . ..-. --. .... .. .--- -.- .-.. -- -. --- .--. --.- .-. ... - "
     "..- ...- .-- -..- -.-- --.. .---- ..--- ...-- ....- ..... -.... --... ---.. "
     "----. ----- .-.-.- --..-- "},
    {"QuestionMarkCopiedWithoutSpace", Way::kBoth, "?", "?"},
    {"QuestionMarkJoinsNextPattern", Way::kBoth, "a?b", ".- ?-... "},
    {"DashAloneEncodesAsItself", Way::kEncode, "-", "-"},
    {"DashAloneDecodesAsT", Way::kDecode, "t", "-"},
    {"DashJoinsNextPattern", Way::kEncode, "x-ray", "-..- -.-. .- -.-- "},
    {"DashJoinedDecodesAsC", Way::kDecode, "xcay", "-..- -.-. .- -.-- "},
    {"ControlBytesCopied", Way::kEncode, "a\tb\r\n", ".- \t-... \r\n"},
    {"ZeroByteDroppedWhenEncoding", Way::kEncode, "a\0b"s, ".- -... "},
    {"ZeroByteDroppedWhenDecoding", Way::kDecode, "ab", ".- \0-... "s},
    {"ZeroByteEndsToken", Way::kDecode, "ab", ".-\0-..."s},
    {"HighBytesCopied", Way::kBoth, "\xD6\xD0\x80\xFF", "\xD6\xD0\x80\xFF"},
    {"TrailByteInLetterRangeIsALetter", Way::kEncode, "\x81\x61", "\x81.- "},
    {"UnknownTokenCopiedWhole", Way::kDecode, ".-.-", ".-.-"},
    {"UnknownTokenLosesItsSeparator", Way::kDecode, ".-.-a", ".-.- .-"},
    {"TokenRunsToWhitespace", Way::kDecode, ".-x", ".-x"},
    {"LetterBeforeTokenCopied", Way::kDecode, "xa", "x.-"},
    {"TabEndsToken", Way::kDecode, "ab", ".-\t-..."},
    {"EveryWhitespaceEndsToken", Way::kDecode, "abcdef", ".-\n-...\v-.-.\f-..\r. ..-."},
    {"LeadingSpacesCopied", Way::kDecode, "  a", "  .-"},
    {"SpacesAfterSeparatorCopied", Way::kDecode, "a  t", ".-   -"},
    {"NineByteTokenUnchanged", Way::kDecode, "...---...", "...---..."},
    {"TwelveByteTokenCopiedWhole", Way::kDecode, ".-.-.-.-.-.-", ".-.-.-.-.-.- "},
};

class MorseCodecTest : public testing::TestWithParam<CodecCase> {};

TEST_P(MorseCodecTest, Converts) {
  const CodecCase& c = GetParam();
  // Each block excludes only the opposite direction, so a kBoth case runs through both.
  if (c.way != Way::kDecode) {
    // An exactly sized copy lets the sanitizers see any over-read.
    const std::string input = c.plain;
    EXPECT_EQ(EncodeMorse(input), c.morse);
    EXPECT_EQ(input, c.plain) << "the caller's text must not change";
  }
  if (c.way != Way::kEncode) {
    const std::string input = c.morse;
    EXPECT_EQ(DecodeMorse(input), c.plain);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, MorseCodecTest, testing::ValuesIn(kCodecCases),
                         [](const testing::TestParamInfo<CodecCase>& info) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST(MorseTableTest, RowsAndCharactersCorrespondBothWays) {
  for (int row = 0; row < kMorseRowCount; ++row) {
    const char c = MorseCharForRow(row);
    // The cast matters where char is signed: a byte from 0x80 up would otherwise turn into a
    // negative number.
    EXPECT_EQ(MorseRowForChar(static_cast<unsigned char>(c)), row) << "row " << row;
    const char* field = MorseTable[row];
    const std::size_t length = std::strlen(field);
    EXPECT_GE(length, 1u) << "row " << row;
    EXPECT_LE(length, 6u) << "row " << row;
    // What follows the pattern must be zero up to the end of the field. For ".-" that is every
    // byte from index 2 on.
    for (std::size_t i = length; i < kMorseFieldSize; ++i) {
      EXPECT_EQ(field[i], '\0') << "row " << row << " byte " << i;
    }
  }
  // A space encodes as one space with no separator added, which is why "a b" gives ".-  -... ":
  // one space closes the 'a', the other is the text's own.
  EXPECT_STREQ(MorseTable[kMorseSpaceRow], " ");
  // The reverse direction also shows that no two bytes share a row. If 'A' and 'a' both led to one
  // row, the comparison would fail for one of them, so case folding has to happen outside this
  // lookup.
  for (int byte = 0; byte < 256; ++byte) {
    const int row = MorseRowForChar(static_cast<unsigned char>(byte));
    if (row >= 0) {
      EXPECT_EQ(static_cast<unsigned char>(MorseCharForRow(row)), byte);
    }
  }
}

// Every byte outside the repertoire, each of 0x80 and above included, is
// copied through unchanged by both conversions.
TEST(MorseCodecSweepTest, BytesOutsideTheRepertoireAreCopied) {
  // Zero is left out because both conversions drop it instead of copying it.
  for (int byte = 1; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    const bool digit = byte >= '0' && byte <= '9';
    const std::string single(1, c);
    if (!letter && !digit && c != '.' && c != ',' && c != ' ') {
      EXPECT_EQ(EncodeMorse(single), single) << "byte " << byte;
    }
    // Only '.' and '-' can begin a pattern, so letters, digits and a lone space pass through the
    // decoder as they are.
    if (c != '.' && c != '-') {
      EXPECT_EQ(DecodeMorse(single), single) << "byte " << byte;
    }
  }
}

// Encoding then decoding gives the text back with letters in lower case and
// zero bytes gone, whenever the text holds no '-'.
TEST(MorseCodecRoundTripTest, RandomTextWithoutDashesComesBackFolded) {
  // The fixed seed repeats the same texts on every run with the same standard library, so a
  // reported round can be reproduced.
  std::mt19937 random(20260215);
  std::uniform_int_distribution<int> length(0, 64);
  // Weighted towards the repertoire so that patterns meet other bytes often.
  const std::string common = "abcxyzABCXYZ0123456789., ?\t\x81\xD6";
  std::uniform_int_distribution<int> pick_common(0, static_cast<int>(common.size()) - 1);
  std::uniform_int_distribution<int> any_byte(0, 255);
  for (int round = 0; round < 2000; ++round) {
    std::string plain;
    const int n = length(random);
    for (int i = 0; i < n; ++i) {
      // Even positions take any byte and odd ones a common character, so arbitrary bytes keep
      // meeting encodable ones.
      char c = (i % 2) ? common[pick_common(random)] : static_cast<char>(any_byte(random));
      // The encoder copies '-' without a separator, so it would merge with what follows: "-a"
      // becomes "-.- ", which decodes as 'k'.
      if (c == '-') c = '+';
      plain += c;
    }
    std::string folded;
    for (char c : plain) {
      if (c == '\0') continue;
      folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c;
    }
    ASSERT_EQ(DecodeMorse(EncodeMorse(plain)), folded) << "round " << round;
  }
}

TEST(MorseCodecLengthTest, LongInputsConvertWhole) {
  // The longest pieces: 146 full stops fill 1022 bytes exactly.
  EXPECT_EQ(EncodeMorse(std::string(146, '.')).size(), 1022u);

  std::string plain;
  for (int i = 0; i < 20000; ++i) plain += "Long text, 0123456789. ";
  // The 23 characters of the phrase encode to 104 bytes, so 20000 repeats give 2,080,000 bytes,
  // well over the bound checked next.
  const std::string morse = EncodeMorse(plain);
  ASSERT_GT(morse.size(), 1'000'000u);
  std::string folded = plain;
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
  }
  EXPECT_EQ(DecodeMorse(morse), folded);

  // A token far longer than any pattern matches none and is copied whole.
  const std::string long_token = std::string(5000, '.') + std::string(5000, '-');
  // The unknown token uses up the space after it just as a known one does, so the 'a' follows
  // directly.
  EXPECT_EQ(DecodeMorse(long_token + " .-"), long_token + "a");
}

}  // namespace
}  // namespace corvane
