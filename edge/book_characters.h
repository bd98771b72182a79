// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Every character that has a line in telex.dat or telex-tw.dat, ascending:
// the common characters of both scripts. Generated at build time from the
// tables in data/.

#include <cstddef>

namespace corvane {

extern const char16_t kBookCharacters[];
extern const std::size_t kBookCharacterCount;

}  // namespace corvane
