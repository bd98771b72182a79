// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/codec/morse_table.h"

namespace corvane {
namespace {

using namespace std::string_literals;

// Checks EncodeMorse and DecodeMorse against a table of examples, then against single bytes,
// random text and very long input, and checks the table of patterns beneath them. A Way tells the
// parameterized test which direction an example holds for, since many texts do not survive the
// round trip: capitals come back in lower case, zero bytes vanish, and some letters share a
// pattern. The sweep and the random test work out their expected text from those same folding
// rules, so a change to the rules must be made there as well as in the examples.
enum class Way { kEncode, kDecode, kBoth };

// One example. In Morse each pattern ends with a space and a space in the text adds one more, so
// "a b" is ".-  -... ". Decoding takes the first space after a pattern as its end and copies the
// rest: ".-   -" gives "a  t", with two of the three spaces kept.
struct CodecCase {
  const char* name;
  Way way;
  // Both texts are std::string rather than char pointers so that examples can hold zero bytes,
  // written with the s suffix.
  std::string plain;
  std::string morse;
  MorseAlphabet alphabet = MorseAlphabet::Latin;  // the one decoding reads
};

// GoogleTest finds this by argument-dependent lookup and prints the example's name in failure
// messages instead of the raw bytes of the struct.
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
    {"QuestionMarkHasItsPattern", Way::kBoth, "a?b", ".- ..--.. -... "},
    {"DashHasItsPattern", Way::kBoth, "x-ray", "-..- -....- .-. .- -.-- "},
    {"DashAloneDecodesAsT", Way::kDecode, "t", "-"},
    {"InternationalPunctuation", Way::kBoth, ":?'-/()\"=+@",
     "---... ..--.. .----. -....- -..-. -.--. -.--.- .-..-. -...- .-.-. .--.-. "},
    {"SentenceWithPunctuation", Way::kBoth, "sos? what's up @ 5pm",
     "... --- ... ..--..  .-- .... .- - .----. ...  ..- .--.  .--.-.  ..... .--. -- "},
    {"OtherAsciiCopied", Way::kBoth, "a!b", ".- !-... "},
    {"ProceduralSignsInBrackets", Way::kEncode, "<AR> <sk><SOS><HH><SN><BT><KN>",
     ".-.-.  ...-.- ...---... ........ ...-. -...- -.--. "},
    {"SignsWithoutACharacterDecodeInBrackets", Way::kBoth, "<SK><SOS><HH><SN><AS><KA>",
     "...-.- ...---... ........ ...-. .-... -.-.- "},
    {"SignsSharingACharacterDecodeAsIt", Way::kDecode, "+=(", ".-.-. -...- -.--. "},
    {"UnknownSignIsPlainText", Way::kEncode, "<xy> <", "<-..- -.-- > <"},
    {"AccentedEIsInternational", Way::kBoth, "\u00e9t\u00e9", "..-.. - ..-.. "},
    {"CapitalAccentedEFolds", Way::kEncode, "\u00c9", "..-.. "},
    {"LatinExtensionsEncodeOnly", Way::kEncode, "\u00e0\u00e5\u00e4\u00e6\u00e7\u00e8\u00f1\u00f6\u00f8\u00fc\u00dc",
     ".--.- .--.- .-.- .-.- -.-.. .-..- --.-- ---. ---. ..-- ..-- "},
    {"LatinExtensionsReadBackAsPatterns", Way::kDecode, ".-.- ---.", ".-.-  ---."},
    {"Cyrillic", Way::kBoth, "\u043f\u0440\u0438\u0432\u0435\u0442 \u043c\u0438\u0440 73",
     ".--. .-. .. .-- . -  -- .. .-.  --... ...-- ", MorseAlphabet::Cyrillic},
    {"CyrillicCapitalsAndYo", Way::kEncode, "\u0429\u0401", "--.- . "},
    {"Greek", Way::kBoth, "\u03c9\u03bc\u03b5\u03b3\u03b1 \u03c8\u03c7", ".-- -- . --. .-  --.- ---- ",
     MorseAlphabet::Greek},
    {"GreekAccentsAndFinalSigma", Way::kEncode, "\u03ad\u03c2\u038f", ". ... .-- "},
    {"Wabun", Way::kBoth, "\u30e2\u30fc\u30eb\u30b9", "-..-. .--.- -.--. ---.- ", MorseAlphabet::Wabun},
    {"WabunVoicedKanaJoinTheirMark", Way::kBoth, "\u30ac\u30d1", ".-.. .. -... ..--. ", MorseAlphabet::Wabun},
    {"HiraganaAndSmallKanaAsKatakana", Way::kEncode, "\u304c\u3063\u3053\u3046",
     ".-.. .. .--. ---- ..- "},
    {"HiraganaReadBackAsKatakana", Way::kDecode, "\u30ac\u30c4\u30b3\u30a6", ".-.. .. .--. ---- ..- ",
     MorseAlphabet::Wabun},
    {"WabunFiguresAreInternational", Way::kDecode, "12", ".---- ..---", MorseAlphabet::Wabun},
    {"OtherScriptsCopied", Way::kBoth, "\u4e2d\ud55c a", "\u4e2d\ud55c .- "},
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
    {"TenByteTokenUnchanged", Way::kDecode, ".........-", ".........-"},
    {"TwelveByteTokenCopiedWhole", Way::kDecode, ".-.-.-.-.-.-", ".-.-.-.-.-.- "},
};

class MorseCodecTest : public testing::TestWithParam<CodecCase> {};

TEST_P(MorseCodecTest, Converts) {
  const CodecCase& c = GetParam();
  // Each test excludes the opposite direction rather than naming its own, so kBoth passes through
  // both blocks.
  if (c.way != Way::kDecode) {
    // An exactly sized copy lets the sanitizers see any over-read.
    const std::string input = c.plain;
    EXPECT_EQ(EncodeMorse(input), c.morse);
    EXPECT_EQ(input, c.plain) << "the caller's text must not change";
  }
  if (c.way != Way::kEncode) {
    const std::string input = c.morse;
    // Only decoding takes an alphabet, because scripts share patterns: ".--" is w in Latin but an
    // accented omega also encodes to it, so the Morse alone cannot tell which was meant.
    EXPECT_EQ(DecodeMorse(input, c.alphabet), c.plain);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, MorseCodecTest, testing::ValuesIn(kCodecCases),
                         [](const testing::TestParamInfo<CodecCase>& info) {
                           // GoogleTest builds the test's name from this, so each name in the
                           // table must be unique and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST(MorseTableTest, RowsAndCharactersCorrespondBothWays) {
  for (int row = 0; row < kMorseRowCount; ++row) {
    const char c = MorseCharForRow(row);
    // Going from row to character and back must return the same row, which also proves that no two
    // rows share a character.
    EXPECT_EQ(MorseRowForChar(static_cast<unsigned char>(c)), row) << "row " << row;
    const char* field = MorseTable[row];
    const std::size_t length = std::strlen(field);
    EXPECT_GE(length, 1u) << "row " << row;
    EXPECT_LE(length, 6u) << "row " << row;
    // The rest of the fixed-size field must be zero up to its end, not just the byte that
    // terminates the pattern.
    for (std::size_t i = length; i < kMorseFieldSize; ++i) {
      EXPECT_EQ(field[i], '\0') << "row " << row << " byte " << i;
    }
  }
  // The space's own entry is a single space without a separator after it, which is why a gap
  // between words is two spaces and not three.
  EXPECT_STREQ(MorseTable[kMorseSpaceRow], " ");
  for (int byte = 0; byte < 256; ++byte) {
    const int row = MorseRowForChar(static_cast<unsigned char>(byte));
    if (row >= 0) {
      // A negative row means that the byte has no entry. A capital sent to its small letter's row
      // would come back as the small letter and fail here, so this lookup must not fold case
      // itself.
      EXPECT_EQ(static_cast<unsigned char>(MorseCharForRow(row)), byte);
    }
  }
}

// Every byte outside the repertoire, each of 0x80 and above included (none
// is a character by itself), is copied through unchanged by both conversions.
TEST(MorseCodecSweepTest, BytesOutsideTheRepertoireAreCopied) {
  // Starts at 1 because both conversions drop a zero byte instead of copying it.
  for (int byte = 1; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    const bool digit = byte >= '0' && byte <= '9';
    const std::string single(1, c);
    const bool punctuation = std::string_view(":?'-/()\"=+@").find(c) != std::string_view::npos;
    if (!letter && !digit && !punctuation && c != '.' && c != ',' && c != ' ') {
      EXPECT_EQ(EncodeMorse(single), single) << "byte " << byte;
    }
    // A lone full stop or dash is a complete pattern, e or t, so these two bytes are the
    // exceptions. Letters and digits are copied here, as decoding changes nothing but patterns.
    if (c != '.' && c != '-') {
      EXPECT_EQ(DecodeMorse(single), single) << "byte " << byte;
    }
  }
}

// Encoding then decoding gives the text back with letters in lower case and
// zero bytes gone.
TEST(MorseCodecRoundTripTest, RandomTextWithoutDashesComesBackFolded) {
  // The standard fixes the generator's sequence but not how the distributions use it, so a failing
  // round number may stand for another text under a different standard library.
  std::mt19937 random(20260215);
  std::uniform_int_distribution<int> length(0, 64);
  // Weighted towards the repertoire so that patterns meet other bytes often.
  // No UTF-8 continuation byte, so no random byte starts a character that
  // an alphabet of another script would read back differently.
  const std::string common = "abcxyzABCXYZ0123456789., ?/@\t\xFF\xD6";
  // Both ends of the range are included, hence the - 1.
  std::uniform_int_distribution<int> pick_common(0, static_cast<int>(common.size()) - 1);
  std::uniform_int_distribution<int> any_byte(0, 255);
  for (int round = 0; round < 2000; ++round) {
    std::string plain;
    const int n = length(random);
    for (int i = 0; i < n; ++i) {
      // Any byte may come at even positions, but odd ones come from `common`, so two arbitrary
      // bytes are never neighbours and a UTF-8 lead byte is never followed by a continuation byte.
      // It also keeps out signs such as <AR>: < and > are not in `common`, so both fall on even
      // positions and cannot stand three apart.
      char c = (i % 2) ? common[pick_common(random)] : static_cast<char>(any_byte(random));
      plain += c;
    }
    std::string folded;
    for (char c : plain) {
      if (c == '\0') continue;
      // Folds ASCII capitals alone: 'A', 0x41, becomes 0x61. Bytes from 0x80 up stay as they are.
      folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c;
    }
    // ASSERT ends the test at the first bad round, where EXPECT could print up to 2000 failures.
    ASSERT_EQ(DecodeMorse(EncodeMorse(plain)), folded) << "round " << round;
  }
}

// A full stop takes six signs and a space, seven bytes, so 146 of them make 1022.
TEST(MorseCodecLengthTest, LongInputsConvertWhole) {
  // The longest pieces: 146 full stops fill 1022 bytes exactly.
  EXPECT_EQ(EncodeMorse(std::string(146, '.')).size(), 1022u);

  std::string plain;
  for (int i = 0; i < 20000; ++i) plain += "Long text, 0123456789. ";
  const std::string morse = EncodeMorse(plain);
  // Makes sure the input really is long: the phrase has 23 characters and encodes to 104 bytes, so
  // 20000 copies give 2,080,000.
  ASSERT_GT(morse.size(), 1'000'000u);
  std::string folded = plain;
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
  }
  EXPECT_EQ(DecodeMorse(morse), folded);

  // A token far longer than any pattern matches none and is copied whole.
  const std::string long_token = std::string(5000, '.') + std::string(5000, '-');
  // The space after the unmatched token is taken as its separator and dropped, so the decoded "a"
  // follows the token directly.
  EXPECT_EQ(DecodeMorse(long_token + " .-"), long_token + "a");
}

}  // namespace
}  // namespace corvane
