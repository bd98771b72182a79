// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "codes_to_text.h"

#include <algorithm>
#include <optional>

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

bool IsDigit(unsigned char b) { return b >= '0' && b <= '9'; }

// Bytes before four final digits that keep them from being a code.
bool IsBlocking(unsigned char b) {
  switch (b) {
    case '#': case '$': case '%': case '&': case '(': case '+': case '-': case '/': case '=':
      return true;
    default:
      return IsDigit(b);
  }
}

// The first character-aware occurrence of one byte or of CR LF at or after
// a position. Every rest starts at a character start of the whole text's
// walk, so searching the whole text from there finds what a search of the
// rest finds. Each cursor only moves forward, so all searches of one
// translation together read the text once per pattern.
class Cursor {
 public:
  Cursor(std::string_view text, char first, bool crlf) : text_(text), first_(first), crlf_(crlf) {}

  std::size_t From(std::size_t rest) {
    if (searched_ && (found_ == kNowhere || found_ >= rest)) return found_;  // still the first in the rest
    searched_ = true;
    found_ = kNowhere;
    const std::size_t width = crlf_ ? 2 : 1;
    for (std::size_t c = rest; c + width <= text_.size();) {
      if (text_[c] == first_ && (!crlf_ || text_[c + 1] == '\n')) return found_ = c;
      c += IsLeadByte(static_cast<unsigned char>(text_[c])) ? 2 : 1;
    }
    return found_;
  }

 private:
  std::string_view text_;
  char first_;
  bool crlf_;
  bool searched_ = false;
  std::size_t found_ = kNowhere;
};

}  // namespace

std::string CodesToText(const TelegraphTable& table, std::string_view text, const Pump& pump) {
  const std::size_t n = text.size();
  Cursor space(text, ' ', false), cr(text, '\r', false), lf(text, '\n', false), crlf(text, '\r', true);
  auto pick = [](std::size_t line, Kind lineKind, std::size_t s) -> std::optional<Separator> {
    if (line != kNowhere && (s == kNowhere || line < s)) return Separator{line, lineKind};
    if (s != kNowhere) return Separator{s, Kind::kSpace};
    return std::nullopt;
  };

  // The first search looks for CR LF, else LF, but never a lone CR.
  std::optional<Separator> sep;
  {
    const std::size_t s = space.From(0);
    const std::size_t pair = crlf.From(0);
    sep = pair != kNowhere ? pick(pair, Kind::kCrLf, s) : pick(lf.From(0), Kind::kLoneBreak, s);
  }
  if (!sep) return std::string(text);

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

    const std::size_t t = sep->pos - rest;
    const std::size_t take = SeparatorLength(sep->kind);
    bool translated = false;
    if (t >= 4) {
      const std::size_t digits = sep->pos - 4;
      if (IsDigit(text[digits]) && IsDigit(text[digits + 1]) && IsDigit(text[digits + 2]) &&
          IsDigit(text[digits + 3]) && (t == 4 || !IsBlocking(static_cast<unsigned char>(text[digits - 1])))) {
        if (const auto hanzi = table.TextForCode(text.substr(digits, 4))) {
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

    // The later searches take the nearest of CR LF, lone CR and lone LF.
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
    sep = pick(line, lineKind, s);
    if (!sep) sep = Separator{n, Kind::kEndOfText};
  }
  return out;
}

}  // namespace corvane
