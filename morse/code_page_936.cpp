// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/code_page_936.h"

#include <string>
#include <string_view>

#include "edge/code_page_936.h"

namespace corvane {

QByteArray ToCodePage936(const QString& text) {
  const std::string bytes = EncodeCp936(text);
  // The size is passed along, so zero bytes in the text do not cut the result short.
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString FromCodePage936(QByteArrayView bytes) {
  QString text = DecodeCp936(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
  // Each undecodable byte stands in the decoded text as one escape code unit, so it is swapped in
  // place and the length stays.
  for (QChar& c : text) {
    if (IsByteEscape(c.unicode())) c = QChar(QChar::ReplacementCharacter);
  }
  return text;
}

}  // namespace corvane
