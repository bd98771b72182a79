// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "files/text_file.h"

#include "encoding/chinese_codecs_text.h"
#include "encoding/code_page_936_text.h"
#include "encoding/legacy_detect.h"

namespace corvane {

namespace {

// Turns a file's bytes into text for a pane and back. Decoding skips the byte order mark, converts
// the body, finds the commonest line break and makes that one '\n'. Bytes that do not fit, and
// line breaks of another kind, become byte escapes, which encoding turns back into the single
// bytes they stand for. The TextFormat found while loading carries encoding, mark and line break
// to the save, where SaveFormat decides whether that encoding can still hold the text.
bool IsLineSeparator(char16_t u) { return u == u'\n' || u == 0x2028 || u == 0x2029; }

void AppendEscapes(std::string_view bytes, QString& out) {
  // The cast keeps a byte from 0x80 up from turning negative where char is signed.
  for (const char b : bytes) out.append(QChar(ByteEscape(static_cast<unsigned char>(b))));
}

// Escapes for one UTF-16 unit, in the file's byte order.
void AppendUnitEscapes(char16_t u, bool le, QString& out) {
  const auto lo = static_cast<unsigned char>(u & 0xFF);
  const auto hi = static_cast<unsigned char>(u >> 8);
  // A stray CR, 0x000D, gives the escapes of 0D 00 in little-endian order and of 00 0D in
  // big-endian.
  out.append(QChar(ByteEscape(le ? lo : hi)));
  out.append(QChar(ByteEscape(le ? hi : lo)));
}

QString DecodeUtf8(std::string_view bytes) {
  QString out;
  // Enough for the whole result: a byte gives at most one UTF-16 unit, as even a four-byte
  // sequence makes only two.
  out.reserve(static_cast<qsizetype>(bytes.size()));
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      out.append(b == 0 ? QChar(ByteEscape(0)) : QChar(static_cast<char16_t>(b)));
      ++i;
      continue;
    }
    const std::size_t n = Utf8SequenceLength(bytes.substr(i));
    // Only this one byte is escaped, and decoding goes on at the next, so one bad byte does not
    // take the good text after it along.
    if (n == 0) {
      out.append(QChar(ByteEscape(b)));
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. For E4 B8 AD, n is 3 and the mask 0x0F: 4, then
    // 0x138, then 0x4E2D.
    char32_t c = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) c = c << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    if (!PaneKeeps(c)) {
      // All n bytes are escaped, so that the save writes the same sequence again.
      AppendEscapes(bytes.substr(i, n), out);
    } else if (c >= 0x10000) {
      out.append(QChar(QChar::highSurrogate(c)));
      out.append(QChar(QChar::lowSurrogate(c)));
    } else {
      out.append(QChar(static_cast<char16_t>(c)));
    }
    i += n;
  }
  return out;
}

QString DecodeUtf16(std::string_view bytes, bool le) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size() / 2 + 1));
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t units = bytes.size() / 2;
  auto unit = [&](std::size_t k) -> char16_t {
    return le ? static_cast<char16_t>(p[2 * k] | p[2 * k + 1] << 8) : static_cast<char16_t>(p[2 * k] << 8 | p[2 * k + 1]);
  };
  for (std::size_t k = 0; k < units; ++k) {
    const char16_t u = unit(k);
    // Both halves are taken together, because each alone would be judged as a lone surrogate
    // below.
    if (QChar::isHighSurrogate(u) && k + 1 < units && QChar::isLowSurrogate(unit(k + 1))) {
      out.append(QChar(u));
      out.append(QChar(unit(++k)));
    } else if (u == u'\r' || u == u'\n' || PaneKeeps(u)) {
      out.append(QChar(u));
    } else {
      AppendUnitEscapes(u, le, out);
    }
  }
  // An odd last byte makes no unit; its single escape is saved as one byte, so the length stays
  // odd.
  if (bytes.size() % 2 != 0) out.append(QChar(ByteEscape(p[bytes.size() - 1])));
  return out;
}

