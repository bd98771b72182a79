// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "tests/reference/reference_translate.h"

#include <cstdlib>

namespace corvane::reference {

// Plain reference translation between text and telegraph codes, working on raw table bytes and
// searching them from the start for each lookup. TextToCodes asks CodeForChar for each two-byte
// unit and falls back on FoldPunctuation; CodesToText cuts its input at separators and lets
// HandleToken translate a token through TextForCode or copy it. The searches go through
// FindMultibyte, which matches only at character starts. The table the lookups receive is meant to
// be what TableContent returns, the file's bytes up to the first NUL.
std::string TableContent(std::string_view fileBytes) {
  std::string out;
  for (char c : fileBytes) {
    if (c == '\0') break;
    out += c;
  }
  return out;
}

// 0x80 and 0xFF fall outside the range, so searches step over them as single bytes, whereas
// TextToCodes takes two bytes for anything from 0x80 up.
bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// Compares the pattern only where a character starts, so a trail byte that equals it is no hit: in
// C4 0D 0D 0A a search for CR gives 2, not 1. Empty text gives nothing, whatever the pattern.
std::optional<std::size_t> FindMultibyte(std::string_view text, std::string_view pattern) {
  if (text.empty()) return std::nullopt;
  // Signed lengths let the difference below go negative when the pattern is longer than the text;
  // unsigned it would wrap and the loop would read past the end.
  const long long textLength = static_cast<long long>(text.size());
  const long long patternLength = static_cast<long long>(pattern.size());
  long long c = 0;
  while (c < textLength && c <= textLength - patternLength) {
    bool equal = true;
    for (long long k = 0; k < patternLength; ++k) {
      if (text[c + k] != pattern[k]) {
        equal = false;
        break;
      }
    }
    if (equal) return static_cast<std::size_t>(c);
    if (IsLeadByte(static_cast<unsigned char>(text[c])))
      c += 2;
    else
      c += 1;
  }
  return std::nullopt;
}

// A negative start moves to 0 without shortening the count, so Mid(s, -2, 2) gives the first two
// bytes. A range past the end is cut short.
std::string Mid(std::string_view s, long long pos, long long count) {
  if (pos < 0) pos = 0;
  if (count < 0) count = 0;
  const long long length = static_cast<long long>(s.size());
  std::string out;
  for (long long i = pos; i < pos + count && i < length; ++i) out += s[i];
  return out;
}

std::string Left(std::string_view s, long long n) { return Mid(s, 0, n); }

// An entry's code follows its two-byte character, so a character found at offset 6 has its code in
// bytes 8 to 11. The first match wins.
std::optional<std::string> CodeForChar(std::string_view table, std::string_view unit) {
  const auto p = FindMultibyte(table, unit);
  if (!p) return std::nullopt;
  return Mid(table, static_cast<long long>(*p) + 2, 4);
}

std::optional<std::string> TextForCode(std::string_view table, std::string_view code) {
  const auto p = FindMultibyte(table, code);
  if (!p) return std::nullopt;
  // atoi needs a terminating NUL, which a string_view does not promise.
  const std::string terminated(code);
  const int value = std::atoi(terminated.c_str());
  const long long at = static_cast<long long>(*p);
  // Codes up to 9700 stand right behind a two-byte character. Higher ones may follow longer text,
  // which runs from the line's start to the code: with "\nabc" just before the code, the result is
  // "abc".
  if (value <= 9700) return Mid(table, at - 2, 2);
  const std::string window = Mid(table, at - 10, 10);
  const auto lf = FindMultibyte(window, "\n");
  // With no line feed in the ten bytes the code stands for itself, which the caller still treats
  // as a translation.
  if (!lf) return std::string(code);
  const long long after = static_cast<long long>(*lf) + 1;
  return Mid(window, after, static_cast<long long>(window.size()) - after);
}

// Typed from the list of marks: mark bytes, then the replacement.
const std::string PunctuationMap =
    "\xA1\xA3."     // 1  full stop
    "\xA3\xAC,"     // 2  comma
    "\xA1\xA2,"     // 3  enumeration comma
    "\xA3\xBB;"     // 4
    "\xA3\xBA:"     // 5
    "\xA3\xBF?"     // 6
    "\xA3\xA1!"     // 7
    "\xA1\xAD-"     // 8  ellipsis
    "\xA1\xAA-"     // 9  dash
    "\xA1\xA4."     // 10 middle dot
    "\xA1\xA5-"     // 11 macron
    "\xA1\xA6~"     // 12 caron
    "\xA1\xA7\""    // 13 diaeresis
    "\xA1\xAE'"     // 14
    "\xA1\xAF'"     // 15
    "\xA1\xB0\""    // 16
    "\xA1\xB1\""    // 17
    "\xA1\xA9?"     // 18 iteration mark
    "\xA1\xAB~"     // 19
    "\xA1\xAC|"     // 20
    "\xA1\xC3:"     // 21
    "\xA3\xA2\""    // 22
    "\xA3\xA7'"     // 23
    "\xA3\xE0'"     // 24
    "\xA3\xFC|"     // 25
    "\xA1\xA8\""    // 26
    "\xA1\xB2("     // 27
    "\xA1\xB3)"     // 28
    "\xA1\xB4<"     // 29
    "\xA1\xB5>"     // 30
    "\xA1\xB6<"     // 31
    "\xA1\xB7>"     // 32
    "\xA1\xB8<"     // 33
    "\xA1\xB9>"     // 34
    "\xA1\xBA<"     // 35
    "\xA1\xBB>"     // 36
    "\xA3\xAE."     // 37
    "\xA1\xBC["     // 38
    "\xA1\xBD]"     // 39
    "\xA1\xBE["     // 40
    "\xA1\xBF]"     // 41
    "\xA3\xA8("     // 42
    "\xA3\xA9)"     // 43
    "\xA3\xDB["     // 44
    "\xA3\xDD]"     // 45
    "\xA3\xFB{"     // 46
    "\xA3\xFD}";    // 47

// Map entries are three bytes, mark then replacement: A3 AC is found at offset 3 and its comma at
// 5. A mark not listed becomes '?'.
char FoldPunctuation(std::string_view unit) {
  const auto p = FindMultibyte(PunctuationMap, unit);
  if (!p) return '?';
  const std::string replacement = Mid(PunctuationMap, static_cast<long long>(*p) + 2, 1);
  return replacement.empty() ? '?' : replacement[0];
}

std::string TextToCodes(std::string_view table, std::string_view text) {
  std::string output;
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      output += static_cast<char>(b);
      i += 1;
      continue;
    }
    // A lone high byte at the end gives a one-byte unit, and the step of two then ends the loop.
    const std::string unit = Mid(text, static_cast<long long>(i), 2);
    const auto code = CodeForChar(table, unit);
    if (code) {
      output += *code;
      // The space lets CodesToText find the end of the code; folded marks get none.
      output += ' ';
    } else {
      output += FoldPunctuation(unit);
    }
    i += 2;
  }
  return output;
}

