// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The command line of telecode.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "encoding/text_format.h"

namespace telecode {

enum class Direction { Encode, Decode, Lookup };
// Gbk passes through; the others go through UTF-8. Auto is told from the
// input (charset_guess.h) before the run: nothing past that sees it.
enum class Charset { Utf8, Gbk, Gb18030, Big5, Big5Hkscs, Utf16, Auto };
enum class Book { Mainland, Taiwan };

struct Options {
  Direction direction = Direction::Encode;
  Charset charset = Charset::Utf8;
  // The charset was told from the input (--charset auto), not named.
  bool charsetGuessed = false;
  Book book = Book::Mainland;
  // --table FILE; empty for the book's own file. A bare name is looked for
  // as brannic looks for it: in the working folder, then in the installed
  // data folder.
  std::string table;
  // A character without a code page 936 form is an error, not a fold or '?'.
  bool strict = false;
  // Empty: standard input and standard output.
  std::string input;
  std::string output;
  // lookup: the codes and characters to look up; none reads them, one a
  // line, from standard input.
  std::vector<std::string> items;
  // lookup --readings: each character's Mandarin reading and English gloss too.
  bool readings = false;
  // encode/decode --field N (1-based; 0 for the whole text): only that
  // field of each record of a CSV or TSV file, split at `delimiter`.
  int field = 0;
  char delimiter = '\t';
};

struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
  std::string message;
};

using ParseResult = std::variant<Options, ShowHelp, ShowVersion, UsageError>;

ParseResult ParseOptions(const std::vector<std::string>& args);

// The encoding of a charset's bytes, as encoding/ names it; none for utf-8.
// utf-16 is read little-endian without a mark, and written so.
std::optional<corvane::TextEncoding> CharsetEncoding(Charset charset);

// The file name of a book's table, as brannic names it.
std::string BookFile(Book book);
// The table to read: --table FILE as given, else the book's file by bare
// name, looked for as brannic looks for it (see table_file.h).
std::string TableFile(const Options& options);

const char* HelpText();
// "telecode VERSION" and a line break; the version is the project's.
std::string VersionText();

}  // namespace telecode
