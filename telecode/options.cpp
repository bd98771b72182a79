// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "options.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace telecode {
namespace {

// Turns the argument list into one of four results: filled-in Options, a call for help or the
// version, or a usage error; further functions derive the table file, the byte encoding and the
// printed texts from what was chosen. ParseOptions walks the arguments once from left to right and
// hands option values to the lookup helpers, which answer nullopt for an unknown name so that
// ParseOptions words the message. Rules that join several arguments are checked after the walk,
// because options may stand before or after the command. Nothing is printed or opened here, and no
// state outlives a call.
std::string Lower(std::string s) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes from 0x80 on would be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Case does not matter, so "GBK" and "gbk" are the same, but nothing is trimmed: "gbk " with a
// space is unknown. A name added here also belongs in the error text of ParseOptions and in
// HelpText.
std::optional<Charset> CharsetNamed(const std::string& name) {
  const std::string n = Lower(name);
  if (n == "utf-8" || n == "utf8") return Charset::Utf8;
  // All three names end as Charset::Gbk, which CharsetEncoding turns into Cp936; the name the user
  // chose is not kept.
  if (n == "gbk" || n == "cp936" || n == "windows-936") return Charset::Gbk;
  if (n == "gb18030") return Charset::Gb18030;
  if (n == "big5") return Charset::Big5;
  if (n == "big5-hkscs" || n == "big5hkscs") return Charset::Big5Hkscs;
  if (n == "utf-16" || n == "utf16") return Charset::Utf16;
  if (n == "auto") return Charset::Auto;
  return std::nullopt;
}

// Folds case as CharsetNamed does, but each book has just one name.
std::optional<Book> BookNamed(const std::string& name) {
  const std::string n = Lower(name);
  if (n == "mainland") return Book::Mainland;
  if (n == "taiwan") return Book::Taiwan;
  return std::nullopt;
}

// One ASCII character that can part fields: not the quote, not a line
// break. "tab" and "\t" name the tab.
std::optional<char> DelimiterNamed(const std::string& name) {
  // The second form is two characters, a backslash and a t, as a shell passes '\t' on. Both names
  // are longer than one character, so they have to be tried before the length test. A real tab
  // character passes the tests below like any other.
  if (name == "tab" || name == "\\t") return '\t';
  // This also turns away an empty value, so that name[0] below exists. The length is in bytes: a
  // full-width comma in UTF-8 has three and is refused here.
  if (name.size() != 1) return std::nullopt;
  const unsigned char c = static_cast<unsigned char>(name[0]);
  // Compared as unsigned, since a byte from 0x80 on would be negative in a signed char and slip
  // past the first test. Letters, digits and the space are accepted.
  if (c >= 0x80 || c == '"' || c == '\r' || c == '\n' || c == 0) return std::nullopt;
  return name[0];
}

}  // namespace

// A bare name without a folder, which is what makes LocateTable search the data folders for it.
std::string BookFile(Book book) { return book == Book::Taiwan ? "telex-tw.dat" : "telex.dat"; }

// Takes an empty table as "not given", which holds because ParseOptions refuses an empty --table.
// A given table wins over --book, whichever came first on the command line.
std::string TableFile(const Options& options) { return options.table.empty() ? BookFile(options.book) : options.table; }

