// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "edge/chinese_codecs.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include "edge/code_page_936.h"
#include "edge/legacy_walk.h"
#include "edge/text_file.h"

namespace corvane {

namespace {

// Builds lookup tables from Qt's converters and uses them to turn Big5, Big5-HKSCS and GB18030
// bytes into UTF-16 and back. RoundTrips decides which sequences count, and the DoubleByteCode and
// Gb18030FourByte constructors sort its answers into tables by sequence and by character, with 0
// meaning none. Those tables are built on first use and then shared read-only.
// AppendLegacyCharacter picks the table for an encoding, and both AppendLegacyChinese and
// HeldByLegacyChinese reach it through ForEachCharacter, so writing and checking agree on what is
// held. Code page 936 text is written by EncodeCp936 instead.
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
    // The sequences not reached keep 0 and so count as none.
    if (lf < 0) break;
    char32_t c = 0;
    if (lf == pos + 1) {
      c = decoded.at(pos).unicode();
    } else if (lf == pos + 2 && decoded.at(pos).isHighSurrogate() && decoded.at(pos + 1).isLowSurrogate()) {
      // Two units that are no surrogate pair, such as a letter and a combining mark, leave c at 0,
      // because a table entry holds one character.
      c = QChar::surrogateToUcs4(decoded.at(pos), decoded.at(pos + 1));
    }
    // ASCII from a multibyte sequence would read as the plain byte's.
    if (c >= 0x80 && c != QChar::ReplacementCharacter && PaneKeeps(c)) chars[i] = c;
    pos = lf + 1;
  }

  // Only the surviving characters are encoded, so the loop below must skip the same zero entries,
  // or the pieces and the sequences would fall out of step.
  QString text;
  for (const char32_t c : chars) {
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
    if (lf < 0) {
      chars[i] = 0;
      continue;
    }
    // A character whose preferred bytes differ from the sequence is dropped here; its bytes then
    // stay escapes instead of changing on a save.
    if (QByteArrayView(encoded.constData() + at, lf - at) != QByteArrayView(sequences[i].data(),
                                                                            static_cast<qsizetype>(sequences[i].size())))
      chars[i] = 0;
    at = lf + 1;
  }
  return chars;
}

// Writes one or two units and moves the caller's pointer past them. There is no bounds check, so
// the caller must have room for both.
void AppendUtf16(char32_t c, char16_t*& out) {
  if (c >= 0x10000) {
    *out++ = QChar::highSurrogate(c);
    *out++ = QChar::lowSurrogate(c);
  } else {
    *out++ = static_cast<char16_t>(c);
  }
}

constexpr std::uint32_t kFourByteBmpCount = 39420;  // 0x81308130 to 0x8431A439
constexpr std::uint32_t kFourByteAstralFirst = 189000;  // linear index of 0x90308130

// Reads the four bytes as digits of base 126, 10, 126 and 10. For 84 31 A4 39 that is ((3 * 10 +
// 1) * 126 + 35) * 10 + 9 = 39419, the last BMP index. The bytes must have passed IsSequence, as a
// smaller one would wrap the subtraction.
std::uint32_t LinearIndex(const unsigned char* p) {
  return ((static_cast<std::uint32_t>(p[0] - 0x81) * 10 + (p[1] - 0x30)) * 126 + (p[2] - 0x81)) * 10 + (p[3] - 0x30);
}

// The inverse of LinearIndex, peeling digits off from the last byte. 189000 leaves remainders 0, 0
// and 0, then 15, which gives 90 30 81 30.
void AppendLinear(std::uint32_t index, std::string& out) {
  char b[4];
  b[3] = static_cast<char>(0x30 + index % 10);
  index /= 10;
  b[2] = static_cast<char>(0x81 + index % 126);
  index /= 126;
  b[1] = static_cast<char>(0x30 + index % 10);
  index /= 10;
  b[0] = static_cast<char>(0x81 + index);
  out.append(b, 4);
}

}  // namespace

