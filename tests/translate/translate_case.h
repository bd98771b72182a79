// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// One row of a translation table test: a table, a text and what the
// translation must give.

#include <ostream>
#include <string>

namespace corvane::testing {

struct TranslateCase {
  const char* name;
  std::string table;
  std::string text;
  std::string expected;
};

// Failure messages name the case instead of dumping its bytes.
inline void PrintTo(const TranslateCase& c, std::ostream* os) { *os << c.name; }

}  // namespace corvane::testing
