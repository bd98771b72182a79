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

}  // namespace corvane