// Expects the arguments without the program name, since the first word that is no option is taken
// as the command. The first mistake ends the walk, and an option given twice keeps its last value.
// For example, {"--field=2", "encode", "a.csv"} gives field 2, Direction::Encode and input
// "a.csv".
ParseResult ParseOptions(const std::vector<std::string>& args) {
  Options options;
  // Kept apart from options.direction, whose default is Encode and so cannot tell that no command
  // was given.
  std::optional<Direction> direction;
  // Needed because "-" leaves options.input empty: without this flag "encode - a.txt" would take
  // a.txt as the input instead of refusing a second file.
  bool inputGiven = false;
  // The default delimiter is a tab, so the value alone cannot show whether the option was given.
  bool delimiterGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Answered at once, so what follows is not checked: "--help --bogus" shows the help, while
    // "--bogus --help" is a usage error.
    if (arg == "-h" || arg == "--help") return ShowHelp{};
    if (arg == "--version") return ShowVersion{};

    // --name VALUE and --name=VALUE
    std::string name = arg;
    // Stays empty when there is no '='. "--output=" does have a value, the empty string, and so
    // does not take the next argument.
    std::optional<std::string> value;
    if (arg.rfind("--", 0) == 0) {
      // Splits at the first '=' only, so "--delimiter==" has the value "=" and a file name may
      // hold further ones.
      if (const auto eq = arg.find('='); eq != std::string::npos) {
        name = arg.substr(0, eq);
        value = arg.substr(eq + 1);
      }
    }
    // Compares the whole argument and not the name, so "--strict=yes" matches nothing and ends as
    // an unknown option.
    if (arg == "--strict") {
      options.strict = true;
      continue;
    }
    if (arg == "--readings") {
      options.readings = true;
      continue;
    }
    // Only the separate word is a short form: "-oFILE" and "-o=FILE" end as unknown options.
    // Messages about it speak of --output.
    if (arg == "-o") name = "--output";
    if (name == "--table" || name == "--charset" || name == "--book" || name == "--output" || name == "--field" ||
        name == "--delimiter") {
      if (!value) {
        if (i + 1 == args.size()) return UsageError{"option " + name + " needs a value"};
        // The next argument is the value whatever it looks like, even with a leading dash:
        // "--table --help" names a table called --help. Moving i on keeps the loop from reading it
        // again.
        value = args[++i];
      }
      if (name == "--table") {
        if (value->empty()) return UsageError{"option --table needs a file name"};
        options.table = *value;
      } else if (name == "--book") {
        const auto book = BookNamed(*value);
        if (!book) return UsageError{"unknown book '" + *value + "' (use mainland or taiwan)"};
        options.book = *book;
      } else if (name == "--field") {
        const std::string& v = *value;
        // Six digits at most, so the largest number is 999999 and fits an int; std::stoi below
        // then cannot throw. A sign or a space, which std::stoi would accept, is refused, while
        // "007" is field 7.
        const bool digits = !v.empty() && v.size() <= 6 &&
                            std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
        // std::stoi runs only once digits is true. Zero is refused because options.field == 0
        // means that no field was chosen, and the checks after the loop rely on that.
        if (!digits || std::stoi(v) < 1) return UsageError{"option --field needs a field number from 1 on, not '" + v + "'"};
        options.field = std::stoi(v);
      } else if (name == "--delimiter") {
        const auto delimiter = DelimiterNamed(*value);
        if (!delimiter) {
          return UsageError{"option --delimiter needs one ASCII character other than '\"' or a line break, or tab, not '" +
                            *value + "'"};
        }
        options.delimiter = *delimiter;
        delimiterGiven = true;
      } else if (name == "--output") {
        // An empty output stands for standard output in Options, so "--output=" would otherwise
        // quietly write there.
        if (value->empty()) return UsageError{"option --output needs a file name"};
        options.output = *value;
      } else {
        // What is left here is --charset. A name added to the list that opens this block needs a
        // branch of its own above, or its value would be read as a charset.
        const auto charset = CharsetNamed(*value);
        if (!charset) {
          return UsageError{"unknown charset '" + *value +
                            "' (use utf-8, gbk, gb18030, big5, big5-hkscs, utf-16 or auto)"};
        }
        options.charset = *charset;
      }
      continue;
    }
    // A lone "-" is let through, as it stands for standard input. There is no "--" to end the
    // options, so a file name with a leading dash has to be written like ./-x, and an item of
    // lookup cannot start with one.
    if (arg.size() > 1 && arg[0] == '-') return UsageError{"unknown option '" + arg + "'"};
    // False while direction is empty. After lookup each word that is no option is an item, even
    // "-" or "encode"; options are still taken between items, because they were handled above.
    if (direction == Direction::Lookup) {
      options.items.push_back(arg);
      continue;
    }
    if (direction && !inputGiven) {
      inputGiven = true;
      // For "-" the input stays empty, which is how Options says standard input.
      if (arg != "-") options.input = arg;
      continue;
    }
    if (direction) return UsageError{"unexpected argument '" + arg + "'"};
    // Commands are compared as they stand, so "Encode" is unknown although "UTF-8" is a known
    // charset.
    if (arg == "encode") {
      direction = Direction::Encode;
    } else if (arg == "decode") {
      direction = Direction::Decode;
    } else if (arg == "lookup") {
      direction = Direction::Lookup;
    } else {
      return UsageError{"unknown command '" + arg + "' (use encode, decode or lookup)"};
    }
  }
  // An empty argument list ends here too, as does one with options alone.
  if (!direction) return UsageError{"missing command: encode, decode or lookup"};
  options.direction = *direction;
  const bool lookup = *direction == Direction::Lookup;
  // Checked only now because "--field 2 lookup" names the field before the command is known.
  if (lookup && options.field > 0) return UsageError{"option --field is for encode and decode"};
  // Catches --delimiter with lookup as well, since lookup gets this far only with field 0.
  if (delimiterGiven && options.field == 0) return UsageError{"option --delimiter needs --field"};
  if (!lookup && options.readings) return UsageError{"option --readings is for lookup"};
  return options;
}

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a charset is added.
std::optional<corvane::TextEncoding> CharsetEncoding(Charset charset) {
  switch (charset) {
    case Charset::Gbk:
      return corvane::TextEncoding::Cp936;
    case Charset::Gb18030:
      return corvane::TextEncoding::Gb18030;
    case Charset::Big5:
      return corvane::TextEncoding::Big5;
    case Charset::Big5Hkscs:
      return corvane::TextEncoding::Big5Hkscs;
    case Charset::Utf16:
      return corvane::TextEncoding::Utf16Le;
    case Charset::Utf8:
    case Charset::Auto:
      break;
  }
  return std::nullopt;
}

