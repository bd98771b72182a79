// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// For the tests that hold a built-in table to the one Qt gives.

#include <sstream>
#include <string>

namespace corvane::testing {

// The entries where two tables differ, the first few of them.
template <typename Table>
std::string Differences(const Table& built, const Table& fresh) {
  std::ostringstream out;
  int shown = 0;
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (built[i] == fresh[i]) continue;
    if (shown++ == 8) return out.str() + " ...";
    out << std::hex << " [0x" << i << "] built in 0x" << unsigned{built[i]} << ", converter 0x" << unsigned{fresh[i]};
  }
  return out.str();
}

}  // namespace corvane::testing
