// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/charset_stream.h"

#include "encoding/chinese_codecs.h"
#include "encoding/code_page_936.h"

namespace corvane {

namespace {

// Converts text between a character set and UTF-8 as it arrives in pieces. Going to UTF-8, each
// piece is joined to the bytes left over from the one before, and a character cut off at the end
// waits for the next piece; the finishing call treats such a rest as an error. The first
// undecodable input stops that direction for good and records its byte offset. Going from UTF-8
// nothing is held back or refused: a character that cannot be encoded becomes a question mark and
// is counted.
constexpr std::size_t kFailed = std::string::npos;

// Takes any c below 0x110000 without checking for surrogates. U+4E2D goes out as E4 B8 AD.
void PutUtf8(char32_t c, ByteBuffer& out) {
  char* o = out.Reserve(4);
  char* const start = o;
  if (c < 0x80) {
    *o++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *o++ = static_cast<char>(0xC0 | c >> 6);
    *o++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *o++ = static_cast<char>(0xE0 | c >> 12);
    *o++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    *o++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *o++ = static_cast<char>(0xF0 | c >> 18);
    *o++ = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    *o++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    *o++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  out.CommitUpTo(start + (o - start));
}

constexpr bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void PutUnit(char16_t u, bool bigEndian, ByteBuffer& out) {
  const char b[2] = {static_cast<char>(bigEndian ? u >> 8 : u & 0xFF), static_cast<char>(bigEndian ? u & 0xFF : u >> 8)};
  out.Append(std::string_view(b, 2));
}

}  // namespace

// Both UTF-16 orders share one path; ConvertUtf16 turns to big-endian when it meets the mark FE
// FF.
CharsetToUtf8::CharsetToUtf8(TextEncoding encoding)
    : encoding_(encoding == TextEncoding::Utf16Be ? TextEncoding::Utf16Le : encoding) {}

// After false, out still holds the text decoded before the failure, and later calls add nothing.
bool CharsetToUtf8::Feed(std::string_view bytes, ByteBuffer& out) {
  if (failed_) return false;
  std::string_view data = bytes;
  std::string joined;
  if (!carry_.empty()) {
    joined = carry_;
    joined.append(bytes);
    data = joined;
  }
  const std::size_t used = Convert(reinterpret_cast<const unsigned char*>(data.data()), data.size(), false, out);
  if (used == kFailed) return false;
  // data views bytes or joined, never carry_ itself, so this assignment does not overwrite its own
  // source. At most three bytes stay.
  carry_.assign(data.substr(used));
  // Counts consumed bytes only, so offset_ is where carry_ begins and a failure's index in the
  // joined data can simply be added to it.
  offset_ += used;
  return true;
}

bool CharsetToUtf8::Finish(ByteBuffer& out) {
  if (failed_) return false;
  const std::string rest = std::move(carry_);
  carry_.clear();
  return Convert(reinterpret_cast<const unsigned char*>(rest.data()), rest.size(), true, out) != kFailed;
}

// Returns how many bytes were used, or kFailed. Unless final, an incomplete character ends the
// call with the index of its first byte, so that Feed offers it again whole.
std::size_t CharsetToUtf8::Convert(const unsigned char* p, std::size_t n, bool final, ByteBuffer& out) {
  if (encoding_ == TextEncoding::Utf16Le) return ConvertUtf16(p, n, final, out);
  const auto fail = [&](std::size_t at) {
    failed_ = true;
    failureOffset_ = offset_ + at;
    return kFailed;
  };
  const bool big5 = encoding_ == TextEncoding::Big5 || encoding_ == TextEncoding::Big5Hkscs;
  const DoubleByteCode* code = !big5                                   ? nullptr
                               : encoding_ == TextEncoding::Big5 ? &DoubleByteCode::Big5()
                                                                 : &DoubleByteCode::Big5Hkscs();
  const CodePage936& cp = CodePage936::Get();
  const Gb18030FourByte& four = Gb18030FourByte::Get();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = p[i];
    // Tested at a character's start only: the second byte of a pair can be below 0x80 too, and is
    // consumed with its lead.
    if (b < 0x80) {
      // An ASCII run goes as it is.
      std::size_t j = i + 1;
      while (j < n && p[j] < 0x80) ++j;
      out.Append(std::string_view(reinterpret_cast<const char*>(p + i), j - i));
      i = j;
      continue;
    }
    if (big5) {
      if (i + 1 >= n) return final ? fail(i) : i;
      const char32_t c = code->DecodePair(b, p[i + 1]);
      if (c == 0) return fail(i);
      PutUtf8(c, out);
      i += 2;
      continue;
    }
    if (CodePage936::IsLeadByte(b)) {
      if (i + 1 >= n) return final ? fail(i) : i;
      const char16_t c = cp.DecodePair(b, p[i + 1]);
      if (c != 0) {
        PutUtf8(c, out);
        i += 2;
        continue;
      }
      // A digit as second byte marks a four-byte GB 18030 sequence, so all four bytes are needed
      // before deciding.
      if (p[i + 1] >= 0x30 && p[i + 1] <= 0x39) {
        if (i + 3 >= n) return final ? fail(i) : i;
        const char32_t f = Gb18030FourByte::IsSequence(p + i) ? four.Decode(p + i) : 0;
        if (f == 0) return fail(i);
        PutUtf8(f, out);
        i += 4;
        continue;
      }
    }
    // Also reached by a lead byte that formed no pair: it is tried alone, and the byte after it
    // starts the next round.
    const char16_t c = cp.DecodeByte(b);
    if (c == 0) return fail(i);
    PutUtf8(c, out);
    ++i;
  }
  return i;
}

std::size_t CharsetToUtf8::ConvertUtf16(const unsigned char* p, std::size_t n, bool final, ByteBuffer& out) {
  std::size_t i = 0;
  if (!started_) {
    // One byte cannot show a byte order mark, so it is carried until a second arrives.
    if (n < 2 && !final) return 0;
    started_ = true;
    if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) {
      bigEndian_ = true;
      i = 2;
    } else if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
      i = 2;
    }
  }
  const auto unit = [&](std::size_t at) -> char16_t {
    return bigEndian_ ? static_cast<char16_t>(p[at] << 8 | p[at + 1]) : static_cast<char16_t>(p[at] | p[at + 1] << 8);
  };
  const auto fail = [&](std::size_t at) {
    failed_ = true;
    failureOffset_ = offset_ + at;
    return kFailed;
  };
  while (i < n) {
    if (i + 1 >= n) return final ? fail(i) : i;
    const char16_t u = unit(i);
    if (IsHighSurrogate(u)) {
      if (i + 3 >= n) return final ? fail(i) : i;
      const char16_t low = unit(i + 2);
      if (!IsLowSurrogate(low)) return fail(i);
      // D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600.
      PutUtf8(0x10000 + (char32_t{u} - 0xD800) * 0x400 + (low - 0xDC00), out);
      i += 4;
    } else if (IsLowSurrogate(u)) {
      return fail(i);
    } else {
      PutUtf8(u, out);
      i += 2;
    }
  }
  return i;
}

