// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// UTF-8 to and from code page 936, block by block, on CodePage936's tables:
// the converters for telecode's streams. ASCII runs are copied eight bytes
// at a time; only the other characters are looked up. A character or a CR LF
// pair cut by a block's end waits for the next block, so any cutting of a
// stream converts as the whole would.

#include <cstdint>
#include <string_view>

#include "encoding/code_page_936.h"
#include "translate/byte_buffer.h"

namespace corvane {

class Utf8ToCp936 {
 public:
  struct Options {
    bool lfToCrLf = true;    // every LF not already after a CR becomes CR LF
    bool skipBom = true;     // a byte order mark at the stream's start is dropped
    bool strict = false;     // a character the code page lacks is an error
  };
  enum class Failure { kNone, kInvalidUtf8, kNotHeld };

  Utf8ToCp936() : Utf8ToCp936(Options{}) {}
  explicit Utf8ToCp936(Options options);

  // Appends the code page 936 bytes of the characters the block completes.
  // A character the code page lacks becomes its compatibility fold when that
  // is held, else '?', unless strict. False on the first failure; nothing
  // after it is converted.
  bool Feed(std::string_view utf8, ByteBuffer& out);
  // The stream has ended: a character still cut short is invalid.
  bool Finish(ByteBuffer& out);

  Failure failure() const { return failure_; }
  // Stream offset of the failing sequence's first byte.
  std::uint64_t failureOffset() const { return failureOffset_; }
  // Folds and '?'s so far; firstReplaced is a stream offset.
  const EncodeReport& report() const { return report_; }

 private:
  // Converts [p, end) starting at stream offset `offset`; gives the bytes
  // used, fewer than all only when a character is cut short at the end.
  std::size_t Convert(const unsigned char* p, const unsigned char* end, std::uint64_t offset, char*& o,
                      ByteBuffer& out);
  bool Fail(Failure failure, std::uint64_t offset);

  const CodePage936& cp_;
  Options options_;
  unsigned char carry_[4] = {};
  std::size_t carryLength_ = 0;
  std::uint64_t offset_ = 0;  // stream offset of the next byte fed
  bool afterCr_ = false;
  std::size_t room_ = 0;  // output room the block being fed needs
  Failure failure_ = Failure::kNone;
  std::uint64_t failureOffset_ = 0;
  EncodeReport report_;
};

class Cp936ToUtf8 {
 public:
  struct Options {
    bool crLfToLf = true;  // every CR LF pair becomes LF
  };

  Cp936ToUtf8() : Cp936ToUtf8(Options{}) {}
  explicit Cp936ToUtf8(Options options);

  // Appends the UTF-8 of the characters the block completes. False at the
  // first byte that is no character of the code page; nothing after it is
  // converted.
  bool Feed(std::string_view cp936, ByteBuffer& out);
  // The stream has ended: a lead byte still waiting is no character.
  bool Finish(ByteBuffer& out);

  bool failed() const { return failed_; }
  std::uint64_t failureOffset() const { return failureOffset_; }

 private:
  std::size_t Convert(const unsigned char* p, const unsigned char* end, bool final, char*& o);

  const CodePage936& cp_;
  Options options_;
  int carry_ = -1;  // a lead byte or CR that the next byte decides
  std::uint64_t offset_ = 0;
  bool failed_ = false;
  std::uint64_t failureOffset_ = 0;
};

}  // namespace corvane
