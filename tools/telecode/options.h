// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The command line of telecode.

#include <string>
#include <variant>
#include <vector>

namespace telecode {

enum class Direction { Encode, Decode };
enum class Charset { Utf8, Gbk };

struct Options {
  Direction direction = Direction::Encode;
  Charset charset = Charset::Utf8;
  // Opened by bare name in the working directory, as brannic does.
  std::string table = "telex.dat";
  // A character without a code page 936 form is an error, not a fold or '?'.
  bool strict = false;
  // Empty: standard input and standard output.
  std::string input;
  std::string output;
};

struct ShowHelp {};
struct UsageError {
  std::string message;
};

using ParseResult = std::variant<Options, ShowHelp, UsageError>;

ParseResult ParseOptions(const std::vector<std::string>& args);

const char* HelpText();

}  // namespace telecode
