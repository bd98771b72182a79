// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/chinese_codecs_converter.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <string>
#include <vector>

#include "encoding/pane_keeps.h"

namespace corvane {

namespace {

// Builds the tables by trial: for each charset it lists candidate byte sequences, decodes them in
// one call, encodes the surviving characters in a second, and keeps a character only where the
// same bytes return. FillBig5 and the four-byte loop make the lists and place the results;
// RoundTrips does the trial and answers in list order, which ties each character to its table
// slot.
bool IsBig5Trail(unsigned trail) { return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE); }

// Candidates decoded in one converter call, each followed by LF (never part
// of a sequence), then kept only when their one character encodes back to
// the same bytes. Gives the character of each sequence, 0 for none.
std::vector<char32_t> RoundTrips(const char* name, const std::vector<std::string>& sequences) {
  QByteArray bytes;
  for (const std::string& s : sequences) bytes.append(s.data(), static_cast<qsizetype>(s.size())).append('\n');
  QStringDecoder decoder(name, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder.decode(bytes);

  std::vector<char32_t> chars(sequences.size(), 0);
  qsizetype pos = 0;
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    const qsizetype lf = decoded.indexOf(QLatin1Char('\n'), pos);
    // With a separator missing the pairing is lost, so the rest stay 0.
    if (lf < 0) break;
    char32_t c = 0;
    // One unit, or one surrogate pair below, counts as one character; longer or empty output
    // leaves c at 0.
    if (lf == pos + 1) {
      c = decoded.at(pos).unicode();
    } else if (lf == pos + 2 && decoded.at(pos).isHighSurrogate() && decoded.at(pos + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(decoded.at(pos), decoded.at(pos + 1));
    }
    // ASCII from a multibyte sequence would read as the plain byte's.
    if (c >= 0x80 && c != QChar::ReplacementCharacter && PaneKeeps(c)) chars[i] = c;
    pos = lf + 1;
  }

  QString text;
  for (const char32_t c : chars) {
    // Dropped sequences add no line to the text, so the loop over the encoded bytes has to skip
    // the same ones to stay in step.
    if (c == 0) continue;
    if (c >= 0x10000) {
      text.append(QChar(QChar::highSurrogate(c))).append(QChar(QChar::lowSurrogate(c)));
    } else {
      text.append(QChar(static_cast<char16_t>(c)));
    }
    text.append(QLatin1Char('\n'));
  }
  QStringEncoder encoder(name, QStringEncoder::Flag::Stateless);
  const QByteArray encoded = encoder.encode(text);
  qsizetype at = 0;
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    if (chars[i] == 0) continue;
    const qsizetype lf = encoded.indexOf('\n', at);
    // at stays put here, so each later candidate is cleared too.
    if (lf < 0) {
      chars[i] = 0;
      continue;
    }
    // When two sequences decode to one character, only the one the encoder writes matches, so no
    // character ends up with two sequences.
    if (QByteArrayView(encoded.constData() + at, lf - at) != QByteArrayView(sequences[i].data(),
                                                                            static_cast<qsizetype>(sequences[i].size())))
      chars[i] = 0;
    at = lf + 1;
  }
  return chars;
}

void FillBig5(const char* name, std::array<char32_t, kBig5Leads * kBig5Trails>& pairs) {
  std::vector<std::string> sequences;
  std::vector<std::size_t> where;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      // Trails 0x7F to 0xA0 are skipped but still have slots in the table, which keep the 0 that
      // make_unique gave them.
      if (!IsBig5Trail(trail)) continue;
      sequences.push_back({static_cast<char>(lead), static_cast<char>(trail)});
      where.push_back((lead - 0x81) * kBig5Trails + (trail - 0x40));
    }
  }
  const std::vector<char32_t> chars = RoundTrips(name, sequences);
  // Lead 0xA4 with trail 0x40 lands at 35 * 191 + 0 = 6685.
  for (std::size_t i = 0; i < chars.size(); ++i) pairs[where[i]] = chars[i];
}

}  // namespace

std::unique_ptr<ChineseCodecsTables> ChineseCodecsFromConverters(const CodePage936Tables& cp936) {
  for (const char* name : {"Big5", "Big5-HKSCS", "GB18030"}) {
    if (!QStringDecoder(name).isValid() || !QStringEncoder(name).isValid()) return nullptr;
  }
  auto tables = std::make_unique<ChineseCodecsTables>();
  FillBig5("Big5", tables->big5);
  FillBig5("Big5-HKSCS", tables->big5Hkscs);

  std::vector<std::string> sequences;
  sequences.reserve(kFourByteBmpCount);
  for (std::uint32_t i = 0; i < kFourByteBmpCount; ++i) {
    std::string s;
    AppendFourByteSequence(i, s);
    sequences.push_back(std::move(s));
  }
  // A character code page 936 holds is written in its two bytes.
  const std::vector<char32_t> chars = RoundTrips("GB18030", sequences);
  for (std::uint32_t i = 0; i < kFourByteBmpCount; ++i) {
    const char32_t c = chars[i];
    // The range test has to come before cp936.encode[c], which has 65536 entries, and before the
    // cast to 16 bits.
    tables->gb18030FourByte[i] = c == 0 || c >= 0x10000 || cp936.encode[c] != 0 ? 0 : static_cast<char16_t>(c);
  }
  return tables;
}

}  // namespace corvane