// Starts from a std::string because + does not join two C strings.
std::string VersionText() { return std::string("telecode ") + CORVANE_VERSION + "\n"; }

// Returns a string literal, which lives as long as the program and is not to be freed. The raw
// string ends at the first closing parenthesis followed by a double quote, so the text must not
// hold that pair. Names and defaults stated in it have to follow the helpers above and the initial
// values in Options.
const char* HelpText() {
  return R"(Usage: telecode [OPTIONS] encode|decode [FILE]
       telecode [OPTIONS] --field N [--delimiter C] encode|decode [FILE]
       telecode [--charset NAME] [--book BOOK] lookup [--readings] [ITEM...]

Converts between Chinese text and four-digit Chinese telegraph codes, as the
two panes of brannic do. Reads FILE, or standard input when there is none or
it is -, block by block and writes as it goes, so input of any size runs in
the same small memory.

Commands:
  encode          Chinese text to codes. Each character of the table becomes
                  its code and one space; ASCII is copied; a punctuation mark
                  the table lacks becomes its plain ASCII mark, and any other
                  character '?'.
  decode          codes to Chinese text. Codes are separated by spaces or line
                  breaks; each known code becomes its text, the space after it
                  is dropped, and a line break follows a code at a line's end.
                  Anything else is copied.
  lookup          each ITEM (or each line of standard input when there is
                  none) as both books have it, one line for each code and
                  each character in it: a word of four digits is a code,
                  any other word is looked up character by character, so
                  a name (陈大文) or the codes of a telegram (0022 2429)
                  can be given whole. A line has tab-separated fields: the
                  code or character, its reading in the mainland book, in
                  the Taiwan book (a code's text, a character's codes;
                  empty where the book lacks it), and how they relate:
                  same, variant (forms of one character, or the same codes
                  through a variant form), different, or none (a book lacks
                  it). With --readings two fields follow: the Mandarin
                  reading (pinyin) and the English gloss, of the character
                  or of the code's text in the chosen book (empty where
                  there is none). Items and lines are read and written in
                  the charset; in gbk, gb18030, big5 and big5-hkscs a
                  character the charset lacks is written as U+XXXX. Items
                  given as arguments are never read as utf-16. Reads
                  telex-books.tsv (and glosses-en.tsv for --readings) from
                  the folders the tables are looked for in. An item with a
                  word of digits that is not four long, a control
                  character or bytes that are no character is an error on
                  standard error; the rest go on.

