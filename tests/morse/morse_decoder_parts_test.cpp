// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The decoder's judgements on their own: the dot from mark lengths, and a
// pattern reconsidered as a whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morse/sound/pattern_refiner.h"
#include "morse/sound/timing_estimate.h"

namespace corvane {
namespace {

struct DotCase {
  const char* name;
  std::vector<double> marks;
  bool needBoth;
  double dot;  // 0: cannot tell
};

class DotFromMarksTest : public ::testing::TestWithParam<DotCase> {};

TEST_P(DotFromMarksTest, FindsTheDot) {
  const DotCase& c = GetParam();
  EXPECT_NEAR(DotFromMarks(c.marks, c.needBoth), c.dot, 0.003);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, DotFromMarksTest,
    ::testing::Values(DotCase{"dotsAndDashes", {0.06, 0.18, 0.061, 0.179, 0.059, 0.06, 0.18}, true, 0.06},
                      DotCase{"handKeyed", {0.052, 0.2, 0.068, 0.16, 0.06, 0.19, 0.055}, true, 0.06},
                      // Pieces of marks broken by noise do not drag the medians.
                      DotCase{"withFragments", {0.06, 0.18, 0.06, 0.18, 0.061, 0.02, 0.18, 0.06, 0.179}, true, 0.06},
                      DotCase{"onlyDotsCannotTell", {0.06, 0.061, 0.059, 0.06}, true, 0},
                      DotCase{"onlyDotsTakenAsDots", {0.06, 0.061, 0.059, 0.06}, false, 0.06},
                      DotCase{"none", {}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefineCase {
  const char* name;
  std::string sent;   // what the signal holds
  std::string heard;  // what the slicer made of it
};

class RefinePatternTest : public ::testing::TestWithParam<RefineCase> {};

// A clean signal of level 1 for the sent pattern, at 10 steps a dot, with
// room before and after: the reading that fits it wins over what was heard.
TEST_P(RefinePatternTest, TheWholePatternDecides) {
  const RefineCase& c = GetParam();
  const int dot = 10, before = 10;
  std::vector<float> values(before, 0.0f);
  for (char e : c.sent) {
    values.insert(values.end(), (e == '-' ? 3 : 1) * dot, 1.0f);
    values.insert(values.end(), dot, 0.0f);
  }
  values.insert(values.end(), 3 * dot, 0.0f);
  const Refined got = RefinePattern(values.data(), values.size(), before, 0.5, dot, c.heard);
  EXPECT_EQ(got.pattern, c.sent);
  EXPECT_GT(got.score, 0);
}

INSTANTIATE_TEST_SUITE_P(Patterns, RefinePatternTest,
                         ::testing::Values(RefineCase{"heardRight", "-.-.", "-.-."},
                                           RefineCase{"missedDot", "-.--", "---"},
                                           RefineCase{"dashHeardAsDot", "..-", "..."},
                                           RefineCase{"noiseMadeAnExtraDot", ".-", ".-."},
                                           RefineCase{"eightDots", "........", "......."}),
                         [](const auto& info) { return std::string(info.param.name); });

// Six dots, the last at exactly half the mark level: the signal cannot tell
// six from five, and six dots are no sign while five are a figure.
TEST(RefinePatternTest, AnEvenChoiceGoesToTheSign) {
  const int dot = 10, before = 10;
  std::vector<float> values(before, 0.0f);
  for (int i = 0; i < 6; ++i) {
    values.insert(values.end(), dot, i < 5 ? 1.0f : 0.5f);
    values.insert(values.end(), dot, 0.0f);
  }
  values.insert(values.end(), 3 * dot, 0.0f);
  EXPECT_EQ(RefinePattern(values.data(), values.size(), before, 0.5, dot, "......").pattern, ".....");
}

TEST(RefinePatternTest, NothingToWeighKeepsWhatWasHeard) {
  const std::vector<float> none(1, 0.0f);
  EXPECT_EQ(RefinePattern(none.data(), 0, 0, 0.5, 10, "-").pattern, "-");
  EXPECT_EQ(RefinePattern(none.data(), 1, 0, 0.5, 0.5, ".-").pattern, ".-");
}

}  // namespace
}  // namespace corvane
