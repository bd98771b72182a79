// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The fixed material of copy practice, in upper case: common English words,
// phrases of an amateur radio contact, and the prefixes callsigns start with.

#include <span>
#include <string_view>

namespace corvane {

std::span<const std::string_view> CommonWords();
std::span<const std::string_view> QsoPhrases();
// Prefixes as issued, without the call area digit that follows them.
std::span<const std::string_view> CallsignPrefixes();

}  // namespace corvane
