// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "lookup.h"

#include <QList>
#include <QString>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "edge/code_page_936.h"
#include "edge/text_format.h"
#include "edge/utf8_cp936.h"
#include "table_file.h"
#include "translate/book_facts.h"
#include "translate/code_digits.h"

namespace telecode {
namespace {

// Answers lookups of telegraph codes and single characters from a facts table that is read and
// parsed whole before the first item is handled. Items come from the options or, when there are
// none, from the lines of the input stream. Each is brought to UTF-8, looked up as a code or as a
// character, and written as one tab-separated line in the chosen charset. An item that is neither
// is reported and makes the exit status 1, but the items after it are still answered.
constexpr const char* kFactsFile = "telex-books.tsv";

// An empty file gives an empty string; nullopt means that opening or reading failed, with the
// reason in `error`.
std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::string data;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.append(buffer, n);
  if (std::ferror(f)) {
    // Taken before fclose, which may change errno.
    error = std::strerror(errno);
    data.clear();
    std::fclose(f);
    return std::nullopt;
  }
  std::fclose(f);
  return data;
}

// Finish can fail even when Feed took all the bytes, so both must succeed before the item counts
// as converted.
std::optional<std::string> FromGbk(std::string_view item) {
  corvane::Cp936ToUtf8 convert;
  corvane::ByteBuffer out;
  if (!convert.Feed(item, out) || !convert.Finish(out)) return std::nullopt;
  return std::string(out.data(), out.size());
}

// In the gbk charset a character that code page 936 lacks is written as its
// code point, so that the line still says which one it is.
std::string ToCharset(std::string_view utf8, Charset charset) {
  if (charset == Charset::Utf8) return std::string(utf8);
  const corvane::CodePage936& cp = corvane::CodePage936::Get();
  std::string out;
  // Going through UCS-4 keeps a character beyond U+FFFF as one value instead of two surrogates.
  for (const char32_t c : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4()) {
    const std::uint16_t bytes = cp.Encode(c);
    // The high byte goes out first: 甲 is 0xBCD7 and is written as 0xBC, 0xD7. A result of 0
    // selects the code point form.
    if (bytes >= 0x100) {
      out += static_cast<char>(bytes >> 8);
      out += static_cast<char>(bytes & 0xFF);
    } else if (bytes != 0) {
      out += static_cast<char>(bytes);
    } else {
      char name[16];
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
      out += name;
    }
  }
  return out;
}

// The first sequence must span the whole string: 甲 is three bytes of three, while in 甲乙 it covers
// three of six.
bool IsOneCharacter(std::string_view utf8) {
  return !utf8.empty() && corvane::Utf8SequenceLength(utf8) == utf8.size();
}

}  // namespace

int RunLookup(const Options& options, std::FILE* in, std::FILE* out, std::FILE* err) {
  const LocatedTable file = LocateTable(kFactsFile);
  std::string error;
  const auto bytes = ReadFile(file.path, error);
  if (!bytes) {
    std::fprintf(err, "telecode: cannot read %s: %s%s\n", file.path.c_str(), error.c_str(),
                 file.lookedIn.empty() ? "" : (" (looked in " + file.lookedIn + ")").c_str());
    return 1;
  }
  corvane::BookFactsError parseError;
  const auto facts = corvane::BookFacts::Parse(*bytes, &parseError);
  if (!facts) {
    std::fprintf(err, "telecode: %s line %zu: %s\n", file.path.c_str(), parseError.line, parseError.what.c_str());
    return 1;
  }

  int status = 0;
  const auto lookUp = [&](std::string item) {
    // A failed conversion leaves this empty, which leads to the error branch below.
    std::optional<std::string> utf8 = item;
    if (options.charset == Charset::Gbk) utf8 = FromGbk(item);
    std::string line;
    // The size is tested first because IsFourDigits gets a bare pointer without a length. A single
    // digit such as "7" fails here and is looked up as a character.
    if (utf8 && utf8->size() == 4 && corvane::IsFourDigits(utf8->data())) {
      const corvane::CodeReadings& r = facts->ForCode(corvane::FourDigitValue(utf8->data()));
      line = item + '\t' + ToCharset(r.mainland, options.charset) + '\t' + ToCharset(r.taiwan, options.charset) + '\t' +
             std::string(corvane::RelationName(r.relation));
    } else if (utf8 && IsOneCharacter(*utf8)) {
      const corvane::CharReadings r = facts->ForChar(*utf8);
      line = item + '\t' + std::string(r.mainland.codes) + '\t' + std::string(r.taiwan.codes) + '\t' +
             std::string(corvane::RelationName(r.relation));
    } else {
      std::fprintf(err, "telecode: '%s' is neither a four-digit code nor one character\n", item.c_str());
      status = 1;
      return;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
  };

  if (!options.items.empty()) {
    for (const std::string& item : options.items) lookUp(item);
  } else {
    std::string line;
    int c;
    // The int keeps EOF apart from a byte 0xFF.
    while ((c = std::fgetc(in)) != EOF) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      // One CR is dropped so that CR LF input works too; lines left empty are skipped without a
      // message.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) lookUp(line);
      line.clear();
    }
    // The last line may lack its LF and would otherwise be lost.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lookUp(line);
  }
  // The writes above go unchecked one by one: the flush forces out what is still buffered, and
  // ferror remembers an earlier failure.
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "telecode: cannot write the output: %s\n", std::strerror(errno));
    return 1;
  }
  return status;
}

}  // namespace telecode
