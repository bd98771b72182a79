// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "codes_to_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "ascii_run.h"
#include "code_digits.h"
#include "find_multibyte.h"

namespace corvane {

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

enum class Kind { kSpace, kCrLf, kLoneBreak, kEndOfText };

struct Separator {
  std::size_t pos;  // in the whole text
  Kind kind;
};

std::size_t SeparatorLength(Kind kind) {
  switch (kind) {
    case Kind::kSpace:
    case Kind::kLoneBreak:
      return 1;
    case Kind::kCrLf:
      return 2;
    case Kind::kEndOfText:
      return 0;
  }
  return 0;
}

// The first character-aware occurrence of one byte or of CR LF at or after
// a position. Every rest starts at a character start of the whole text's
// walk, so searching the whole text from there finds what a search of the
// rest finds. Each cursor only moves forward, so all searches of one
// translation together read the text once per pattern.
class Cursor {
 public:
  Cursor(std::string_view text, bool everyByteStartsACharacter, char first, bool crlf)
      : text_(text), plain_(everyByteStartsACharacter), first_(first), width_(crlf ? 2 : 1) {}

  std::size_t From(std::size_t rest) {
    if (searched_ && (found_ == kNowhere || found_ >= rest)) return found_;  // still the first in the rest
    searched_ = true;
    found_ = plain_ ? SearchBytes(rest) : SearchCharacters(rest);
    return found_;
  }

 private:
  bool MatchesAt(std::size_t c) const { return text_[c] == first_ && (width_ == 1 || text_[c + 1] == '\n'); }

  // Without lead bytes every position is a character start: memchr will do.
  std::size_t SearchBytes(std::size_t c) const {
    const char* base = text_.data();
    while (c + width_ <= text_.size()) {
      const void* hit = std::memchr(base + c, first_, text_.size() - c);
      if (hit == nullptr) break;
      const auto q = static_cast<std::size_t>(static_cast<const char*>(hit) - base);
      if (q + width_ > text_.size()) break;
      if (MatchesAt(q)) return q;
      c = q + 1;
    }
    return kNowhere;
  }

  std::size_t SearchCharacters(std::size_t c) const {
    while (c + width_ <= text_.size()) {
      if (MatchesAt(c)) return c;
      c += IsLeadByte(static_cast<unsigned char>(text_[c])) ? 2 : 1;
    }
    return kNowhere;
  }

  std::string_view text_;
  bool plain_;
  char first_;
  std::size_t width_;
  bool searched_ = false;
  std::size_t found_ = kNowhere;
};

// Code text is nearly always ASCII: test eight bytes at a time for a high
// bit, and look closer only where one is set.
bool HasLeadByte(std::string_view text) {
  const auto* const data = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = static_cast<std::size_t>(AsciiRunEnd(data, data + text.size()) - data); i < text.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(text[i]))) return true;
  }
  return false;
}

std::string Translate(const TelegraphTable& table, std::string_view text, const Pump& pump, bool firstToken) {
  const std::size_t n = text.size();
  const bool plain = !HasLeadByte(text);
  Cursor space(text, plain, ' ', false), cr(text, plain, '\r', false), lf(text, plain, '\n', false),
      crlf(text, plain, '\r', true);
  auto pick = [](std::size_t line, Kind lineKind, std::size_t s) -> std::optional<Separator> {
    if (line != kNowhere && (s == kNowhere || line < s)) return Separator{line, lineKind};
    if (s != kNowhere) return Separator{s, Kind::kSpace};
    return std::nullopt;
  };

  // The first search looks for CR LF, else LF, but never a lone CR. Text
  // after a line break starts with the search that every later token uses.
  std::optional<Separator> sep;
  if (firstToken) {
    const std::size_t s = space.From(0);
    const std::size_t pair = crlf.From(0);
    sep = pair != kNowhere ? pick(pair, Kind::kCrLf, s) : pick(lf.From(0), Kind::kLoneBreak, s);
  }
  if (firstToken && !sep) return std::string(text);

  // The later searches take the nearest of CR LF, lone CR and lone LF.
  auto next = [&](std::size_t rest) {
    const std::size_t s = space.From(rest);
    const std::size_t pair = crlf.From(rest);
    std::size_t line;
    Kind lineKind = Kind::kLoneBreak;
    if (pair != kNowhere) {
      const std::size_t m = std::min(cr.From(rest), lf.From(rest));
      if (m < pair) {
        line = m;
      } else {
        line = pair;
        lineKind = Kind::kCrLf;
      }
    } else {
      line = lf.From(rest);
      if (line == kNowhere) line = cr.From(rest);
    }
    return pick(line, lineKind, s).value_or(Separator{n, Kind::kEndOfText});
  };

  std::string out;
  out.reserve(n + n / 4 + 16);
  std::size_t rest = 0;
  unsigned untilPump = 0;
  for (;;) {
    if (untilPump == 0) {
      if (pump) pump();
      untilPump = kPumpInterval;
    }
    --untilPump;

    if (!sep) {
      // Most code text is four digits and a space, token after token. That
      // space is the nearest separator, since digits are neither CR nor LF.
      if (rest + 5 <= n && text[rest + 4] == ' ' && IsFourDigits(text.data() + rest)) {
        if (const auto hanzi = table.TextForCodeValue(FourDigitValue(text.data() + rest))) {
          out.append(*hanzi);
        } else {
          out.append(text.data() + rest, 5);
        }
        rest += 5;
        if (rest >= n) break;
        continue;
      }
      sep = next(rest);
    }

    const std::size_t t = sep->pos - rest;
    const std::size_t take = SeparatorLength(sep->kind);
    bool translated = false;
    if (t >= 4) {
      const std::size_t digits = sep->pos - 4;
      if (IsFourDigits(text.data() + digits) &&
          (t == 4 || !IsBlocking(static_cast<unsigned char>(text[digits - 1])))) {
        if (const auto hanzi = table.TextForCodeValue(FourDigitValue(text.data() + digits))) {
          out.append(text.substr(rest, t - 4));
          out.append(*hanzi);
          if (sep->kind != Kind::kSpace) out.append("\r\n");
          translated = true;
        }
      }
    }
    if (!translated) out.append(text.substr(rest, t + take));

    if (sep->kind == Kind::kEndOfText) break;
    rest = sep->pos + take;
    if (rest >= n) break;
    sep.reset();
  }
  return out;
}

}  // namespace

std::string CodesToText(const TelegraphTable& table, std::string_view text, const Pump& pump) {
  return Translate(table, text, pump, true);
}

std::string CodesToTextAfterBreak(const TelegraphTable& table, std::string_view text, const Pump& pump) {
  if (text.empty()) return {};
  return Translate(table, text, pump, false);
}

}  // namespace corvane
