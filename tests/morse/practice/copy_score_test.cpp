// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// A learner's copy aligned with the text sent: each character marked right,
// wrong, missed or extra, the score and the errors each sent character had.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "morse/practice/copy_score.h"

namespace corvane {
namespace {

// '=' right, 'w' wrong, 'm' missed, 'x' extra, one a mark.
std::string Shape(const CopyScore& score) {
  std::string shape;
  // The kind's numeric value is the index into the string, so the enumerators must stay in the
  // order right, wrong, missed, extra.
  for (const Mark& mark : score.marks) shape += "=wmx"[static_cast<int>(mark.kind)];
  return shape;
}

// The percentage is the characters right less the extras, over the characters sent, and not below
// 0. Spaces do not count: AllKinds sends 10 letters and has 8 right and 1 extra, so (8 - 1) / 10
// gives 70.
struct ScoreCase {
  const char* name;
  const char* sent;
  const char* typed;
  const char* shape;
  int right, wrong, missed, extra;
  double percent;
  bool next;
};

class Scoring : public testing::TestWithParam<ScoreCase> {};

TEST_P(Scoring, MarksEachCharacter) {
  const ScoreCase& c = GetParam();
  const CopyScore score = ScoreCopy(c.sent, c.typed);
  EXPECT_EQ(Shape(score), c.shape);
  EXPECT_EQ(score.right, c.right);
  EXPECT_EQ(score.wrong, c.wrong);
  EXPECT_EQ(score.missed, c.missed);
  EXPECT_EQ(score.extra, c.extra);
  EXPECT_NEAR(score.percent, c.percent, 0.01);
  // The cases place the limit for the next lesson above 80 and no higher than 90 percent.
  EXPECT_EQ(score.OffersNextLesson(), c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Copy, Scoring,
    testing::Values(
        ScoreCase{"AllRightInAnyCaseAndSpacing", "KMR SUE", "  kmr   sue ", "=======", 6, 0, 0, 0, 100, true},
        ScoreCase{"Wrong", "KMRS", "KMRE", "===w", 3, 1, 0, 0, 75, false},
        ScoreCase{"Missed", "KMRS", "KRS", "=m==", 3, 0, 1, 0, 75, false},
        ScoreCase{"Extra", "KMRS", "KMRES", "===x=", 4, 0, 0, 1, 75, false},
        ScoreCase{"AllKinds", "PARIS PARIS", "PARS PXRISS", "===m===w==x=", 8, 1, 1, 1, 70, false},
        ScoreCase{"GroupBreakMissedCostsNothing", "KM RS", "KMRS", "==m==", 4, 0, 0, 0, 100, true},
        ScoreCase{"GroupBreakExtraCostsNothing", "KMRS", "KM RS", "==x==", 4, 0, 0, 0, 100, true},
        ScoreCase{"SpaceNeverStandsForALetter", "KM RS", "KMXRS", "==xm==", 4, 0, 0, 1, 75, false},
        ScoreCase{"NothingTyped", "KMR", "", "mmm", 0, 0, 3, 0, 0, false},
        ScoreCase{"NothingSent", "", "K", "x", 0, 0, 0, 1, 0, false},
        ScoreCase{"ExtrasNeverScoreBelowZero", "K", "KXXX", "=xxx", 1, 0, 0, 3, 0, false},
        ScoreCase{"NinetyPercentOffersTheNextLesson", "KMURESNAPT", "KMURESNAPE", "=========w", 9, 1, 0, 0, 90,
                  true},
        ScoreCase{"EightyPercentDoesNot", "KMURESNAPT", "KMURXSNAPE", "====w====w", 8, 2, 0, 0, 80, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scoring, ErrorsAreChargedToTheCharactersSent) {
  // The second K was copied as R and the '=' was left out, so one error goes to K and one to '='.
  const CopyScore score = ScoreCopy("KKM =,", "KRM ,");
  EXPECT_EQ(score.characters.at('K').sent, 2);
  EXPECT_EQ(score.characters.at('K').errors, 1);
  EXPECT_EQ(score.characters.at('M').errors, 0);
  EXPECT_EQ(score.characters.at('=').errors, 1);
  EXPECT_EQ(score.characters.at(',').errors, 0);
  // Asked with count() because at() would throw for a character that has no entry.
  EXPECT_EQ(score.characters.count('R'), 0u);  // typed, not sent
}

// An independent reference: d[i][j] is the fewest edits that turn the first i characters of a into
// the first j of b.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  // Against an empty text, each character costs one edit.
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  // Each cell takes the cheapest of leaving out, adding or replacing a character; a replacement
  // costs nothing when the two are equal.
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j)
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
  return d[a.size()][b.size()];
}

TEST(Scoring, TheAlignmentIsAShortestOneAndSpellsBothTexts) {
  std::mt19937 random(5);
  for (int round = 0; round < 300; ++round) {
    auto text = [&random] {
      // Lengths run from 0 to 24, so empty texts occur as well.
      std::string s(random() % 25, 'A');
      // Four letters make many repeats and thus many equally short alignments. Spaces are left out
      // because a missed or extra one costs nothing in the score, while EditDistance would count
      // it.
      for (char& c : s) c = "KMRE"[random() % 4];
      return s;
    };
    const std::string sent = text();
    const std::string typed = text();
    const CopyScore score = ScoreCopy(sent, typed);
    ASSERT_EQ(static_cast<std::size_t>(score.Errors()), EditDistance(sent, typed)) << sent << " / " << typed;
    std::string sentBack, typedBack;
    // An extra has no sent character and a miss no typed one. Joining what is there must give back
    // both texts, so no character is lost, doubled or out of order.
    for (const Mark& mark : score.marks) {
      if (mark.sent) sentBack += mark.sent;
      if (mark.typed) typedBack += mark.typed;
    }
    ASSERT_EQ(sentBack, sent);
    ASSERT_EQ(typedBack, typed);
  }
}

}  // namespace
}  // namespace corvane
