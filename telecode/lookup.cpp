// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "lookup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "encoding/charset_stream.h"
#include "encoding/chinese_codecs.h"
#include "encoding/qt_utf8.h"
#include "encoding/text_format.h"
#include "encoding/utf8_cp936.h"
#include "shown_item.h"
#include "table_file.h"
#include "translate/book_facts.h"
#include "translate/code_digits.h"

namespace telecode {
namespace {

constexpr const char* kFactsFile = "telex-books.tsv";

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
    error = std::strerror(errno);
    data.clear();
    std::fclose(f);
    return std::nullopt;
  }
  std::fclose(f);
  return data;
}

// An item as the legacy encoding's bytes, in UTF-8; none when it is not
// well formed.
std::optional<std::string> ItemToUtf8(std::string_view item, corvane::TextEncoding encoding) {
  corvane::ByteBuffer out;
  if (encoding == corvane::TextEncoding::Cp936) {
    corvane::Cp936ToUtf8 convert;
    if (!convert.Feed(item, out) || !convert.Finish(out)) return std::nullopt;
  } else {
    corvane::CharsetToUtf8 convert(encoding);
    if (!convert.Feed(item, out) || !convert.Finish(out)) return std::nullopt;
  }
  return std::string(out.View());
}

// A reading in the legacy encoding. A character the encoding lacks is
// written as its code point, so that the line still says which one it is.
std::string ToLegacy(std::string_view utf8, corvane::TextEncoding encoding) {
  std::string out;
  for (const char32_t c : corvane::DecodeUtf8AsQt(utf8)) {
    if (corvane::AppendLegacyCharacter(c, encoding, out)) continue;
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    out += name;
  }
  return out;
}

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

  // Lines in a legacy encoding are read and written as they stand.
  const bool utf16 = options.charset == Charset::Utf16;
  const std::optional<corvane::TextEncoding> legacy = utf16 ? std::nullopt : CharsetEncoding(options.charset);
  // UTF-16 lines are made in UTF-8 and converted whole; its mark goes first.
  corvane::Utf8ToCharset toUtf16(corvane::TextEncoding::Utf16Le);
  const auto reading = [&](std::string_view utf8) { return legacy ? ToLegacy(utf8, *legacy) : std::string(utf8); };
  const auto write = [&](const std::string& line) {
    if (!utf16) {
      std::fwrite(line.data(), 1, line.size(), out);
      return;
    }
    corvane::ByteBuffer bytes;
    toUtf16.Feed(line, bytes);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
  };

  int status = 0;
  const auto lookUp = [&](std::string item) {
    std::optional<std::string> utf8 = item;
    if (legacy) utf8 = ItemToUtf8(item, *legacy);
    std::string line;
    if (utf8 && utf8->size() == 4 && corvane::IsFourDigits(utf8->data())) {
      const corvane::CodeReadings& r = facts->ForCode(corvane::FourDigitValue(utf8->data()));
      line = item + '\t' + reading(r.mainland) + '\t' + reading(r.taiwan) + '\t' +
             std::string(corvane::RelationName(r.relation));
    } else if (utf8 && IsOneCharacter(*utf8)) {
      const corvane::CharReadings r = facts->ForChar(*utf8);
      line = item + '\t' + std::string(r.mainland.codes) + '\t' + std::string(r.taiwan.codes) + '\t' +
             std::string(corvane::RelationName(r.relation));
    } else {
      std::fprintf(err, "telecode: '%s' is neither a four-digit code nor one character\n",
                   ShownItem(item, !legacy).c_str());
      status = 1;
      return;
    }
    line += '\n';
    write(line);
  };
  // Takes the whole lines at the start of text, leaving the rest; at the
  // end of the input the rest is a line too.
  const auto takeLines = [&](std::string& text, bool end) {
    std::size_t from = 0;
    for (std::size_t lf; (lf = text.find('\n', from)) != std::string::npos; from = lf + 1) {
      std::string line = text.substr(from, lf - from);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) lookUp(line);
    }
    text.erase(0, from);
    if (end && !text.empty()) {
      if (text.back() == '\r') text.pop_back();
      if (!text.empty()) lookUp(text);
      text.clear();
    }
  };

  if (!options.items.empty()) {
    // Arguments come in the terminal's encoding: UTF-16 is never one.
    for (const std::string& item : options.items) lookUp(item);
  } else {
    // An LF byte is always a line break but in UTF-16, which is read as
    // UTF-8 first.
    corvane::CharsetToUtf8 fromUtf16(corvane::TextEncoding::Utf16Le);
    corvane::ByteBuffer converted;
    std::string pending;
    // Line by line, so that each answer comes as soon as its line does.
    char* chunk = nullptr;
    std::size_t capacity = 0;
    bool ok = true;
    ssize_t n;
    while (ok && (n = ::getline(&chunk, &capacity, in)) > 0) {
      const std::string_view bytes(chunk, static_cast<std::size_t>(n));
      if (utf16) {
        converted.clear();
        ok = fromUtf16.Feed(bytes, converted);
        pending.append(converted.View());
      } else {
        pending.append(bytes);
      }
      takeLines(pending, false);
    }
    std::free(chunk);
    if (ok && utf16) {
      converted.clear();
      ok = fromUtf16.Finish(converted);
      pending.append(converted.View());
    }
    if (!ok) {
      takeLines(pending, false);
      std::fprintf(err, "telecode: input is not valid UTF-16 at byte %llu\n",
                   static_cast<unsigned long long>(fromUtf16.failureOffset()));
      status = 1;
    } else {
      takeLines(pending, true);
    }
  }
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "telecode: cannot write the output: %s\n", std::strerror(errno));
    return 1;
  }
  return status;
}

}  // namespace telecode
