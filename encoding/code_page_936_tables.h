// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The tables behind CodePage936 and AppendFold, as plain data. The programs
// hold them built in (made at build time by tools/make_code_page_936.cpp),
// so none of them runs the converter or the normalization to make them.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace corvane {

struct CodePage936Tables {
  // By byte: its character on its own; 0 for none.
  std::array<char16_t, 256> single;
  // By lead byte << 8 | trail byte: the pair's character; 0 for none.
  std::array<char16_t, 65536> pairs;
  // By character: its bytes, one below 0x100, else lead << 8 | trail; 0 for none.
  std::array<std::uint16_t, 65536> encode;
};

// The characters that fold (see AppendFold), ascending, each with the end
// of its fold's bytes in `bytes`; they start where the one before ends.
struct CodePage936Folds {
  std::span<const char32_t> chars;
  std::span<const std::uint16_t> ends;
  std::string_view bytes;
};

// The built-in tables.
extern const CodePage936Tables kCodePage936Tables;
extern const CodePage936Folds kCodePage936Folds;

}  // namespace corvane
