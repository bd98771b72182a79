// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Plain replacements for Chinese and full-width punctuation that the code
// table lacks.

#include <string_view>
#include <vector>

namespace corvane {

// The 47 marks of code page 936 with their ASCII replacements, three bytes
// to an entry.
extern const std::string_view PunctuationMap;

// The replacement of a one- or two-byte unit: its plain counterpart from
// PunctuationMap, or '?'.
char FoldPunctuation(std::string_view unit);

// Every two-byte unit whose FoldPunctuation is not '?', once, with that
// fold: a table of all units can start from '?' and take these.
struct PairFold {
  unsigned key;  // first byte << 8 | second byte
  char fold;
};
const std::vector<PairFold>& PairFoldsOtherThanQuestionMark();

}  // namespace corvane