DoubleByteCode::DoubleByteCode(const char* converterName) : pairs_(65536, 0), bmp_(65536, 0) {
  std::vector<std::string> sequences;
  std::vector<std::uint16_t> codes;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      if (!IsBig5Trail(trail)) continue;
      sequences.push_back({static_cast<char>(lead), static_cast<char>(trail)});
      codes.push_back(static_cast<std::uint16_t>(lead << 8 | trail));
    }
  }
  const std::vector<char32_t> chars = RoundTrips(converterName, sequences);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    if (c == 0) continue;
    pairs_[codes[i]] = c;
    if (c < 0x10000) {
      // Pairs come in rising order, so if two shared a character the lower code would stay;
      // emplace keeps the first as well.
      if (bmp_[c] == 0) bmp_[c] = codes[i];
    } else {
      astral_.emplace(c, codes[i]);
    }
  }
}

const DoubleByteCode& DoubleByteCode::Big5() {
  // Built by the first caller, with other threads waiting for it, and never destroyed, so it stays
  // usable while other statics are torn down at exit.
  static const DoubleByteCode* const code = new DoubleByteCode("Big5");
  return *code;
}

const DoubleByteCode& DoubleByteCode::Big5Hkscs() {
  static const DoubleByteCode* const code = new DoubleByteCode("Big5-HKSCS");
  return *code;
}

std::uint16_t DoubleByteCode::Encode(char32_t c) const {
  if (c < 0x10000) return bmp_[c];
  const auto it = astral_.find(c);
  return it == astral_.end() ? 0 : it->second;
}

Gb18030FourByte::Gb18030FourByte() : bmp_(kFourByteBmpCount, 0), bmpIndex_(65536, 0) {
  std::vector<std::string> sequences;
  sequences.reserve(kFourByteBmpCount);
  for (std::uint32_t i = 0; i < kFourByteBmpCount; ++i) {
    std::string s;
    AppendLinear(i, s);
    sequences.push_back(std::move(s));
  }
  const std::vector<char32_t> chars = RoundTrips("GB18030", sequences);
  const CodePage936& cp = CodePage936::Get();
  for (std::uint32_t i = 0; i < kFourByteBmpCount; ++i) {
    const char32_t c = chars[i];
    // A character with a code page 936 form is left out, so each character has one written form.
    // Its four-byte sequence then decodes to 0.
    if (c == 0 || c >= 0x10000 || cp.Encode(c) != 0) continue;
    bmp_[i] = static_cast<char16_t>(c);
    // Stored one higher so that index 0 differs from none; the largest value, 39420, still fits 16
    // bits.
    bmpIndex_[c] = static_cast<std::uint16_t>(i + 1);
  }
}

const Gb18030FourByte& Gb18030FourByte::Get() {
  static const Gb18030FourByte* const table = new Gb18030FourByte();
  return *table;
}

char32_t Gb18030FourByte::Decode(const unsigned char* p) const {
  const std::uint32_t index = LinearIndex(p);
  if (index < kFourByteBmpCount) return bmp_[index];
  // The indexes between the BMP block and the astral block, 39420 to 188999, stand for no
  // character.
  if (index < kFourByteAstralFirst) return 0;
  // From here on the mapping is plain arithmetic and needs no table: 90 30 81 31 has index 189001
  // and gives U+10001.
  const std::uint32_t c = 0x10000 + (index - kFourByteAstralFirst);
  return c <= 0x10FFFF ? c : 0;
}

bool Gb18030FourByte::Append(char32_t c, std::string& out) const {
  if (c < 0x10000) {
    if (bmpIndex_[c] == 0) return false;
    AppendLinear(bmpIndex_[c] - 1u, out);
    return true;
  }
  if (c > 0x10FFFF) return false;
  AppendLinear(kFourByteAstralFirst + (c - 0x10000), out);
  return true;
}

