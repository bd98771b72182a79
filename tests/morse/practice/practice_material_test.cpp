// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The Koch lessons and the material made for them: only the lesson's
// characters, the shapes asked for, the same text from the same seed, and
// the characters a learner misses sent more often.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/practice/koch_order.h"
#include "morse/practice/practice_material.h"

namespace corvane {
namespace {

// Checks the practice text against the Koch lessons it is made for. Requests name a kind, lesson,
// item count, group length and own text, and the generator is passed in, so a fixed seed gives a
// text that can be checked exactly. The text comes back as one string, which is split here at
// white space to count and measure its items. The last test changes nothing but the learner's
// tallies between two runs and compares how often characters appear.
std::vector<std::string> Items(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> items;
  for (std::string item; in >> item;) items.push_back(item);
  return items;
}

TEST(KochOrder, LessonsAddOneCharacterEachInTheKochOrder) {
  EXPECT_EQ(kKochOrder, "KMURESNAPTLWI.JZ=FOY,VG5/Q92H38B?47C1D60X");
  // A set drops duplicates, so equal sizes mean no character appears twice.
  EXPECT_EQ(std::set<char>(kKochOrder.begin(), kKochOrder.end()).size(), kKochOrder.size());
  EXPECT_EQ(LessonCharacters(1), "KM");
  EXPECT_EQ(NewCharacter(1), 'M');
  // Starts at 2 because lesson 1 already holds two characters, so lesson n has n + 1.
  for (int lesson = 2; lesson <= kLastLesson; ++lesson) {
    EXPECT_EQ(LessonCharacters(lesson), std::string(LessonCharacters(lesson - 1)) + NewCharacter(lesson));
  }
  EXPECT_EQ(LessonCharacters(kLastLesson), kKochOrder);
  // Lessons outside the range are clamped to the nearest end instead of failing.
  EXPECT_EQ(LessonCharacters(0), "KM");
  EXPECT_EQ(LessonCharacters(kLastLesson + 5), kKochOrder);
}

TEST(KochOrder, EveryCharacterSoundsAsOnePatternAndReadsBack) {
  for (char c : kKochOrder) {
    const std::string morse = EncodeMorse(std::string(1, c));
    // The first character that is neither dot nor dash must be the very last one: a gap inside the
    // pattern would be found earlier.
    ASSERT_EQ(morse.find_first_not_of(".-"), morse.size() - 1) << c;
    const std::string back = DecodeMorse(morse);
    // The decoder answers in lower case, so the capital from the Koch order is lowered before
    // comparing.
    EXPECT_EQ(back, std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))))) << c;
  }
}

struct KindCase {
  const char* name;
  MaterialKind kind;
  int firstLesson;  // the first lesson that can make it
};

class EveryKind : public testing::TestWithParam<KindCase> {};

TEST_P(EveryKind, UsesOnlyTheLessonsCharactersAndRepeatsFromItsSeed) {
  const KindCase& c = GetParam();
  for (int lesson = kFirstLesson; lesson <= kLastLesson; ++lesson) {
    MaterialRequest request{c.kind, lesson, 12, 5, {}};
    std::mt19937 random(1000 + lesson);
    const std::optional<Material> material = MakeMaterial(request, {}, random);
    // Below its first lesson a kind must give nothing. The message reads the text only when the
    // check fails, that is, when there is a text.
    if (lesson < c.firstLesson) {
      EXPECT_FALSE(material) << "lesson " << lesson << ": " << material->text;
      continue;
    }
    ASSERT_TRUE(material) << "lesson " << lesson;
    ASSERT_FALSE(material->text.empty());
    for (char ch : material->text) {
      if (ch == ' ') continue;
      EXPECT_TRUE(InLesson(ch, lesson)) << "lesson " << lesson << ": '" << ch << "' in " << material->text;
    }
    EXPECT_EQ(material->text.find("  "), std::string::npos);
    // The first generator has moved on, so repeating the text takes a new one with the same seed.
    std::mt19937 again(1000 + lesson);
    EXPECT_EQ(MakeMaterial(request, {}, again)->text, material->text);
  }
}