Utf8ToCharset::Utf8ToCharset(TextEncoding encoding) : encoding_(encoding) {}

// Each call must end on a character boundary, as nothing is carried over to the next.
void Utf8ToCharset::Feed(std::string_view utf8, ByteBuffer& out) {
  const bool utf16 = encoding_ == TextEncoding::Utf16Le || encoding_ == TextEncoding::Utf16Be;
  const bool bigEndian = encoding_ == TextEncoding::Utf16Be;
  // Written once, by the first call, even if that call's text is empty.
  if (utf16 && !started_) PutUnit(0xFEFF, bigEndian, out);
  started_ = true;
  std::string bytes;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const end = p + utf8.size();
  while (p < end) {
    const unsigned char b = *p;
    if (b < 0x80 && !utf16) {
      const auto* q = p + 1;
      while (q < end && *q < 0x80) ++q;
      out.Append(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(q - p)));
      p = q;
      continue;
    }
    std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // Keeps the loop below from reading past the end of the view.
    if (static_cast<std::size_t>(end - p) < len) len = static_cast<std::size_t>(end - p);
    // The shift leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) c = c << 6 | (p[k] & 0x3F);
    p += len;
    if (utf16) {
      if (c >= 0x10000) {
        PutUnit(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), bigEndian, out);
        // The low ten bits need no subtraction, 0x10000 having none of them set: U+1F600 gives
        // DE00.
        PutUnit(static_cast<char16_t>(0xDC00 + (c & 0x3FF)), bigEndian, out);
      } else {
        PutUnit(static_cast<char16_t>(c), bigEndian, out);
      }
      continue;
    }
    bytes.clear();
    if (AppendLegacyCharacter(c, encoding_, bytes)) {
      out.Append(bytes);
      continue;
    }
    out.Append("?");
    ++replaced_;
  }
}

}  // namespace corvane