// The kind of line break used most; CR LF on a tie and when there is none.
LineBreak CountLineBreaks(const QString& text) {
  std::size_t crlf = 0, lf = 0, cr = 0;
  const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (p[i] == u'\r') {
      if (i + 1 < n && p[i + 1] == u'\n') {
        ++crlf;
        // Steps over the LF of the pair, which would otherwise be counted again as a lone one.
        ++i;
      } else {
        ++cr;
      }
    } else if (p[i] == u'\n') {
      ++lf;
    }
  }
  // CR LF wins only a tie it is part of: with one CR LF, two LF and two CR, the next line gives
  // LF.
  if (crlf >= lf && crlf >= cr) return LineBreak::CrLf;
  return lf >= cr ? LineBreak::Lf : LineBreak::Cr;
}

// Line breaks of the chosen kind become '\n'; every other CR and LF becomes
// the escapes of its bytes.
QString ApplyLineBreaks(const QString& text, const TextFormat& format) {
  const bool wide = format.encoding == TextEncoding::Utf16Le || format.encoding == TextEncoding::Utf16Be;
  const bool le = format.encoding == TextEncoding::Utf16Le;
  const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
  const qsizetype n = text.size();
  QString out;
  out.reserve(n);
  // Left as it is, a stray LF in a CR LF file would be taken for a line end and saved as CR LF.
  // Its escape is one byte, or two in UTF-16.
  auto escape = [&](char16_t u) {
    if (wide) {
      AppendUnitEscapes(u, le, out);
    } else {
      out.append(QChar(ByteEscape(static_cast<unsigned char>(u))));
    }
  };
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = p[i];
    if (u != u'\r' && u != u'\n') {
      out.append(QChar(u));
      continue;
    }
    switch (format.lineBreak) {
      case LineBreak::CrLf:
        // In "a", CR LF, "b", LF, "c" the pair becomes '\n' and the lone LF an escape.
        if (u == u'\r' && i + 1 < n && p[i + 1] == u'\n') {
          out.append(QLatin1Char('\n'));
          ++i;
        } else {
          escape(u);
        }
        break;
      case LineBreak::Lf:
        if (u == u'\n') {
          out.append(QLatin1Char('\n'));
        } else {
          // Mostly LF with a few CR LF: the CR is escaped and the LF after it ends the line, so
          // both bytes come back on saving.
          escape(u);
        }
        break;
      case LineBreak::Cr:
        if (u == u'\r') {
          out.append(QLatin1Char('\n'));
        } else {
          escape(u);
        }
        break;
    }
  }
  return out;
}

TextFile Decode(std::string_view bytes, TextFormat format) {
  // The format may carry a mark only when the bytes begin with it: substr drops that many bytes
  // unseen, and throws when there are fewer.
  const std::string_view body = bytes.substr(ByteOrderMark(format).size());
  QString text;
  switch (format.encoding) {
    case TextEncoding::Cp936:
    case TextEncoding::Gb18030:
    case TextEncoding::Big5:
    case TextEncoding::Big5Hkscs:
      text = DecodeLegacyChinese(body, format.encoding);  // holds no character a pane would change
      break;
    case TextEncoding::Utf8:
      text = DecodeUtf8(body);
      break;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
      text = DecodeUtf16(body, format.encoding == TextEncoding::Utf16Le);
      break;
  }
  // Counted in the decoded text, since in UTF-16 a byte 0A may be half of another character, such
  // as U+4E0A. It must come before ApplyLineBreaks, which reads the result.
  format.lineBreak = CountLineBreaks(text);
  return {ApplyLineBreaks(text, format), format};
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+4E2D gives E4 B8 AD: the top 4 bits here, then 6 bits in each byte that follows.
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// One line's characters, without its line break.
void EncodeLine(QStringView line, TextEncoding encoding, std::string& out) {
  if (IsLegacyChinese(encoding)) {
    AppendLegacyChinese(line, encoding, out);
    return;
  }
  const bool le = encoding == TextEncoding::Utf16Le;
  const char16_t* p = line.utf16();
  const qsizetype n = line.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = p[i];
    // Tested before the encoding, because an escape is one byte even in UTF-16, where two of them
    // make up a unit again.
    if (IsByteEscape(u)) {
      out += static_cast<char>(u - kByteEscapeFirst);
    } else if (encoding != TextEncoding::Utf8) {
      out += static_cast<char>(le ? u & 0xFF : u >> 8);
      out += static_cast<char>(le ? u >> 8 : u & 0xFF);
    } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
      AppendUtf8(QChar::surrogateToUcs4(u, p[i + 1]), out);
      ++i;
    } else {
      // A lone surrogate has no UTF-8 form: the replacement character stands for it.
      AppendUtf8(QChar::isSurrogate(u) ? char32_t{0xFFFD} : char32_t{u}, out);
    }
  }
}

}  // namespace

