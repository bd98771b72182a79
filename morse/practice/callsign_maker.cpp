// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/callsign_maker.h"

#include <numeric>

#include "morse/practice/koch_order.h"
#include "morse/practice/random_pick.h"
#include "morse/practice/word_lists.h"

namespace corvane {
namespace {

// Makes random callsigns from the characters of one lesson. The constructor keeps the usable
// prefixes, digits and letters, each list beside a list of weights in the same order, and Make()
// draws an index from the weights to pick from the matching list. Make() does not check for empty
// lists, so CanMake() has to be true before it is called.
double MeanWeight(std::string_view text, const Tallies& recent) {
  double sum = 0;
  for (char c : text) sum += CharacterWeight(c, recent);
  return text.empty() ? 1 : sum / static_cast<double>(text.size());
}

bool Spelled(std::string_view text, int lesson) {
  for (char c : text)
    if (!InLesson(c, lesson)) return false;
  return true;
}

}  // namespace

CallsignMaker::CallsignMaker(int lesson, const Tallies& recent) {
  for (std::string_view prefix : CallsignPrefixes()) {
    if (!Spelled(prefix, lesson)) continue;
    prefixes_.push_back(prefix);
    // The mean, not the sum, so that a long prefix gains no weight by its length.
    prefixWeights_.push_back(MeanWeight(prefix, recent));
  }
  for (char c : LessonCharacters(lesson)) {
    if (c >= '0' && c <= '9') {
      digits_ += c;
      digitWeights_.push_back(CharacterWeight(c, recent));
    } else if (c >= 'A' && c <= 'Z') {
      letters_ += c;
      letterWeights_.push_back(CharacterWeight(c, recent));
    }
  }
  // All three are needed because Make() may choose either ending.
  portable_ = InLesson('/', lesson) && InLesson('P', lesson) && InLesson('M', lesson);
}

std::string CallsignMaker::Make(std::mt19937& random) const {
  std::string call(prefixes_[WeightedIndex(random, prefixWeights_)]);
  call += digits_[WeightedIndex(random, digitWeights_)];
  const int suffix = RandomBetween(random, 1, 3);
  for (int i = 0; i < suffix; ++i) call += letters_[WeightedIndex(random, letterWeights_)];
  // The second draw happens just when the first gives 0; changing the number or order of draws
  // changes what a seed produces.
  if (portable_ && RandomIndex(random, 8) == 0) call += RandomIndex(random, 2) == 0 ? "/P" : "/M";
  return call;
}

}  // namespace corvane
