// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Each character's Mandarin reading and English gloss, as glosses-en.tsv
// holds them (tools/make_glosses.py documents the format), for readers who
// read no Chinese. Characters are found by a binary search of the file's
// code point order; the views point into the file's bytes, kept here.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct Gloss {
  std::string_view mandarin;    // pinyin with tone marks; may be empty
  std::string_view definition;  // may be empty
};

struct GlossesError {
  std::size_t line = 0;  // 1-based
  std::string what;
};

class Glosses {
 public:
  Glosses();

  // Reads the file's bytes; on bad input, error (when given) says what and
  // on which line.
  static std::optional<Glosses> Parse(std::string bytes, GlossesError* error = nullptr);

  bool Empty() const { return lines_.empty(); }
  // utf8: one character.
  std::optional<Gloss> Find(std::string_view utf8) const;

 private:
  struct Line {
    std::string_view character;
    Gloss gloss;
  };
  std::shared_ptr<const std::string> bytes_;
  std::vector<Line> lines_;  // ascending: UTF-8 byte order is code point order
};

}  // namespace corvane