Options:
  --book BOOK     the code book (default: mainland):
                    mainland  the mainland Chinese book; table telex.dat
                    taiwan    the Taiwan book, also used in Hong Kong;
                              table telex-tw.dat
                  Each table also holds the other book's characters and the
                  variant forms of characters, so either encodes simplified
                  and traditional text; the books differ in the codes of some
                  characters and in what some codes decode to.
                  The book's table is looked for in the working folder, then
                  in the installed data folder.
  --table FILE    the code table to read instead of the book's; a bare file
                  name is looked for in the same two folders
  --charset NAME  charset of the input and output:
                    utf-8  (default) UTF-8 with LF line breaks; converted to
                           and from code page 936 with CR LF, as the panes
                           hold text
                    gbk    code page 936 bytes, passed through unchanged
                    gb18030, big5, big5-hkscs, utf-16
                           converted to and from UTF-8 on the way in and out
                           and then as utf-8; gb18030 is code page 936 with
                           GB18030's four-byte sequences; utf-16 output
                           starts with a byte order mark, input may (little-
                           endian without one). A character of the output
                           that the charset lacks becomes '?'.
                    auto   told from the input as brannic tells a file's:
                           a byte order mark, else UTF-8, else GBK (or
                           GB18030), Big5 or Big5-HKSCS, whichever reading
                           gives more characters of the code books. It
                           looks at the first few megabytes that are not
                           all ASCII; ASCII alone is read as UTF-8, so
                           codes decode to UTF-8. The output is in the
                           charset told. Input that is not a regular file
                           is first copied to a temporary file; lookup
                           reads the whole of standard input first.
  --field N       encode or decode only field N (from 1) of each record of
                  a CSV or TSV file, and copy the rest as it is. Records
                  and fields are read as RFC 4180 has them: a field may be
                  quoted, with a quote in it written twice, and then may
                  hold the delimiter and line breaks; records end at LF or
                  CR LF, which are kept. A quoted field stays quoted; an
                  unquoted one is quoted when its translation holds the
                  delimiter or a line break. The space after a field's last
                  code, and the line break after a field's last decoded
                  code, are left out. A record with fewer fields is copied.
  --delimiter C   the character between fields for --field: one ASCII
                  character other than '"' and the line breaks, or tab
                  (default: tab; use , for CSV)
  --readings      lookup: add the Mandarin reading and English gloss
  -o, --output FILE
                  write FILE instead of standard output. It is written beside
                  and renamed into place when complete, so a failed run leaves
                  no partial file and an existing FILE as it was. A device or
                  named pipe is written in place, never replaced.
  --strict        refuse UTF-8 input holding a character that code page 936
                  lacks, instead of folding it or making it '?'
  -h, --help      show this help and exit
  --version       show the version and exit

A UTF-8 character that code page 936 lacks is replaced by its compatibility
form when code page 936 holds that (a no-break space becomes a space, '²'
becomes '2'), and otherwise by '?'; one line on standard error then says how
many characters became '?' and where the first stood.

Errors stop the run with one line on standard error. Output already written
to standard output stays written: an error found part way through a large
input leaves the output of the part before it. The first megabyte of output
is held until the run ends or more follows, so a failing run whose output
would be smaller writes nothing.

Messages about the input give the line and the column (in characters of
the charset) and the byte offset from its start; offsets in "its UTF-8
form" count bytes of the input converted to UTF-8. A UTF-8 fault suggests
--charset auto, for text that is in another charset.

Exit status: 0 on success; 1 if the table or the input cannot be read, the
input is not valid in the charset (the message says where), a
character has no code page 936 form under --strict, or the output cannot be
written, a quoted field of --field is not closed or has text after its
closing quote, or an item of lookup is neither codes nor characters; 2 for
a wrong command line.
)";
}

}  // namespace telecode
