// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Runs the core and the reference on one table file and one text and says
// where they first disagree. Shared by the randomized test and the fuzzer.

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tests/reference/hex_bytes.h"
#include "tests/reference/reference_translate.h"
#include "translate/codes_to_text.h"
#include "translate/telegraph_table.h"
#include "translate/text_to_codes.h"

namespace corvane::reference {

namespace detail {

template <typename Call>
std::optional<std::string> Guarded(Call call) {
  try {
    const auto v = call();
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::optional<std::string_view>>) {
      if (!v) return std::nullopt;
      return std::string(*v);
    } else {
      return std::string(v);
    }
  } catch (const std::exception& e) {
    return std::string("<threw ") + e.what() + ">";
  }
}

}  // namespace detail

// Empty when the core and the reference agree on everything tried; else a
// description of the first difference. `table` is the core's table built from
// fileBytes (building it is the costly part, so callers reuse it). At most
// `lookups` single lookups of each kind are compared besides the two
// translations.
inline std::string CompareWithReference(const TelegraphTable& table, std::string_view fileBytes,
                                        std::string_view text, std::size_t lookups = 64) {
  using detail::Guarded;
  const std::string content = TableContent(fileBytes);
  if (table.Bytes() != content) return "table bytes: core [" + HexBytes(table.Bytes()) + "]";

  const auto differ = [&](const std::string& what, const std::optional<std::string>& fast,
                          const std::optional<std::string>& slow) {
    return what + ": core " + Describe(fast) + " reference " + Describe(slow);
  };

  {
    const auto fast = Guarded([&] { return corvane::TextToCodes(table, text); });
    const auto slow = std::optional<std::string>(TextToCodes(content, text));
    if (fast != slow) return differ("TextToCodes", fast, slow);
    const auto fastBack = Guarded([&] { return corvane::CodesToText(table, *slow); });
    const auto slowBack = std::optional<std::string>(CodesToText(content, *slow));
    if (fastBack != slowBack) return differ("CodesToText of TextToCodes result [" + HexBytes(*slow) + "]", fastBack, slowBack);
  }
  {
    const auto fast = Guarded([&] { return corvane::CodesToText(table, text); });
    const auto slow = std::optional<std::string>(CodesToText(content, text));
    if (fast != slow) return differ("CodesToText", fast, slow);
  }

  // Units as TextToCodes takes them from the text, then every one-byte unit
  // of the text's first bytes.
  std::vector<std::string> units;
  for (std::size_t i = 0; i < text.size() && units.size() < lookups;) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    units.emplace_back(text.substr(i, 2));
    i += 2;
  }
  for (std::size_t i = 0; i < text.size() && i < lookups; ++i) units.emplace_back(text.substr(i, 1));
  for (const std::string& unit : units) {
    const auto fast = Guarded([&] { return table.CodeForChar(unit); });
    const auto slow = CodeForChar(content, unit);
    if (fast != slow) return differ("CodeForChar [" + HexBytes(unit) + "]", fast, slow);
    if (static_cast<unsigned char>(unit[0]) >= 0x80) {
      const char fastFold = corvane::FoldPunctuation(unit);
      const char slowFold = FoldPunctuation(unit);
      if (fastFold != slowFold)
        return differ("FoldPunctuation [" + HexBytes(unit) + "]", std::string(1, fastFold), std::string(1, slowFold));
    }
  }

  // Four digits wherever they stand in the text or the table.
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::vector<std::string> codes;
  for (std::string_view source : {text, std::string_view(content)}) {
    std::size_t found = 0;
    for (std::size_t i = 0; i + 4 <= source.size() && found < lookups; ++i) {
      if (isDigit(source[i]) && isDigit(source[i + 1]) && isDigit(source[i + 2]) && isDigit(source[i + 3])) {
        codes.emplace_back(source.substr(i, 4));
        ++found;
      }
    }
  }
  for (const std::string& code : codes) {
    const auto fast = Guarded([&] { return table.TextForCode(code); });
    const auto slow = TextForCode(content, code);
    if (fast != slow) return differ("TextForCode " + code, fast, slow);
  }
  return {};
}

}  // namespace corvane::reference
