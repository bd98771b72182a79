// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "book_facts.h"

#include <algorithm>

#include "code_digits.h"

namespace corvane {
namespace {

// Parses a tab-separated text, a section of codes followed by a section of characters, and looks
// characters up in the result. Parse moves the bytes into shared storage, then checks line by line
// and stores views into them, so copies of a BookFacts share one buffer and the views last as long
// as any copy does. Both sections must ascend strictly, which rules out duplicates and lets
// ForChar search by halves. The first bad line ends the parse with no facts.
constexpr std::string_view kCodeHeader = "code\tmainland\ttaiwan\trelation";
constexpr std::string_view kCharHeader = "char\tmainland\tmainland_via\ttaiwan\ttaiwan_via\trelation";

// Empty fields are kept: "a", two tabs and "b" give three fields, the middle one empty. Even an
// empty line gives one field, so the callers' count checks catch it.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

std::optional<BookRelation> RelationNamed(std::string_view name) {
  // Searching through RelationName keeps the spellings in one place; a new relation must be added
  // to this list too, or its name is refused.
  for (BookRelation r : {BookRelation::kSame, BookRelation::kVariant, BookRelation::kDifferent, BookRelation::kNone}) {
    if (RelationName(r) == name) return r;
  }
  return std::nullopt;
}

// The length of the one UTF-8 character s holds, or 0 when s is not exactly one.
std::size_t OneCharacter(std::string_view s) {
  if (s.empty()) return 0;
  const auto b = static_cast<unsigned char>(s[0]);
  // The lead byte sets the expected length. A stray continuation byte (0x80 to 0xBF) gives 0,
  // which cannot equal the size of a non-empty s.
  const std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
  if (n != s.size()) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

// "dddd" or "dddd dddd ...", or empty.
bool IsCodeList(std::string_view s) {
  if (s.empty()) return true;
  // n codes with single spaces between them take 5n - 1 bytes: "0001 0002" has 9, and 9 + 1
  // divides by 5. This also ensures four bytes are there at each step below.
  if ((s.size() + 1) % 5 != 0) return false;
  for (std::size_t i = 0; i < s.size(); i += 5) {
    if (!IsFourDigits(s.data() + i) || (i + 4 < s.size() && s[i + 4] != ' ')) return false;
  }
  return true;
}

}  // namespace

std::string_view RelationName(BookRelation relation) {
  switch (relation) {
    case BookRelation::kSame: return "same";
    case BookRelation::kVariant: return "variant";
    case BookRelation::kDifferent: return "different";
    case BookRelation::kNone: return "none";
  }
  return "none";
}

BookFacts::BookFacts() : bytes_(std::make_shared<const std::string>()) {}

std::optional<BookFacts> BookFacts::Parse(std::string bytes, BookFactsError* error) {
  BookFacts facts;
  // The bytes reach their final place before any view is cut; a short string may keep its
  // characters inside the object, so moving it later would leave the views dangling.
  facts.bytes_ = std::make_shared<const std::string>(std::move(bytes));
  std::string_view rest = *facts.bytes_;
  std::size_t lineNumber = 0;
  enum { kStart, kCodes, kChars } section = kStart;
  // Starts below zero so that code 0000 passes the order check.
  int lastCode = -1;
  const auto fail = [&](std::string what) -> std::optional<BookFacts> {
    if (error != nullptr) *error = {lineNumber, std::move(what)};
    return std::nullopt;
  };
  // The loop below counts on finding a line break each time. Without one, lf + 1 would wrap to 0
  // and rest would never shrink.
  if (!rest.empty() && rest.back() != '\n') {
    lineNumber = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1;
    return fail("the last line has no line break: the file is cut short");
  }
  while (!rest.empty()) {
    const std::size_t lf = rest.find('\n');
    const std::string_view line = rest.substr(0, lf);
    rest.remove_prefix(lf + 1);
    ++lineNumber;
    if (section == kStart) {
      if (line != kCodeHeader) return fail("not a code book file: the first line is not its header");
      section = kCodes;
      continue;
    }
    // Recognised only while in the codes section; a second such header is read as a character line
    // and fails, since "char" is not one character.
    if (section == kCodes && line == kCharHeader) {
      section = kChars;
      continue;
    }
    const std::vector<std::string_view> f = Fields(line);
    if (section == kCodes) {
      if (f.size() != 4) return fail("a code line has " + std::to_string(f.size()) + " fields, not 4");
      // The size is checked first because IsFourDigits gets only a pointer.
      if (f[0].size() != 4 || !IsFourDigits(f[0].data())) return fail("'" + std::string(f[0]) + "' is no code");
      const int value = FourDigitValue(f[0].data());
      if (value <= lastCode) return fail("code " + std::string(f[0]) + " is out of order");
      const auto relation = RelationNamed(f[3]);
      if (!relation) return fail("unknown relation '" + std::string(f[3]) + "'");
      lastCode = value;
      // Codes with no line keep the default entry: empty texts and relation none.
      facts.codes_[static_cast<std::size_t>(value)] = {f[1], f[2], *relation};
      continue;
    }
    if (f.size() != 6) return fail("a character line has " + std::to_string(f.size()) + " fields, not 6");
    if (OneCharacter(f[0]) == 0) return fail("'" + std::string(f[0]) + "' is not one character");
    if (!IsCodeList(f[1]) || !IsCodeList(f[3])) return fail("codes of " + std::string(f[0]) + " are not four digits each");
    // string_view compares bytes as unsigned, which for UTF-8 is code point order; >= refuses a
    // repeated character as well.
    if (!facts.chars_.empty() && facts.chars_.back().character >= f[0])
      return fail("character " + std::string(f[0]) + " is out of order");
    const auto relation = RelationNamed(f[5]);
    if (!relation) return fail("unknown relation '" + std::string(f[5]) + "'");
    facts.chars_.push_back({f[0], {{f[1], f[2]}, {f[3], f[4]}, *relation}});
  }
  if (section != kChars) return fail("the characters' section is missing");
  return facts;
}

CharReadings BookFacts::ForChar(std::string_view utf8) const {
  const auto it = std::lower_bound(chars_.begin(), chars_.end(), utf8,
                                   [](const CharLine& line, std::string_view c) { return line.character < c; });
  // lower_bound gives the first character not below utf8, which may be a different one or the end,
  // so both are checked.
  if (it == chars_.end() || it->character != utf8) return {};
  return it->readings;
}

}  // namespace corvane
