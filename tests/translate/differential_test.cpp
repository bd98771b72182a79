// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Seeded random tables and texts, full of the malformed and borderline bytes
// that the documented examples do not reach, run through the core and the
// reference. The seeds are fixed, so a failure repeats.
#include <gtest/gtest.h>

#include <string>

#include "tests/reference/core_comparison.h"
#include "tests/translate/random_texts.h"
#include "translate/telegraph_table.h"

namespace corvane {
namespace {

using corvane::testing::Generator;

TEST(DifferentialTest, CoreAgreesWithReferenceOnRandomTablesAndTexts) {
  int failures = 0;
  // Building a table's index dominates the cost, so each table serves
  // several texts.
  for (std::uint32_t seed = 1; seed <= 600 && failures < 5; ++seed) {
    Generator g(seed);
    const std::string table = g.Table();
    const TelegraphTable core(table);
    for (int round = 0; round < 16; ++round) {
      const std::string text = round % 2 == 0 ? g.HanziText() : g.CodeText();
      const std::string difference = reference::CompareWithReference(core, table, text);
      if (!difference.empty()) {
        ++failures;
        ADD_FAILURE() << "seed " << seed << " round " << round << "\n  table [" << reference::HexBytes(table)
                      << "]\n  text [" << reference::HexBytes(text) << "]\n  " << difference;
        break;
      }
    }
  }
}

}  // namespace
}  // namespace corvane
