// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "lookup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "charset_guess.h"
#include "encoding/charset_stream.h"
#include "encoding/chinese_codecs.h"
#include "encoding/qt_utf8.h"
#include "encoding/text_format.h"
#include "encoding/utf8_cp936.h"
#include "shown_item.h"
#include "table_file.h"
#include "translate/book_facts.h"
#include "translate/code_digits.h"
#include "translate/glosses.h"

namespace telecode {
namespace {

constexpr const char* kFactsFile = "telex-books.tsv";
constexpr const char* kGlossesFile = "glosses-en.tsv";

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

// What an item asks for, in order: its words apart at spaces, a word of
// four digits a code, any other word its characters one by one. None when
// the item holds a control character or bytes that are no character, or a
// word of digits is not four long (a code mistyped, not digits to look up).
std::optional<std::vector<std::string>> Pieces(std::string_view utf8) {
  std::vector<std::string> pieces;
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (utf8[i] == ' ' || utf8[i] == '\t') {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < utf8.size() && utf8[end] != ' ' && utf8[end] != '\t') ++end;
    const std::string_view word = utf8.substr(i, end - i);
    if (corvane::IsDigit(static_cast<unsigned char>(word[0])) &&
        word.find_first_not_of("0123456789") == std::string_view::npos) {
      if (word.size() != 4) return std::nullopt;
      pieces.emplace_back(word);
    } else {
      for (std::size_t k = 0; k < word.size();) {
        const std::size_t n = corvane::Utf8SequenceLength(word.substr(k));
        if (n == 0) return std::nullopt;
        const unsigned char b = static_cast<unsigned char>(word[k]);
        if (b < 0x20 || b == 0x7F || (n == 2 && b == 0xC2 && static_cast<unsigned char>(word[k + 1]) < 0xA0))
          return std::nullopt;
        pieces.emplace_back(word.substr(k, n));
        k += n;
      }
    }
    i = end;
  }
  if (pieces.empty()) return std::nullopt;
  return pieces;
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

  std::optional<corvane::Glosses> glosses;
  if (options.readings) {
    const LocatedTable glossFile = LocateTable(kGlossesFile);
    const auto glossBytes = ReadFile(glossFile.path, error);
    if (!glossBytes) {
      std::fprintf(err, "telecode: cannot read %s: %s%s\n", glossFile.path.c_str(), error.c_str(),
                   glossFile.lookedIn.empty() ? "" : (" (looked in " + glossFile.lookedIn + ")").c_str());
      return 1;
    }
    corvane::GlossesError glossError;
    glosses = corvane::Glosses::Parse(*glossBytes, &glossError);
    if (!glosses) {
      std::fprintf(err, "telecode: %s line %zu: %s\n", glossFile.path.c_str(), glossError.line, glossError.what.c_str());
      return 1;
    }
  }

  // --charset auto: told from the items, or from the whole of standard
  // input, which is then read from memory.
  Options told = options;
  std::string whole;
  std::FILE* memory = nullptr;
  if (options.charset == Charset::Auto) {
    if (options.items.empty()) {
      char chunk[65536];
      std::size_t n;
      while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0) whole.append(chunk, n);
      if (!whole.empty()) memory = ::fmemopen(whole.data(), whole.size(), "rb");
      in = memory;
    } else {
      for (const std::string& item : options.items) whole += item + '\n';
    }
    const auto guessed = GuessCharset(whole);
    if (!guessed) {
      std::fprintf(err, "telecode: the input is UTF-16 big-endian, which telecode does not read\n");
      return 1;
    }
    told.charset = *guessed;
  }
  struct CloseMemory {
    std::FILE* f;
    ~CloseMemory() {
      if (f != nullptr) std::fclose(f);
    }
  } closeMemory{memory};

  // Lines in a legacy encoding are read and written as they stand.
  const bool utf16 = told.charset == Charset::Utf16;
  const std::optional<corvane::TextEncoding> legacy = utf16 ? std::nullopt : CharsetEncoding(told.charset);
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

  // The reading and gloss of a character, as two more fields.
  const auto readings = [&](std::string_view character) {
    if (!glosses) return std::string();
    std::string fields = "\t\t";
    if (const auto gloss = glosses->Find(character)) {
      fields = '\t' + reading(gloss->mandarin) + '\t' + reading(gloss->definition);
    }
    return fields;
  };
  const bool taiwanBook = options.book == Book::Taiwan;
  int status = 0;
  const auto lookUp = [&](std::string item) {
    std::optional<std::string> utf8 = item;
    if (legacy) utf8 = ItemToUtf8(item, *legacy);
    const auto pieces = utf8 ? Pieces(*utf8) : std::nullopt;
    if (!pieces) {
      std::fprintf(err, "telecode: '%s' is neither four-digit codes nor characters\n", ShownItem(item, !legacy).c_str());
      status = 1;
      return;
    }
    std::string lines;
    for (const std::string& piece : *pieces) {
      if (piece.size() == 4 && corvane::IsFourDigits(piece.data())) {
        const corvane::CodeReadings& r = facts->ForCode(corvane::FourDigitValue(piece.data()));
        lines += piece + '\t' + reading(r.mainland) + '\t' + reading(r.taiwan) + '\t' +
                 std::string(corvane::RelationName(r.relation));
        // The reading of the code's text in the chosen book, else the other's.
        std::string_view text = taiwanBook ? r.taiwan : r.mainland;
        if (text.empty()) text = taiwanBook ? r.mainland : r.taiwan;
        const bool one = !text.empty() && corvane::Utf8SequenceLength(text) == text.size();
        lines += readings(one ? text : std::string_view());
      } else {
        const corvane::CharReadings r = facts->ForChar(piece);
        lines += reading(piece) + '\t' + std::string(r.mainland.codes) + '\t' + std::string(r.taiwan.codes) + '\t' +
                 std::string(corvane::RelationName(r.relation)) + readings(piece);
      }
      lines += '\n';
    }
    write(lines);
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
