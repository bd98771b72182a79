// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The characters the legacy encoding detector counts as evidence.
// Generated at build time from the tables in data/ and from Unihan.

#include <cstddef>

// Every character that has a line in telex.dat or telex-tw.dat, ascending.

namespace corvane {

extern const char16_t kBookCharacters[];
extern const std::size_t kBookCharacterCount;

// The first level of GB 2312 and of Big5: the common characters of each
// script, ascending.
extern const char16_t kCommonCharacters[];
extern const std::size_t kCommonCharacterCount;

}  // namespace corvane
