// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/code_page_936.h"

#include <algorithm>

namespace corvane {

// Gives access to the built-in code page 936 tables and finds a character's fold by binary search
// over the sorted characters.
const CodePage936& CodePage936::Get() {
  static constexpr CodePage936 table;
  return table;
}

bool AppendFold(char32_t c, std::string& out) {
  const CodePage936Folds& folds = kCodePage936Folds;
  const auto it = std::lower_bound(folds.chars.begin(), folds.chars.end(), c);
  if (it == folds.chars.end() || *it != c) return false;
  const std::size_t i = static_cast<std::size_t>(it - folds.chars.begin());
  // With ends 2 and 5, fold 1 is bytes 2 to 4.
  const std::size_t from = i == 0 ? 0 : folds.ends[i - 1];
  out.append(folds.bytes.substr(from, folds.ends[i] - from));
  return true;
}

}  // namespace corvane
