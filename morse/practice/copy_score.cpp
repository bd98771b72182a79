// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/copy_score.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace corvane {
namespace {

// Aligns a typed copy with the text sent and counts the result. Both texts are normalized, then a
// table of edit costs is filled row by row while the step into each cell is kept. Walking those
// steps back from the last cell gives the marks, and the marks in turn give the counts, the
// tallies for each character and the percentage.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

enum Step : std::uint8_t { kDiagonal, kMissed, kExtra };

}  // namespace

// A space is added just after a non-space, which drops leading ones and folds runs: "  cq   de "
// becomes "CQ DE". Letters outside ASCII pass unchanged.
std::string NormalizeCopy(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (IsSpace(c)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  // Runs are already folded, so one removal is enough.
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

CopyScore ScoreCopy(std::string_view sentText, std::string_view typedText) {
  const std::string sent = NormalizeCopy(sentText);
  const std::string typed = NormalizeCopy(typedText);
  const std::size_t n = sent.size();
  const std::size_t m = typed.size();
  // Far above any real cost, so a missed or extra step beats it; half the maximum leaves room to
  // add to it.
  constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max() / 2;

  // Costs row by row; the step taken into each cell is kept for the trace.
  std::vector<Step> steps((n + 1) * (m + 1));
  std::vector<std::size_t> previous(m + 1);
  std::vector<std::size_t> row(m + 1);
  // The first row: with nothing sent, j typed characters are j extras.
  for (std::size_t j = 0; j <= m; ++j) {
    previous[j] = j;
    steps[j] = kExtra;
  }
  for (std::size_t i = 1; i <= n; ++i) {
    row[0] = i;
    steps[i * (m + 1)] = kMissed;
    for (std::size_t j = 1; j <= m; ++j) {
      const char s = sent[i - 1];
      const char t = typed[j - 1];
      // Equal characters cost nothing, two different ones cost 1, and a space against a non-space
      // costs kNever.
      const std::size_t diagonal =
          s == t ? previous[j - 1] : (IsSpace(s) != IsSpace(t) ? kNever : previous[j - 1] + 1);
      const std::size_t missed = previous[j] + 1;
      const std::size_t extra = row[j - 1] + 1;
      // Ties go to the diagonal, then to a missed character.
      Step step = kDiagonal;
      std::size_t best = diagonal;
      if (missed < best) {
        best = missed;
        step = kMissed;
      }
      if (extra < best) {
        best = extra;
        step = kExtra;
      }
      row[j] = best;
      steps[i * (m + 1) + j] = step;
    }
    // The finished row becomes the previous one; the old values now in row are overwritten before
    // they are read.
    std::swap(previous, row);
  }

  CopyScore score;
  std::size_t i = n;
  std::size_t j = m;
  // The first row holds just extra steps and the first column just missed ones, so neither index
  // can fall below zero.
  while (i > 0 || j > 0) {
    const Step step = steps[i * (m + 1) + j];
    if (step == kDiagonal) {
      --i;
      --j;
      score.marks.push_back({sent[i] == typed[j] ? MarkKind::Right : MarkKind::Wrong, sent[i], typed[j]});
    } else if (step == kMissed) {
      --i;
      score.marks.push_back({MarkKind::Missed, sent[i], 0});
    } else {
      --j;
      score.marks.push_back({MarkKind::Extra, 0, typed[j]});
    }
  }
  std::reverse(score.marks.begin(), score.marks.end());

  for (const Mark& mark : score.marks) {
    const bool sentSpace = mark.sent == ' ';
    const bool typedSpace = mark.typed == ' ';
    switch (mark.kind) {
      case MarkKind::Right:
        if (!sentSpace) ++score.right;
        break;
      case MarkKind::Wrong:
        ++score.wrong;
        break;
      case MarkKind::Missed:
        if (!sentSpace) ++score.missed;
        break;
      case MarkKind::Extra:
        if (!typedSpace) ++score.extra;
        break;
    }
    // An extra character has nothing sent to charge the error to, so it is left out of the
    // tallies.
    if (mark.sent != 0 && !sentSpace) {
      CharacterTally& tally = score.characters[mark.sent];
      ++tally.sent;
      if (mark.kind != MarkKind::Right) ++tally.errors;
    }
  }
  score.sentCharacters = score.right + score.wrong + score.missed;
  // With 9 right, 1 missed and 2 extra the result is 100 × (9 − 2) / 10 = 70.
  if (score.sentCharacters > 0)
    score.percent = 100.0 * std::max(0, score.right - score.extra) / score.sentCharacters;
  return score;
}

}  // namespace corvane
