// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/code_page_936_text.h"

#include <QChar>

namespace corvane {

// Converts code page 936 bytes to UTF-16 and back through the built-in tables, and tells whether a
// text fits without loss. A byte that forms no character is decoded to a byte escape, which the
// encoder turns back into that byte. The encoder tries a character's own code, then its fold, then
// writes '?'.
QString DecodeCp936(std::string_view bytes) {
  const CodePage936& cp = CodePage936::Get();
  QString text;
  text.resize(static_cast<qsizetype>(bytes.size()));
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  char16_t* const start = out;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p < end) {
    const unsigned char b = *p;
    // NUL goes on to the table, which has no character for it, and becomes U+F700.
    if (b < 0x80 && b != 0) {
      *out++ = b;
      ++p;
      continue;
    }
    if (CodePage936::IsLeadByte(b) && p + 1 < end) {
      // If the pair is none, only the lead byte is consumed below, and the next byte gets its own
      // turn.
      const char16_t c = cp.DecodePair(b, p[1]);
      if (c != 0) {
        *out++ = c;
        p += 2;
        continue;
      }
    }
    const char16_t c = cp.DecodeByte(b);
    *out++ = c != 0 ? c : ByteEscape(b);
    ++p;
  }
  text.truncate(out - start);
  return text;
}

std::string EncodeCp936(QStringView text, EncodeReport* report) {
  const CodePage936& cp = CodePage936::Get();
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()) * 2);
  const char16_t* const begin = text.utf16();
  const char16_t* const end = begin + text.size();
  for (const char16_t* p = begin; p < end;) {
    const char16_t u = *p;
    if (u < 0x80) {
      out += static_cast<char>(u);
      ++p;
      continue;
    }
    if (IsByteEscape(u)) {
      out += static_cast<char>(u - kByteEscapeFirst);
      ++p;
      continue;
    }
    char32_t c = u;
    const char16_t* const at = p;
    ++p;
    if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) c = QChar::surrogateToUcs4(u, *p++);
    const std::uint16_t seq = cp.Encode(c);
    if (seq != 0 && !QChar::isSurrogate(c)) {
      if (seq >= 0x100) out += static_cast<char>(seq >> 8);
      out += static_cast<char>(seq & 0xFF);
      continue;
    }
    if (!QChar::isSurrogate(c) && AppendFold(c, out)) {
      if (report != nullptr) ++report->folded;
      continue;
    }
    out += '?';
    if (report != nullptr) {
      // at is the first unit of the character, even when a surrogate pair was read.
      if (report->replaced++ == 0) report->firstReplaced = static_cast<std::size_t>(at - begin);
    }
  }
  return out;
}

bool HeldByCp936(QStringView text) {
  const CodePage936& cp = CodePage936::Get();
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || IsByteEscape(u)) continue;
    // Surrogates are refused singly, since the code page encodes nothing from U+10000 up; a
    // character that would only fold is not held either.
    if (QChar::isSurrogate(u) || cp.Encode(u) == 0) return false;
  }
  return true;
}

}  // namespace corvane
