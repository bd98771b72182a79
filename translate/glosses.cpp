// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "glosses.h"

#include <algorithm>

namespace corvane {
namespace {

// Turns a tab-separated table into lines sorted by character and looks single characters up in it.
// Parse checks the whole input in one pass and gives nothing at the first bad line; Find depends
// on the strict order that pass enforces. Copies of a Glosses share one byte string, so the views
// in their lines stay valid.
constexpr std::string_view kHeader = "char\tmandarin\tdefinition";

// The first byte sets the length the whole string must have: 0xE4 asks for 3 bytes. A continuation
// byte in front gives 0, which no non-empty string matches.
bool IsOneCharacter(std::string_view s) {
  if (s.empty()) return false;
  const auto b = static_cast<unsigned char>(s[0]);
  const std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
  if (n != s.size()) return false;
  return std::all_of(s.begin() + 1, s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
}

}  // namespace

Glosses::Glosses() : bytes_(std::make_shared<const std::string>()) {}

std::optional<Glosses> Glosses::Parse(std::string bytes, GlossesError* error) {
  Glosses glosses;
  glosses.bytes_ = std::make_shared<const std::string>(std::move(bytes));
  std::string_view rest = *glosses.bytes_;
  std::size_t lineNumber = 0;
  const auto fail = [&](std::string what) -> std::optional<Glosses> {
    if (error != nullptr) *error = {lineNumber, std::move(what)};
    return std::nullopt;
  };
  // Past this check every remaining line has its LF, so the find below cannot fail and lf + 1
  // stays in range.
  if (!rest.empty() && rest.back() != '\n') {
    lineNumber = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1;
    return fail("the last line has no line break: the file is cut short");
  }
  while (!rest.empty()) {
    const std::size_t lf = rest.find('\n');
    const std::string_view line = rest.substr(0, lf);
    rest.remove_prefix(lf + 1);
    if (++lineNumber == 1) {
      if (line != kHeader) return fail("not a glosses file: the first line is not its header");
      continue;
    }
    const std::size_t tab1 = line.find('\t');
    // Without a first tab, tab2 becomes npos too, so one test catches both missing tabs.
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos)
      return fail("a line has not 3 fields");
    const std::string_view character = line.substr(0, tab1);
    if (!IsOneCharacter(character)) return fail("'" + std::string(character) + "' is not one character");
    // Equality fails as well, so duplicates are refused.
    if (!glosses.lines_.empty() && glosses.lines_.back().character >= character)
      return fail("character " + std::string(character) + " is out of order");
    glosses.lines_.push_back({character, {line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1)}});
  }
  if (lineNumber == 0) return fail("the file is empty");
  return glosses;
}

std::optional<Gloss> Glosses::Find(std::string_view utf8) const {
  const auto it = std::lower_bound(lines_.begin(), lines_.end(), utf8,
                                   [](const Line& line, std::string_view c) { return line.character < c; });
  // lower_bound gives the first line not below utf8, which may be a different character.
  if (it == lines_.end() || it->character != utf8) return std::nullopt;
  return it->gloss;
}

}  // namespace corvane
