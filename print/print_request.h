// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// What the three print buttons put into a request: the document text and a
// title made from the local time.

#include <ctime>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr char kTextTitleFormat[] = "%Y-%m-%d %H:%M TEXT.%S";
inline constexpr char kTelexTitleFormat[] = "%Y-%m-%d %H:%M TELEX.%S";

// strftime of the local time into at most 127 bytes; empty when the local
// time cannot be had or the result does not fit.
std::string FormatPrintTitle(std::time_t when, const char* format);

// Both panes as one document under their two headings (code page 936).
std::string CombinedDocument(std::string_view hanzi, std::string_view code);

}  // namespace corvane