bool IsLegacyChinese(TextEncoding encoding) {
  return encoding == TextEncoding::Cp936 || encoding == TextEncoding::Gb18030 || encoding == TextEncoding::Big5 ||
         encoding == TextEncoding::Big5Hkscs;
}

QString DecodeLegacyChinese(std::string_view bytes, TextEncoding encoding) {
  QString text;
  // One unit per byte is room enough: an escape takes one unit for its byte, and a sequence of two
  // or four bytes takes at most two. The callback writes through a raw pointer, so text must not
  // be resized until the walk ends.
  text.resize(static_cast<qsizetype>(bytes.size()));
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  char16_t* const start = out;
  WalkLegacyChinese(bytes, encoding, [&out](char32_t c, unsigned char byte, int) {
    if (c == 0) {
      *out++ = ByteEscape(byte);
    } else {
      AppendUtf16(c, out);
    }
  });
  text.truncate(out - start);
  return text;
}

bool AppendLegacyCharacter(char32_t c, TextEncoding encoding, std::string& out) {
  // Handled before the tables, where 0 means none, so that U+0000 is written as a zero byte.
  if (c < 0x80) {
    out += static_cast<char>(c);
    return true;
  }
  if (QChar::isSurrogate(c)) return false;
  if (encoding == TextEncoding::Big5 || encoding == TextEncoding::Big5Hkscs) {
    const std::uint16_t seq =
        (encoding == TextEncoding::Big5 ? DoubleByteCode::Big5() : DoubleByteCode::Big5Hkscs()).Encode(c);
    if (seq == 0) return false;
    out += static_cast<char>(seq >> 8);
    out += static_cast<char>(seq & 0xFF);
    return true;
  }
  const std::uint16_t seq = CodePage936::Get().Encode(c);
  // The four-byte form is tried only after the shorter one fails, and only for GB18030.
  if (seq == 0) return encoding == TextEncoding::Gb18030 && Gb18030FourByte::Get().Append(c, out);
  // A code below 0x100 is a single byte; without this test a stray zero byte would precede it.
  if (seq >= 0x100) out += static_cast<char>(seq >> 8);
  out += static_cast<char>(seq & 0xFF);
  return true;
}

namespace {

// Calls each(c) for every character of text but byte escapes, which go to
// escape(byte); a lone surrogate is itself. False as soon as each is.
template <class Each, class Escape>
bool ForEachCharacter(QStringView text, Each&& each, Escape&& escape) {
  const char16_t* p = text.utf16();
  const char16_t* const end = p + text.size();
  while (p < end) {
    const char16_t u = *p++;
    if (IsByteEscape(u)) {
      // U+F7A4, for example, gives back the byte 0xA4.
      escape(static_cast<char>(u - kByteEscapeFirst));
      continue;
    }
    char32_t c = u;
    // p is already past u, so the p < end test keeps a high surrogate at the very end from reading
    // beyond the text.
    if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) c = QChar::surrogateToUcs4(u, *p++);
    if (!each(c)) return false;
  }
  return true;
}

}  // namespace

void AppendLegacyChinese(QStringView text, TextEncoding encoding, std::string& out) {
  if (encoding == TextEncoding::Cp936) {
    // EncodeCp936 also tries a compatibility fold before '?', which the path below does not.
    out += EncodeCp936(text);
    return;
  }
  ForEachCharacter(
      text,
      [&](char32_t c) {
        if (!AppendLegacyCharacter(c, encoding, out)) out += '?';
        return true;
      },
      [&](char byte) { out += byte; });
}

bool HeldByLegacyChinese(QStringView text, TextEncoding encoding) {
  std::string scratch;
  return ForEachCharacter(
      text,
      [&](char32_t c) {
        // Only the answer matters; clearing keeps scratch at one character's bytes however long
        // the text is.
        scratch.clear();
        // The Unicode line and paragraph separators count as line breaks, so they pass without a
        // table lookup.
        return c == 0x2028 || c == 0x2029 || AppendLegacyCharacter(c, encoding, scratch);
      },
      [](char) {});
}

}  // namespace corvane
