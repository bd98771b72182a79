// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace corvane {

namespace {
constexpr char kCodePage[] = "windows-936";
}

std::string GbkText::ToBytes(QStringView text) {
  QString flat;
  flat.reserve(text.size() + text.size() / 16);
  for (QChar c : text) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n')) {
      flat += QLatin1String("\r\n");
    } else {
      flat += c;
    }
  }
  QStringEncoder encoder(kCodePage);
  const QByteArray bytes = encoder.encode(flat);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString GbkText::FromBytes(std::string_view bytes) {
  // Stateless: a lead byte at the very end is shown, not held back for a
  // continuation that never comes.
  QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
  const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return NormalizeLineBreaks(text);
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
