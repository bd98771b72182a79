// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "edge/code_page_936.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QList>

#include <vector>

namespace corvane {

namespace {

// Converts text between code page 936 and UTF-16 through one table, built on first use from Qt's
// converter and only read after that. The constructor decodes the candidate sequences, encodes the
// results again and keeps those that return to the same bytes. Decoding turns a byte that starts
// no known sequence into an escape character, which encoding writes back as a single byte.
// Encoding looks a character up in the table, then tries its compatibility form, and last writes a
// question mark.
constexpr char kConverterName[] = "windows-936";

bool IsTrailByte(unsigned trail) { return trail >= 0x40 && trail <= 0xFE && trail != 0x7F; }

// Appends c to s as UTF-16.
void AppendUtf16(char32_t c, QString& s) {
  if (c < 0x10000) {
    s.append(QChar(static_cast<char16_t>(c)));
  } else {
    s.append(QChar(QChar::highSurrogate(c)));
    s.append(QChar(QChar::lowSurrogate(c)));
  }
}

}  // namespace

CodePage936::CodePage936() {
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
      // The lead goes in the high byte: 0x81 and 0x40 make 0x8140, so a value below 0x100 means a
      // single byte.
      sequences.push_back(static_cast<std::uint16_t>(lead << 8 | trail));
      bytes.append(static_cast<char>(lead)).append(static_cast<char>(trail)).append('\n');
    }
  }
  QStringDecoder decoder(kConverterName, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder.decode(bytes);

  // Candidates: exactly one BMP character (not the replacement character and
  // not a byte escape) between the LFs.
  std::vector<char16_t> candidate(sequences.size(), 0);
  qsizetype pos = 0;
  for (std::size_t i = 0; i < sequences.size() && pos < decoded.size(); ++i) {
    const qsizetype lf = decoded.indexOf(QLatin1Char('\n'), pos);
    if (lf < 0) break;
    // The loop takes one sequence per LF, so a rejected piece does not shift those after it. A
    // pair decoded as two characters has its LF at pos + 2 and stays 0, which means no candidate.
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
    // Rejected sequences send nothing to the encoder, so its pieces are matched by these indexes.
    which.push_back(i);
  }
  QStringEncoder encoder(kConverterName, QStringEncoder::Flag::Stateless);
  const QByteArray encoded = encoder.encode(chars);
  qsizetype at = 0;
  for (const std::size_t i : which) {
    const qsizetype lf = encoded.indexOf('\n', at);
    if (lf < 0) break;
    const QByteArrayView piece(encoded.constData() + at, lf - at);
    at = lf + 1;
    const std::uint16_t seq = sequences[i];
    // Length counts as well as value: 0x8140 survives only as the two bytes 0x81 0x40.
    const bool same = seq < 0x100 ? piece.size() == 1 && static_cast<unsigned char>(piece[0]) == seq
                                  : piece.size() == 2 && static_cast<unsigned char>(piece[0]) == (seq >> 8) &&
                                        static_cast<unsigned char>(piece[1]) == (seq & 0xFF);
    if (!same) continue;
    const char16_t c = candidate[i];
    if (seq < 0x100) {
      single_[seq] = c;
    } else {
      pairs_[seq] = c;
    }
    if (encode_[c] == 0) encode_[c] = seq;
  }
  // LF itself, kept out of the checks as their separator.
  single_['\n'] = u'\n';
  encode_[u'\n'] = '\n';
}

const CodePage936& CodePage936::Get() {
  static const CodePage936* const table = new CodePage936();
  return *table;
}

// Appends the compatibility form (NFKC) of c, or returns false with out untouched when c has no
// other form or part of it has no code. U+FB01, the fi ligature, becomes f and i, the bytes 0x66
// 0x69.
bool AppendFold(char32_t c, std::string& out) {
  QString one;
  AppendUtf16(c, one);
  const QString fold = one.normalized(QString::NormalizationForm_KC);
  if (fold == one) return false;
  const CodePage936& cp = CodePage936::Get();
  std::string bytes;
  for (const char32_t f : fold.toUcs4()) {
    const std::uint16_t seq = cp.Encode(f);
    if (seq == 0 || IsByteEscape(f)) return false;
    if (seq >= 0x100) bytes += static_cast<char>(seq >> 8);
    bytes += static_cast<char>(seq & 0xFF);
  }
  out += bytes;
  return true;
}

QString DecodeCp936(std::string_view bytes) {
  const CodePage936& cp = CodePage936::Get();
  QString text;
  // No step writes more than one unit per byte read, so this length is enough for the unchecked
  // writes through out; pairs leave a surplus that truncate cuts off.
  text.resize(static_cast<qsizetype>(bytes.size()));
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  char16_t* const start = out;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  while (p < end) {
    const unsigned char b = *p;
    if (b < 0x80 && b != 0) {
      *out++ = b;
      ++p;
      continue;
    }
    // Only the lead is consumed when the pair has no character or the input ends: 0x81 0x0A gives
    // an escape for 0x81, and the LF is read next as itself.
    if (CodePage936::IsLeadByte(b) && p + 1 < end) {
      const char16_t c = cp.DecodePair(b, p[1]);
      if (c != 0) {
        *out++ = c;
        p += 2;
        continue;
      }
    }
    const char16_t c = cp.DecodeByte(b);
    *out++ = c != 0 ? c : ByteEscape(b);
    ++p;
  }
  text.truncate(out - start);
  return text;
}

std::string EncodeCp936(QStringView text, EncodeReport* report) {
  const CodePage936& cp = CodePage936::Get();
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()) * 2);
  const char16_t* const begin = text.utf16();
  const char16_t* const end = begin + text.size();
  for (const char16_t* p = begin; p < end;) {
    const char16_t u = *p;
    if (u < 0x80) {
      out += static_cast<char>(u);
      ++p;
      continue;
    }
    if (IsByteEscape(u)) {
      out += static_cast<char>(u - kByteEscapeFirst);
      ++p;
      continue;
    }
    char32_t c = u;
    const char16_t* const at = p;
    ++p;
    // A surrogate pair takes two units but counts as one character, so it is replaced once. A lone
    // surrogate stays in c and ends as a question mark.
    if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) c = QChar::surrogateToUcs4(u, *p++);
    const std::uint16_t seq = cp.Encode(c);
    if (seq != 0 && !QChar::isSurrogate(c)) {
      if (seq >= 0x100) out += static_cast<char>(seq >> 8);
      out += static_cast<char>(seq & 0xFF);
      continue;
    }
    if (!QChar::isSurrogate(c) && AppendFold(c, out)) {
      if (report != nullptr) ++report->folded;
      continue;
    }
    out += '?';
    if (report != nullptr) {
      if (report->replaced++ == 0) report->firstReplaced = static_cast<std::size_t>(at - begin);
    }
  }
  return out;
}

// True when EncodeCp936 would neither fold nor replace anything, so empty text passes. The table
// is filled with single-unit characters only, so the first half of a surrogate pair is enough to
// fail.
bool HeldByCp936(QStringView text) {
  const CodePage936& cp = CodePage936::Get();
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || IsByteEscape(u)) continue;
    if (QChar::isSurrogate(u) || cp.Encode(u) == 0) return false;
  }
  return true;
}

}  // namespace corvane
