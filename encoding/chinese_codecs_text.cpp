// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/chinese_codecs_text.h"

#include <QChar>

#include "encoding/code_page_936_text.h"
#include "encoding/legacy_walk.h"

namespace corvane {

namespace {

// Converts between the legacy Chinese byte encodings and UTF-16 text. Decoding writes a character
// or a byte escape for each piece the walk reports; encoding and the held test share
// ForEachCharacter, which separates escapes from characters, and ask AppendLegacyCharacter for the
// bytes. Code page 936 is encoded by EncodeCp936 instead.
void AppendUtf16(char32_t c, char16_t*& out) {
  if (c >= 0x10000) {
    *out++ = QChar::highSurrogate(c);
    *out++ = QChar::lowSurrogate(c);
  } else {
    *out++ = static_cast<char16_t>(c);
  }
}

// Calls each(c) for every character of text but byte escapes, which go to
// escape(byte); a lone surrogate is itself. False as soon as each is.
template <class Each, class Escape>
bool ForEachCharacter(QStringView text, Each&& each, Escape&& escape) {
  const char16_t* p = text.utf16();
  const char16_t* const end = p + text.size();
  while (p < end) {
    const char16_t u = *p++;
    if (IsByteEscape(u)) {
      escape(static_cast<char>(u - kByteEscapeFirst));
      continue;
    }
    char32_t c = u;
    // A high surrogate without its low half goes to each alone, and AppendLegacyCharacter refuses
    // it.
    if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) c = QChar::surrogateToUcs4(u, *p++);
    if (!each(c)) return false;
  }
  return true;
}

}  // namespace

QString DecodeLegacyChinese(std::string_view bytes, TextEncoding encoding) {
  QString text;
  // One unit per byte is room enough: an escape takes one byte, and a character needing two units
  // comes from at least two bytes.
  text.resize(static_cast<qsizetype>(bytes.size()));
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  char16_t* const start = out;
  WalkLegacyChinese(bytes, encoding, [&out](char32_t c, unsigned char byte, int) {
    if (c == 0) {
      *out++ = ByteEscape(byte);
    } else {
      AppendUtf16(c, out);
    }
  });
  text.truncate(out - start);
  return text;
}

void AppendLegacyChinese(QStringView text, TextEncoding encoding, std::string& out) {
  // EncodeCp936 tries a fold before it writes '?'; the other encodings go straight to '?'.
  if (encoding == TextEncoding::Cp936) {
    out += EncodeCp936(text);
    return;
  }
  ForEachCharacter(
      text,
      [&](char32_t c) {
        if (!AppendLegacyCharacter(c, encoding, out)) out += '?';
        return true;
      },
      [&](char byte) { out += byte; });
}

bool HeldByLegacyChinese(QStringView text, TextEncoding encoding) {
  std::string scratch;
  return ForEachCharacter(
      text,
      [&](char32_t c) {
        // The bytes are thrown away; only whether they could be written counts.
        scratch.clear();
        return c == 0x2028 || c == 0x2029 || AppendLegacyCharacter(c, encoding, scratch);
      },
      [](char) {});
}

}  // namespace corvane
