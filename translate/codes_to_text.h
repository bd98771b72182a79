// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Telegraph code text back to hanzi text.

#include <string>
#include <string_view>

#include "pump.h"
#include "telegraph_table.h"

namespace corvane {

// Tokens ending in a known four-digit code get the code's text; everything
// else is copied. Linear in the text's length.
std::string CodesToText(const TelegraphTable& table, std::string_view text, const Pump& pump = {});

// The part of CodesToText's result that comes from text following a CR LF
// that it took as a line break: every token of it, the first one too, ends
// where the search for a later token says. So for such a break at position p,
// CodesToText(t) == CodesToText(t[0, p)) + CodesToTextAfterBreak(t[p, end)).
std::string CodesToTextAfterBreak(const TelegraphTable& table, std::string_view text, const Pump& pump = {});

}  // namespace corvane
