// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "stream_codec.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace telecode {
namespace {

// The same conversion the panes of brannic use, so that both programs agree
// on every character.
constexpr const char* kCodePage936 = "windows-936";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Length of the UTF-8 sequence starting at i, or 0 if it is not well formed.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t length;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    if (b == 0xE0) lo = 0xA0;  // overlong
    if (b == 0xED) hi = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0) lo = 0x90;  // overlong
    if (b == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

// Offset of the first character of valid UTF-8 text that code page 936
// cannot hold. Only called once the whole text failed to convert, so the
// per-character conversions cost nothing on the good path.
std::optional<std::size_t> FindUnencodable(std::string_view utf8, std::size_t base) {
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(utf8, i);
    if (length > 1) {
      QStringEncoder encoder(kCodePage936);
      // encode() converts only when its result is taken.
      const QByteArray converted = encoder.encode(QString::fromUtf8(utf8.data() + i, static_cast<qsizetype>(length)));
      if (encoder.hasError()) return base + i;
    }
    i += length;
  }
  return std::nullopt;
}

std::string CrLfFromLf(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 16);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) out += '\r';
    out += s[i];
  }
  return out;
}

std::string LfFromCrLf(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    out += s[i];
  }
  return out;
}

}  // namespace

std::optional<std::size_t> FindInvalidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, i);
    if (length == 0) return i;
    i += length;
  }
  return std::nullopt;
}

std::optional<std::size_t> FindInvalidGbk(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b <= 0x80) {  // 0x80 is the euro sign in code page 936
      ++i;
      continue;
    }
    if (b == 0xFF || i + 1 == bytes.size()) return i;
    const auto t = static_cast<unsigned char>(bytes[i + 1]);
    if (t < 0x40 || t == 0x7F || t == 0xFF) return i;
    i += 2;
  }
  return std::nullopt;
}

std::variant<std::string, InputError> StreamToText(std::string_view input, Charset charset) {
  if (charset == Charset::Gbk) {
    if (const auto bad = FindInvalidGbk(input)) return InputError{*bad, "is not valid GBK"};
    return std::string(input);
  }
  if (const auto bad = FindInvalidUtf8(input)) return InputError{*bad, "is not valid UTF-8"};
  std::size_t base = 0;
  if (input.substr(0, kByteOrderMark.size()) == kByteOrderMark) base = kByteOrderMark.size();
  const std::string_view body = input.substr(base);

  QStringEncoder encoder(kCodePage936);
  if (!encoder.isValid()) return InputError{base, "cannot be converted: this Qt has no code page 936 converter"};
  const QByteArray encoded = encoder.encode(QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size())));
  if (encoder.hasError()) {
    // Should no single character fail on its own, the text still fails, at
    // its start.
    const std::size_t at = FindUnencodable(body, base).value_or(base);
    return InputError{at, "has a character without a code page 936 form"};
  }
  // LF and CR are never the second byte of a code page 936 character, so the
  // line breaks can be mended on the converted bytes.
  return CrLfFromLf(std::string_view(encoded.constData(), static_cast<std::size_t>(encoded.size())));
}

std::string TextToStream(std::string_view text, Charset charset) {
  if (charset == Charset::Gbk) return std::string(text);
  QStringDecoder decoder(kCodePage936);
  const QByteArray utf8 = QString(decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())))).toUtf8();
  return LfFromCrLf(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace telecode
