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
  // The decoder holds back a lead byte at the very end for a continuation
  // that never comes; it is shown as a replacement character instead.
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    i += (b >= 0x81 && b <= 0xFE) ? 2 : 1;
  }
  const bool cutLead = i > bytes.size();
  const std::string_view whole = cutLead ? bytes.substr(0, bytes.size() - 1) : bytes;
  QStringDecoder decoder(kCodePage);
  QString text = decoder.decode(QByteArrayView(whole.data(), static_cast<qsizetype>(whole.size())));
  if (cutLead) text += QChar(QChar::ReplacementCharacter);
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
