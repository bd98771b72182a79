// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/code_page_936.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace corvane {

QByteArray ToCodePage936(const QString& text) {
  QStringEncoder encoder("windows-936");
  return encoder.encode(text);
}

QString FromCodePage936(QByteArrayView bytes) {
  // The converter keeps a trailing lead byte back, waiting for its second
  // byte, and drops it even when told to be stateless. A space after it
  // makes it an invalid pair, which it does report; the space is removed.
  QByteArray padded(bytes.data(), bytes.size());
  padded += ' ';
  QStringDecoder decoder("windows-936");
  QString text = decoder.decode(padded);
  if (text.endsWith(u' ')) text.chop(1);
  return text;
}

}  // namespace corvane
