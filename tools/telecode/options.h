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
  // A bare name is looked for as brannic looks for it: in the working
  // folder, then in the installed data folder.
  std::string table = "telex.dat";
};

struct ShowHelp {};
struct UsageError {
  std::string message;
};

using ParseResult = std::variant<Options, ShowHelp, UsageError>;

ParseResult ParseOptions(const std::vector<std::string>& args);

const char* HelpText();

}  // namespace telecode
