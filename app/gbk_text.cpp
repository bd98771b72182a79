// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/gbk_text.h"

#include "edge/code_page_936.h"
#include "edge/text_file.h"

namespace corvane {

std::string GbkText::ToBytes(QStringView text) { return EncodeTextFile(text, TextFormat{}); }

QString GbkText::FromBytes(std::string_view bytes) {
  // CR and LF bytes are never part of a two-byte character, so they decode
  // to CR and LF characters one for one.
  return NormalizeLineBreaks(DecodeCp936(bytes));
}

QString GbkText::NormalizeLineBreaks(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r')) {
      out += QLatin1Char('\n');
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace corvane
