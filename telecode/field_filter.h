// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// telecode encode|decode --field N: one field of each record of a CSV or
// TSV file translated, everything else copied byte for byte. Records and
// fields are read as RFC 4180 has them: a field may be quoted, a quote in
// it doubled, and a quoted field may hold the delimiter and line breaks.
// The translated field keeps its quotes, and gets them when its new text
// needs them. Only the field being translated is held in memory.

#include <string>

#include "filter.h"
#include "options.h"
#include "output.h"
#include "translate/telegraph_table.h"

namespace telecode {

FilterResult RunFieldFilter(const Options& options, const corvane::TelegraphTable& table, int in,
                            const std::string& inName, Output& out);

}  // namespace telecode
