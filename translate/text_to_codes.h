// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Hanzi text to telegraph code text.

#include <string>
#include <string_view>

#include "pump.h"
#include "punctuation_map.h"
#include "telegraph_table.h"

namespace corvane {

// Each known character becomes its code and a space, bytes below 0x80 are
// copied, other units are folded.
std::string TextToCodes(const TelegraphTable& table, std::string_view text, const Pump& pump = {});

}  // namespace corvane
