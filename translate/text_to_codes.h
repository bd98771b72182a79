// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Hanzi text to telegraph code text.

#include <string>
#include <string_view>

#include "pump.h"
#include "telegraph_table.h"

namespace corvane {

// The 47 marks of code page 936 with their ASCII replacements, three bytes
// to an entry.
extern const std::string_view PunctuationMap;

// The replacement of a one- or two-byte unit that the table lacks: its
// plain counterpart from PunctuationMap, or '?'.
char FoldPunctuation(std::string_view unit);

// Each known character becomes its code and a space, bytes below 0x80 are
// copied, other units are folded.
std::string TextToCodes(const TelegraphTable& table, std::string_view text, const Pump& pump = {});

}  // namespace corvane
