// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The two code books side by side, as telex-books.tsv holds them (the table
// generator derives it from Unihan; its header documents the format): what
// each book reads for a code, each book's codes for a character, and how the
// two books relate. Unlike the tables, texts here are UTF-8, since the books
// hold characters that code page 936 lacks. Lookups cost no search: codes by
// an array, characters by a binary search of the file's code point order.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class BookRelation { kSame, kVariant, kDifferent, kNone };

// "same", "variant", "different", "none": the names the file and telecode use.
std::string_view RelationName(BookRelation relation);

struct CodeReadings {
  // The code's text in each book; empty where the book does not use it.
  std::string_view mainland;
  std::string_view taiwan;
  BookRelation relation = BookRelation::kNone;
};

struct BookCodes {
  // Four-digit codes apart by spaces, ascending; empty for none.
  std::string_view codes;
  // The form the book files the character under, when not its own.
  std::string_view via;
};

struct CharReadings {
  BookCodes mainland;
  BookCodes taiwan;
  BookRelation relation = BookRelation::kNone;
};

struct BookFactsError {
  std::size_t line = 0;  // 1-based
  std::string what;
};

class BookFacts {
 public:
  // No facts: every code and character has none.
  BookFacts();

  // Reads the file's bytes; on bad input, error (when given) says what and
  // on which line, and the facts stay empty.
  static std::optional<BookFacts> Parse(std::string bytes, BookFactsError* error = nullptr);

  bool Empty() const { return chars_.empty(); }
  // value: 0 to 9999.
  const CodeReadings& ForCode(int value) const { return codes_[static_cast<std::size_t>(value)]; }
  // Whether a code reads as different characters in the two books: the codes
  // the code pane marks. Constant time, for painting.
  bool Differs(int value) const { return codes_[static_cast<std::size_t>(value)].relation == BookRelation::kDifferent; }
  // utf8: one character. No book having it gives relation none and no codes.
  CharReadings ForChar(std::string_view utf8) const;

 private:
  struct CharLine {
    std::string_view character;
    CharReadings readings;
  };
  std::shared_ptr<const std::string> bytes_;  // the views point into it
  std::array<CodeReadings, 10000> codes_{};
  std::vector<CharLine> chars_;  // ascending: UTF-8 byte order is code point order
};

}  // namespace corvane
