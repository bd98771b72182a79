// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/code_page_936_converter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstddef>
#include <vector>

#include "encoding/code_page_936.h"

namespace corvane {

namespace {

constexpr char kConverterName[] = "windows-936";

bool IsTrailByte(unsigned trail) { return trail >= 0x40 && trail <= 0xFE && trail != 0x7F; }

}  // namespace

std::unique_ptr<CodePage936Tables> CodePage936FromConverter() {
  QStringDecoder decoder(kConverterName, QStringDecoder::Flag::Stateless);
  QStringEncoder encoder(kConverterName, QStringEncoder::Flag::Stateless);
  if (!decoder.isValid() || !encoder.isValid()) return nullptr;
  auto tables = std::make_unique<CodePage936Tables>();

  // Every candidate sequence, each followed by LF: LF is never a trail byte,
  // so one converter call decodes them all and the LFs keep them apart
  // whatever the converter makes of an invalid pair.
  std::vector<std::uint16_t> sequences;
  QByteArray bytes;
  // 0xFF, which the converter maps to a private-use character, stays a byte
  // escape like every other byte that is no character.
  for (unsigned b = 0x01; b <= 0x80; ++b) {
    if (b == '\n') continue;
    sequences.push_back(static_cast<std::uint16_t>(b));
    bytes.append(static_cast<char>(b)).append('\n');
  }
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      if (!IsTrailByte(trail)) continue;
      sequences.push_back(static_cast<std::uint16_t>(lead << 8 | trail));
      bytes.append(static_cast<char>(lead)).append(static_cast<char>(trail)).append('\n');
    }
  }
  const QString decoded = decoder.decode(bytes);

  // Candidates: exactly one BMP character (not the replacement character and
  // not a byte escape) between the LFs.
  std::vector<char16_t> candidate(sequences.size(), 0);
  qsizetype pos = 0;
  for (std::size_t i = 0; i < sequences.size() && pos < decoded.size(); ++i) {
    const qsizetype lf = decoded.indexOf(QLatin1Char('\n'), pos);
    if (lf < 0) break;
    if (lf == pos + 1) {
      const char16_t c = decoded.at(pos).unicode();
      if (c != QChar::ReplacementCharacter && !QChar::isSurrogate(c) && !IsByteEscape(c)) candidate[i] = c;
    }
    pos = lf + 1;
  }

  // Keep only sequences that the encoder turns back into the same bytes.
  QString chars;
  std::vector<std::size_t> which;
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    if (candidate[i] == 0) continue;
    chars.append(QChar(candidate[i])).append(QLatin1Char('\n'));
    which.push_back(i);
  }
  const QByteArray encoded = encoder.encode(chars);
  qsizetype at = 0;
  for (const std::size_t i : which) {
    const qsizetype lf = encoded.indexOf('\n', at);
    if (lf < 0) break;
    const QByteArrayView piece(encoded.constData() + at, lf - at);
    at = lf + 1;
    const std::uint16_t seq = sequences[i];
    const bool same = seq < 0x100 ? piece.size() == 1 && static_cast<unsigned char>(piece[0]) == seq
                                  : piece.size() == 2 && static_cast<unsigned char>(piece[0]) == (seq >> 8) &&
                                        static_cast<unsigned char>(piece[1]) == (seq & 0xFF);
    if (!same) continue;
    const char16_t c = candidate[i];
    if (seq < 0x100) {
      tables->single[seq] = c;
    } else {
      tables->pairs[seq] = c;
    }
    if (tables->encode[c] == 0) tables->encode[c] = seq;
  }
  // LF itself, kept out of the checks as their separator.
  tables->single['\n'] = u'\n';
  tables->encode[u'\n'] = '\n';
  return tables;
}

std::optional<std::string> CodePage936FoldFromQt(char32_t c, const CodePage936Tables& tables) {
  QString one;
  if (c < 0x10000) {
    one.append(QChar(static_cast<char16_t>(c)));
  } else {
    one.append(QChar(QChar::highSurrogate(c))).append(QChar(QChar::lowSurrogate(c)));
  }
  const QString fold = one.normalized(QString::NormalizationForm_KC);
  if (fold == one) return std::nullopt;
  std::string bytes;
  for (const char32_t f : fold.toUcs4()) {
    const std::uint16_t seq = f < 0x10000 ? tables.encode[f] : 0;
    if (seq == 0 || IsByteEscape(f)) return std::nullopt;
    if (seq >= 0x100) bytes += static_cast<char>(seq >> 8);
    bytes += static_cast<char>(seq & 0xFF);
  }
  return bytes;
}

}  // namespace corvane