TextFile DecodeTextFile(std::string_view bytes) {
  TextFormat format = DetectEncoding(bytes);
  // Cp936 is not taken as final: a second look at the bytes names the legacy Chinese encoding to
  // use.
  if (format.encoding == TextEncoding::Cp936) format.encoding = DetectLegacyChinese(bytes);
  return Decode(bytes, format);
}

TextFile DecodeTextFileAs(std::string_view bytes, TextEncoding encoding) {
  // The line break is only a filler; Decode puts the counted one in its place.
  TextFormat format{encoding, false, LineBreak::CrLf};
  const TextFormat marked = DetectEncoding(bytes);
  switch (encoding) {
    case TextEncoding::Cp936:
    case TextEncoding::Gb18030:
      // Either of the two may be asked for; the bytes decide, and a single four-byte code is
      // enough for GB18030.
      format.encoding = TallyLegacyChinese(bytes, TextEncoding::Cp936).fourByte > 0 ? TextEncoding::Gb18030
                                                                                     : TextEncoding::Cp936;
      break;
    case TextEncoding::Utf8:
      // Set only when the UTF-8 mark is there, so that Decode does not cut off text.
      format.bom = marked.bom && marked.encoding == TextEncoding::Utf8;
      break;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
      // The mark tells the byte order; without one, little-endian.
      if (marked.bom && (marked.encoding == TextEncoding::Utf16Le || marked.encoding == TextEncoding::Utf16Be)) {
        // Asked for as big-endian, a file with a little-endian mark is still read as
        // little-endian.
        format = marked;
      }
      break;
    default:
      break;
  }
  return Decode(bytes, format);
}

// Takes the default format as it is, with no detection and no look for a mark.
TextFile DecodeCp936TextFile(std::string_view bytes) { return Decode(bytes, TextFormat{}); }

std::string EncodeTextFile(QStringView text, const TextFormat& format) {
  std::string out(ByteOrderMark(format));
  // Only a first estimate: a CR LF in UTF-16 takes four bytes for one unit of text, and the string
  // then grows.
  out.reserve(static_cast<std::size_t>(text.size()) * (format.encoding == TextEncoding::Utf8 ? 3 : 2) + out.size());
  const std::string_view lineBreak = LineBreakBytes(format);
  const char16_t* p = text.utf16();
  const qsizetype n = text.size();
  qsizetype start = 0;
  // Runs one step past the end to write the last line, which gets no break. Text ending in '\n'
  // has an empty last line, so its break is kept and none is added.
  for (qsizetype i = 0; i <= n; ++i) {
    if (i < n && !IsLineSeparator(p[i])) continue;
    EncodeLine(text.mid(start, i - start), format.encoding, out);
    if (i < n) out += lineBreak;
    start = i + 1;
  }
  return out;
}

TextFormat SaveFormat(QStringView text, const TextFormat& loaded) {
  if (loaded.encoding != TextEncoding::Cp936) {
    // The Unicode encodings are kept without a look at the text; a legacy one only while it holds
    // every character.
    if (!IsLegacyChinese(loaded.encoding) || HeldByLegacyChinese(text, loaded.encoding)) return loaded;
    return {TextEncoding::Utf8, false, loaded.lineBreak};
  }
  const CodePage936& cp = CodePage936::Get();
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    // These need no code in the page: escapes go out as bytes, and separators as the file's line
    // break.
    if (u < 0x80 || IsByteEscape(u) || IsLineSeparator(u)) continue;
    // One character without a code moves the whole file to UTF-8 without a mark, its line break
    // kept.
    if (QChar::isSurrogate(u) || cp.Encode(u) == 0) return {TextEncoding::Utf8, false, loaded.lineBreak};
  }
  return loaded;
}

}  // namespace corvane
