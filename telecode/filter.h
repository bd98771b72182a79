// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// telecode's work: input to output block by block, through the charset
// conversion, the translation and back. Every stage keeps only what the
// next block decides, so memory stays the same at any input size.

#include <string>

#include "options.h"
#include "output.h"
#include "translate/telegraph_table.h"

namespace telecode {

struct FilterResult {
  bool ok = true;
  std::string error;    // one line when not ok
  std::string warning;  // one line when characters became '?'
};

// Reads `in` (named inName in messages) to its end and writes to out.
FilterResult RunFilter(const Options& options, const corvane::TelegraphTable& table, int in,
                       const std::string& inName, Output& out);

}  // namespace telecode
