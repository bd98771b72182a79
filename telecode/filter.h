// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// telecode's work: input to output block by block, through the charset
// conversion, the translation and back. Every stage keeps only what the
// next block decides, so memory stays the same at any input size.

#include <cstdint>
#include <optional>
#include <string>

#include "options.h"
#include "encoding/text_format.h"
#include "output.h"
#include "translate/telegraph_table.h"

namespace telecode {

struct FilterResult {
  bool ok = true;
  std::string error;    // one line when not ok
  std::string warning;  // one line when characters became '?'
};

// The name of a charset other than UTF-8 and GBK in messages; empty for
// none.
std::string CharsetName(const std::optional<corvane::TextEncoding>& other);

// The warning of a run: `replaced` characters of the input became '?'
// (the first `firstAt`, a place), and `outputReplaced` of the output that
// `otherName` lacks did; empty when none did.
std::string ReplacedWarning(std::uint64_t replaced, const std::string& firstAt, std::uint64_t outputReplaced,
                            const std::string& otherName);

// Reads `in` (named inName in messages) to its end and writes to out.
FilterResult RunFilter(const Options& options, const corvane::TelegraphTable& table, int in,
                       const std::string& inName, Output& out);

}  // namespace telecode
