// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// telecode lookup: each code or character with its reading in both books and
// how the two relate, one tab-separated line each, for scripts.

#include <cstdio>

#include "options.h"

namespace telecode {

// The items from options, or the lines of in when there are none. An item
// that is neither a four-digit code nor one character gets an error line on
// err and no output line; the rest go on. Gives the exit status.
int RunLookup(const Options& options, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace telecode
