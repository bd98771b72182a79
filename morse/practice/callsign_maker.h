// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <optional>
#include <random>
#include <string>

#include "morse/practice/character_weights.h"

namespace corvane {

// Callsigns shaped as issued: a real prefix, a call area digit and a suffix
// of one to three letters, now and then with /P or /M; only the lesson's
// characters, weighted by recent errors.
class CallsignMaker {
 public:
  CallsignMaker(int lesson, const Tallies& recent);

  // False until the lesson holds a digit and a prefix it can spell.
  bool CanMake() const { return !prefixes_.empty() && !digits_.empty() && !letters_.empty(); }
  std::string Make(std::mt19937& random) const;

 private:
  std::vector<std::string_view> prefixes_;
  std::vector<double> prefixWeights_;
  std::string digits_;
  std::vector<double> digitWeights_;
  std::string letters_;
  std::vector<double> letterWeights_;
  bool portable_ = false;  // the lesson has '/', P and M
};

}  // namespace corvane
