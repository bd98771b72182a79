// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// GB18030 (code page 936 with the four-byte sequences), Big5, Big5-HKSCS
// and UTF-16 to and from UTF-8, block by block: telecode's other charsets,
// which then take the UTF-8 path. A character cut by a block's end waits
// for the next block, so any cutting of a stream converts as the whole.

#include <cstdint>
#include <string>
#include <string_view>

#include "encoding/text_format.h"
#include "translate/byte_buffer.h"

namespace corvane {

class CharsetToUtf8 {
 public:
  // Gb18030, Big5, Big5Hkscs, or Utf16Le/Utf16Be: UTF-16 whose mark at the
  // stream's start (dropped) tells its byte order, little-endian without.
  explicit CharsetToUtf8(TextEncoding encoding);

  // Appends the UTF-8 of the characters the block completes. False at the
  // first byte that starts no character; nothing after it is converted.
  bool Feed(std::string_view bytes, ByteBuffer& out);
  // The stream has ended: a character still cut short is no character.
  bool Finish(ByteBuffer& out);
  std::uint64_t failureOffset() const { return failureOffset_; }

 private:
  // Converts what it can of [p, p + n), the stream offset of p being
  // offset_; gives the bytes used, or npos on failure.
  std::size_t Convert(const unsigned char* p, std::size_t n, bool final, ByteBuffer& out);
  std::size_t ConvertUtf16(const unsigned char* p, std::size_t n, bool final, ByteBuffer& out);

  TextEncoding encoding_;
  bool started_ = false;
  bool bigEndian_ = false;
  std::string carry_;
  std::uint64_t offset_ = 0;  // stream offset of carry_'s first byte, else of the next byte fed
  std::uint64_t failureOffset_ = 0;
  bool failed_ = false;
};

class Utf8ToCharset {
 public:
  // Gb18030, Big5, Big5Hkscs, or Utf16Le (written with its mark).
  explicit Utf8ToCharset(TextEncoding encoding);

  // Appends the bytes of well-formed UTF-8 made of whole characters; a
  // character the charset lacks becomes '?'.
  void Feed(std::string_view utf8, ByteBuffer& out);
  std::uint64_t replaced() const { return replaced_; }

 private:
  TextEncoding encoding_;
  bool started_ = false;
  std::uint64_t replaced_ = 0;
};

}  // namespace corvane
