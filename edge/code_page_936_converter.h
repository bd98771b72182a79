// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Code page 936 asked of Qt's "windows-936" converter, sequence by
// sequence: what the built-in tables are made from at build time, and
// what tests hold them to.

#include <memory>

#include "edge/code_page_936_tables.h"

namespace corvane {

// The tables as CodePage936 describes them; none when this Qt has no such
// converter.
std::unique_ptr<CodePage936Tables> CodePage936FromConverter();

}  // namespace corvane