namespace {

enum class Kind { Space, CrLf, LoneBreak, EndOfText };

struct Separator {
  std::size_t position;
  Kind kind;
};

// Finds only the first cut, by its own rules: a lone CR does not count, and a CR LF anywhere hides
// an earlier lone LF. In "0132\n1170\r\n" the cut is at 9, so both numbers form one token.
std::optional<Separator> FirstSeparator(std::string_view text) {
  const auto s = FindMultibyte(text, " ");
  std::optional<Separator> l;
  if (const auto crlf = FindMultibyte(text, "\r\n")) {
    l = Separator{*crlf, Kind::CrLf};
  } else if (const auto lf = FindMultibyte(text, "\n")) {
    l = Separator{*lf, Kind::LoneBreak};
  }
  if (l && (!s || l->position < *s)) return l;
  if (s) return Separator{*s, Kind::Space};
  return std::nullopt;
}

// Used after the first cut. Here a lone CR or LF ahead of the first CR LF does count, so
// "0132\r1170\r\n" is cut at 4. The end of the text closes the last token.
Separator NextSeparator(std::string_view rest) {
  const auto s = FindMultibyte(rest, " ");
  std::optional<Separator> l;
  if (const auto c = FindMultibyte(rest, "\r\n")) {
    // Both exist here: the pair's own CR and LF stand at character starts.
    const auto cr = FindMultibyte(rest, "\r");
    const auto lf = FindMultibyte(rest, "\n");
    std::size_t m = *c;
    if (cr && *cr < m) m = *cr;
    if (lf && *lf < m) m = *lf;
    // Equality means the CR found is the pair's own.
    if (m < *c)
      l = Separator{m, Kind::LoneBreak};
    else
      l = Separator{*c, Kind::CrLf};
  } else if (const auto lf = FindMultibyte(rest, "\n")) {
    l = Separator{*lf, Kind::LoneBreak};
  } else if (const auto cr = FindMultibyte(rest, "\r")) {
    l = Separator{*cr, Kind::LoneBreak};
  }
  if (l && (!s || l->position < *s)) return *l;
  if (s) return Separator{*s, Kind::Space};
  return Separator{rest.size(), Kind::EndOfText};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Tells whether the byte before a token's last four digits marks them as part of a longer number
// or expression: "x0132" may be translated, "10132" and "#0132" are copied.
bool IsBlocking(char c) {
  switch (c) {
    case '#': case '$': case '%': case '&': case '(': case '+': case '-': case '/': case '=':
      return true;
    default:
      return IsDigit(c);
  }
}

// The separator's own bytes, as copied with an untranslated token.
std::string SeparatorBytes(std::string_view rest, const Separator& sep) {
  switch (sep.kind) {
    case Kind::Space: return " ";
    case Kind::CrLf: return "\r\n";
    case Kind::LoneBreak: return Mid(rest, static_cast<long long>(sep.position), 1);
    case Kind::EndOfText: return "";
  }
  return "";
}

// Appends exactly one piece to output: the token unchanged with its separator, or the token with
// its last four digits replaced by their text. Fewer than four bytes, a non-digit among the last
// four, a blocking byte or an unknown code all lead to the copy.
void HandleToken(std::string_view table, std::string_view rest, const Separator& sep, std::string& output) {
  const long long t = static_cast<long long>(sep.position);
  const std::string token = Left(rest, t);
  const std::string copy = token + SeparatorBytes(rest, sep);
  if (t < 4) {
    output += copy;
    return;
  }
  for (long long k = t - 4; k < t; ++k) {
    if (!IsDigit(token[k])) {
      output += copy;
      return;
    }
  }
  if (t > 4 && IsBlocking(token[t - 5])) {
    output += copy;
    return;
  }
  const std::string code = Mid(token, t - 4, 4);
  const auto text = TextForCode(table, code);
  if (!text) {
    output += copy;
    return;
  }
  output += Left(token, t - 4);
  output += *text;
  // A space is dropped so that translated characters join up. Any other ending becomes CR LF, even
  // a lone break or the end of the text.
  if (sep.kind != Kind::Space) output += "\r\n";
}

}  // namespace

std::string CodesToText(std::string_view table, std::string_view text) {
  std::string rest(text);
  std::string output;
  const auto first = FirstSeparator(rest);
  // Text without any separator comes back untouched, even a single valid code.
  if (!first) return std::string(text);
  Separator sep = *first;
  for (;;) {
    HandleToken(table, rest, sep, output);
    if (sep.kind == Kind::EndOfText) break;
    const long long taken = static_cast<long long>(sep.position) + (sep.kind == Kind::CrLf ? 2 : 1);
    rest = Mid(rest, taken, static_cast<long long>(rest.size()) - taken);
    // Input that ends with its separator stops here, so "0132 " gains no line end, while the last
    // code of " 0132" does.
    if (rest.empty()) break;
    sep = NextSeparator(rest);
  }
  return output;
}

}  // namespace corvane::reference
