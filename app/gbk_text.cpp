// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/gbk_text.h"

#include "encoding/code_page_936_text.h"
#include "files/text_file.h"

namespace corvane {

std::string GbkText::ToBytes(QStringView text) { return EncodeTextFile(text, TextFormat{}); }

QString GbkText::FromBytes(std::string_view bytes) {
  // CR and LF bytes are never part of a two-byte character, so they decode
  // to CR and LF characters one for one.
  QString text = DecodeCp936(bytes);
  NormalizeInPlace(text);
  return text;
}

QString GbkText::NormalizeLineBreaks(QStringView text) {
  QString out = text.toString();
  NormalizeInPlace(out);
  return out;
}

void GbkText::NormalizeInPlace(QString& text) {
  const qsizetype first = text.indexOf(QLatin1Char('\r'));
  if (first < 0) return;
  char16_t* p = reinterpret_cast<char16_t*>(text.data());
  const qsizetype n = text.size();
  qsizetype w = first;
  for (qsizetype r = first; r < n; ++r) {
    char16_t c = p[r];
    if (c == u'\r') {
      c = u'\n';
      if (r + 1 < n && p[r + 1] == u'\n') ++r;
    }
    p[w++] = c;
  }
  text.truncate(w);
}

}  // namespace corvane