// Callsigns need a digit: lesson 23 has 24 characters, and the last of them, 5, is the first digit
// in the order.
INSTANTIATE_TEST_SUITE_P(Material, EveryKind,
                         testing::Values(KindCase{"Groups", MaterialKind::Groups, 1},
                                         KindCase{"Words", MaterialKind::Words, 4},
                                         KindCase{"Callsigns", MaterialKind::Callsigns, 23},
                                         KindCase{"Phrases", MaterialKind::Phrases, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Material, GroupsHaveTheLengthAskedOrARandomOne) {
  std::mt19937 random(7);
  const auto fixed = MakeMaterial({MaterialKind::Groups, 10, 20, 4, {}}, {}, random);
  ASSERT_EQ(Items(fixed->text).size(), 20u);
  for (const std::string& group : Items(fixed->text)) EXPECT_EQ(group.size(), 4u) << group;

  // A group length of 0 asks for random lengths; among the 60 groups both limits must turn up.
  const auto mixed = MakeMaterial({MaterialKind::Groups, 10, 60, 0, {}}, {}, random);
  std::set<std::size_t> lengths;
  for (const std::string& group : Items(mixed->text)) lengths.insert(group.size());
  // The set is sorted, so its first and last entries are the shortest and longest lengths seen.
  EXPECT_EQ(*lengths.begin(), static_cast<std::size_t>(kShortestRandomGroup));
  EXPECT_EQ(*lengths.rbegin(), static_cast<std::size_t>(kLongestRandomGroup));
}

TEST(Material, CallsignsHaveARealPrefixADigitAndASuffix) {
  std::mt19937 random(3);
  const auto calls = MakeMaterial({MaterialKind::Callsigns, kLastLesson, kMaxItems, 5, {}}, {}, random);
  ASSERT_TRUE(calls);
  const std::vector<std::string> items = Items(calls->text);
  ASSERT_EQ(items.size(), static_cast<std::size_t>(kMaxItems));
  // The prefix is one or two letters, or a letter and a digit in either order. K1ABC matches as K,
  // 1 and ABC, with no /P or /M after it.
  const std::regex shape("([A-Z]{1,2}|[0-9][A-Z]|[A-Z][0-9])[0-9][A-Z]{1,3}(/P|/M)?");
  bool portable = false;
  for (const std::string& call : items) {
    EXPECT_TRUE(std::regex_match(call, shape)) << call;
    portable = portable || call.find('/') != std::string::npos;
  }
  // The pattern makes the ending optional, so this makes sure that some calls do have one.
  EXPECT_TRUE(portable);
}

TEST(Material, OwnTextIsSentInCapitalsWithWhatCannotBeSentAsBreaks) {
  // The two bytes of the accented letter leave one space, and so do the exclamation mark and the
  // two spaces after it.
  EXPECT_EQ(OwnTextMaterial("Hello, w\xC3\xB6rld!  73 de\tK1ABC?").text, "HELLO, W RLD 73 DE K1ABC?");
  std::mt19937 random(1);
  // Nothing here can be sent, so there is no material at all rather than an empty text.
  EXPECT_FALSE(MakeMaterial({MaterialKind::OwnText, 5, 10, 5, "\xE4\xB8\xAD\xE6\x96\x87 !!"}, {}, random));

  std::string longText;
  while (longText.size() < kMaxOwnText + 50) longText += "PARIS ";
  const Material cut = OwnTextMaterial(longText);
  EXPECT_TRUE(cut.shortened);
  EXPECT_LE(cut.text.size(), kMaxOwnText);
  // The cut falls between words: the text ends in a whole PARIS with no space after it.
  EXPECT_EQ(cut.text.substr(cut.text.size() - 6), " PARIS");
  EXPECT_FALSE(OwnTextMaterial("PARIS PARIS").shortened);
}

TEST(Material, MissedCharactersComeMoreOften) {
  const int lesson = 9;  // K M U R E S N A P T
  const std::string_view characters = LessonCharacters(lesson);
  auto counts = [&](const Tallies& recent) {
    // Both calls start from the same seed, so the tallies are the only thing that differs between
    // them.
    std::mt19937 random(42);
    const auto groups = MakeMaterial({MaterialKind::Groups, lesson, 100, 5, {}}, recent, random);
    std::map<char, int> count;
    for (char c : groups->text)
      if (c != ' ') ++count[c];
    return count;
  };
  const std::map<char, int> even = counts({});
  Tallies recent;
  for (char c : characters) recent[c] = {20, 0};
  recent['R'] = {20, 20};  // always missed
  recent['P'] = {20, 10};  // half the time
  const std::map<char, int> weighted = counts(recent);

  // Characters that were never missed must still be sent.
  EXPECT_EQ(weighted.size(), characters.size());
  // 100 groups of 5 give 500 characters. With weights of 5, 3 and eight times 1, each of the
  // others expects 500 / 16, about 31, R about 156 and P about 94.
  const double others = (500.0 - weighted.at('R') - weighted.at('P')) / (characters.size() - 2);
  // Expected 5 and 3 times as often as each other character.
  EXPECT_GT(weighted.at('R'), 4 * others);
  EXPECT_GT(weighted.at('P'), 2.3 * others);
  EXPECT_LT(weighted.at('P'), weighted.at('R'));
  // Without tallies the even share of ten characters is 50, so R has to stay below 75.
  EXPECT_LT(even.at('R'), 1.5 * 500.0 / characters.size());
}

}  // namespace
}  // namespace corvane
