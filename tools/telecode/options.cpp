// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "options.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace telecode {
namespace {

// Parses the arguments in one pass from left to right into options, a help request or the first
// usage error met, and holds the help text. Options may stand before or after the command, and a
// repeated option overrides the earlier one. The direction is kept apart as an optional until the
// end, so a missing command can be told from the default in Options. Charset names are matched in
// lower case, so "GBK" and "gbk" are the same.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::optional<Charset> CharsetNamed(const std::string& name) {
  const std::string n = Lower(name);
  if (n == "utf-8" || n == "utf8") return Charset::Utf8;
  if (n == "gbk" || n == "cp936" || n == "windows-936") return Charset::Gbk;
  return std::nullopt;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  Options options;
  std::optional<Direction> direction;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help wins only if the scan reaches it: an earlier error returns first, and in "--table
    // --help" the word is consumed as the table's name.
    if (arg == "-h" || arg == "--help") return ShowHelp{};

    // --name VALUE and --name=VALUE
    std::string name = arg;
    std::optional<std::string> value;
    if (arg.rfind("--", 0) == 0) {
      // Splits at the first '=' only, so "--table=a=b.dat" gives the value "a=b.dat". "--table="
      // gives an empty value, which is not the same as none and does not take the next argument.
      if (const auto eq = arg.find('='); eq != std::string::npos) {
        name = arg.substr(0, eq);
        value = arg.substr(eq + 1);
      }
    }
    if (name == "--table" || name == "--charset") {
      if (!value) {
        if (i + 1 == args.size()) return UsageError{"option " + name + " needs a value"};
        // Advancing i here keeps the loop from reading the value again as a command or option.
        value = args[++i];
      }
      if (name == "--table") {
        if (value->empty()) return UsageError{"option --table needs a file name"};
        options.table = *value;
      } else {
        const auto charset = CharsetNamed(*value);
        if (!charset) return UsageError{"unknown charset '" + *value + "' (use utf-8 or gbk)"};
        options.charset = *charset;
      }
      continue;
    }
    // A lone "-" passes this test and is then refused as a command or as an extra argument.
    if (arg.size() > 1 && arg[0] == '-') return UsageError{"unknown option '" + arg + "'"};
    // Any second plain word is refused, even one that repeats the command.
    if (direction) return UsageError{"unexpected argument '" + arg + "'"};
    if (arg == "encode") {
      direction = Direction::Encode;
    } else if (arg == "decode") {
      direction = Direction::Decode;
    } else {
      return UsageError{"unknown command '" + arg + "' (use encode or decode)"};
    }
  }
  if (!direction) return UsageError{"missing command: encode or decode"};
  options.direction = *direction;
  return options;
}

// Returns a string literal, so the caller frees nothing. The defaults named in the text repeat
// those set in Options and must be changed together with them.
const char* HelpText() {
  return R"(Usage: telecode [OPTIONS] encode|decode

Converts between Chinese text and four-digit Chinese telegraph codes, as the
two panes of brannic do. Reads standard input whole and writes standard
output; nothing is written unless the whole input converts.

Commands:
  encode          Chinese text to codes. Each character of the table becomes
                  its code and one space; ASCII is copied; a punctuation mark
                  the table lacks becomes its plain ASCII mark, and any other
                  character '?'.
  decode          codes to Chinese text. Codes are separated by spaces or line
                  breaks; each known code becomes its text, the space after it
                  is dropped, and a line break follows a code at a line's end.
                  Anything else is copied.

Options:
  --table FILE    the code table (default: telex.dat); a bare file name is
                  looked for in the working folder, then in the installed
                  data folder
  --charset NAME  charset of standard input and output:
                    utf-8  (default) UTF-8 with LF line breaks; converted to
                           and from code page 936 with CR LF, as the panes
                           hold text
                    gbk    code page 936 bytes, passed through unchanged
  -h, --help      show this help and exit

Exit status: 0 on success; 1 if the table cannot be read, the input is not
valid in the charset (the message gives the byte offset), or a character has
no code page 936 form; 2 for a wrong command line.
)";
}

}  // namespace telecode
