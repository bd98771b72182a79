// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/text_format.h"

#include "translate/ascii_run.h"

namespace corvane {

namespace {

// Tells a format from a file's leading mark or, without one, from whether all its bytes are
// well-formed UTF-8, and gives the mark and line break bytes for a format. Utf8SequenceLength
// holds the rules for well-formedness, and IsValidUtf8 and through it DetectEncoding rest on them.
// Nothing here keeps state, and the non-empty views returned point at static literals, so they
// stay valid.
constexpr std::string_view kUtf8Bom("\xEF\xBB\xBF", 3);
constexpr std::string_view kUtf16LeBom("\xFF\xFE", 2);
constexpr std::string_view kUtf16BeBom("\xFE\xFF", 2);

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::string_view ByteOrderMark(const TextFormat& format) {
  if (!format.bom) return {};
  switch (format.encoding) {
    case TextEncoding::Utf8:
      return kUtf8Bom;
    case TextEncoding::Utf16Le:
      return kUtf16LeBom;
    case TextEncoding::Utf16Be:
      return kUtf16BeBom;
    // A set bom flag has no effect for the legacy encodings: the view is empty.
    default:
      break;
  }
  return {};
}

std::string_view LineBreakBytes(const TextFormat& format) {
  const bool le = format.encoding == TextEncoding::Utf16Le;
  const bool be = format.encoding == TextEncoding::Utf16Be;
  switch (format.lineBreak) {
    case LineBreak::CrLf:
      // The UTF-16 literals hold NUL bytes, so their lengths are given; otherwise the view would
      // end at the first NUL, leaving one byte or none.
      return le ? std::string_view("\r\0\n\0", 4) : be ? std::string_view("\0\r\0\n", 4) : std::string_view("\r\n");
    case LineBreak::Lf:
      return le ? std::string_view("\n\0", 2) : be ? std::string_view("\0\n", 2) : std::string_view("\n");
    case LineBreak::Cr:
      return le ? std::string_view("\r\0", 2) : be ? std::string_view("\0\r", 2) : std::string_view("\r");
  }
  return "\r\n";
}

std::size_t Utf8SequenceLength(std::string_view bytes) {
  if (bytes.empty()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char b = p[0];
  if (b < 0x80) return 1;
  std::size_t n = 0;
  unsigned char low = 0x80;  // the second byte's range rules out overlong forms and surrogates
  unsigned char high = 0xBF;
  // C0 and C1 could start only overlong forms, so they end in the 0 below, as do a lone
  // continuation byte and F5 upward.
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test comes first, which keeps p[1] and the loop within the view; a sequence cut short
  // gives 0 too. ED A0 80, a surrogate, fails here because A0 is above 9F.
  if (bytes.size() < n || p[1] < low || p[1] > high) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (!IsContinuation(p[i])) return 0;
  return n;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = Utf8SequenceLength(bytes.substr(i));
    if (n == 0) return false;
    i += n;
  }
  return true;
}

TextFormat DetectEncoding(std::string_view bytes) {
  TextFormat format;
  if (bytes.starts_with(kUtf8Bom)) {
    format.encoding = TextEncoding::Utf8;
    format.bom = true;
  } else if (bytes.starts_with(kUtf16LeBom)) {
    format.encoding = TextEncoding::Utf16Le;
    format.bom = true;
  } else if (bytes.starts_with(kUtf16BeBom)) {
    format.encoding = TextEncoding::Utf16Be;
    format.bom = true;
  } else {
    // Plain ASCII is valid UTF-8 as well, so it is ruled out first and keeps the default Cp936.
    // One ill-formed byte anywhere also leaves the default.
    if (!IsAscii(bytes) && IsValidUtf8(bytes)) format.encoding = TextEncoding::Utf8;
  }
  return format;
}

const char* EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Cp936:
      return "GBK";
    case TextEncoding::Gb18030:
      return "GB18030";
    case TextEncoding::Big5:
      return "Big5";
    case TextEncoding::Big5Hkscs:
      return "Big5-HKSCS";
    case TextEncoding::Utf8:
      return "UTF-8";
    case TextEncoding::Utf16Le:
      return "UTF-16LE";
    case TextEncoding::Utf16Be:
      return "UTF-16BE";
  }
  return "";
}

}  // namespace corvane
