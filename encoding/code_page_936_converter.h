// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Code page 936 asked of Qt's "windows-936" converter, sequence by
// sequence, and its folds of Qt's normalization, character by character:
// what the built-in tables are made from at build time, and what tests
// hold them to.

#include <memory>
#include <optional>
#include <string>

#include "encoding/code_page_936_tables.h"

namespace corvane {

// The tables as CodePage936 describes them; none when this Qt has no such
// converter.
std::unique_ptr<CodePage936Tables> CodePage936FromConverter();

// The bytes AppendFold gives for c: c's NFKC form as Qt makes it, in the
// code page of `tables`; none when that is c itself or the code page lacks
// a character of it.
std::optional<std::string> CodePage936FoldFromQt(char32_t c, const CodePage936Tables& tables);

}  // namespace corvane
