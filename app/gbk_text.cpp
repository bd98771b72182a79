// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace corvane {

namespace {
constexpr char kCodePage[] = "windows-936";
}

std::string GbkText::ToBytes(QStringView text) {
  // Separators become LF in place, then each LF becomes CR LF in the bytes:
  // code page 936 never uses 0x0A as the second byte of a character.
  QString flat = text.toString();
  QChar* data = flat.data();
  for (qsizetype i = 0; i < flat.size(); ++i) {
    if (data[i] == QChar::ParagraphSeparator || data[i] == QChar::LineSeparator) data[i] = QLatin1Char('\n');
  }
  QStringEncoder encoder(kCodePage);
  const QByteArray encoded = encoder.encode(flat);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(encoded.size()) + static_cast<std::size_t>(encoded.count('\n')));
  const char* p = encoded.constData();
  const char* const end = p + encoded.size();
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (lf == nullptr) lf = end;
    bytes.append(p, lf);
    if (lf < end) bytes.append("\r\n");
    p = lf + 1;
  }
  return bytes;
}

QString GbkText::FromBytes(std::string_view bytes) {
  // Line breaks are made LF at the byte level, where CR and LF are never
  // part of a two-byte character.
  std::string lines;
  lines.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t cr = bytes.find('\r', i);
    if (cr == std::string_view::npos) {
      lines.append(bytes.substr(i));
      break;
    }
    lines.append(bytes.substr(i, cr - i));
    lines += '\n';
    i = cr + 1;
    if (i < bytes.size() && bytes[i] == '\n') ++i;
  }
  // The decoder holds back a lead byte at the very end for a continuation
  // that never comes; it is shown as a replacement character instead.
  std::size_t pos = 0;
  while (pos < lines.size()) {
    const auto b = static_cast<unsigned char>(lines[pos]);
    pos += (b >= 0x81 && b <= 0xFE) ? 2 : 1;
  }
  const bool cutLead = pos > lines.size();
  if (cutLead) lines.pop_back();
  QStringDecoder decoder(kCodePage);
  QString text = decoder.decode(QByteArrayView(lines.data(), static_cast<qsizetype>(lines.size())));
  if (cutLead) text += QChar(QChar::ReplacementCharacter);
  return text;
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
