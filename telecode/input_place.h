// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Where in the input a fault stands, as a person finds it in an editor: the
// line and the column (in characters of the input's charset) beside the
// byte. A regular file is read again from where the run began only when a
// message asks, so the runs that go well pay nothing for it. Other input
// cannot be read again: its blocks are fed here as they are read, which
// counts their line breaks and keeps where the last two blocks start.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "encoding/text_format.h"

namespace telecode {

class InputPlace {
 public:
  // fd: the input, at the offset the run starts from. Only a regular file
  // can be read again; for other input the places give the byte alone.
  // encoding: how the input's bytes make characters.
  InputPlace(int fd, corvane::TextEncoding encoding);

  // " at line L, column C (byte N)", or " at byte N".
  std::string At(std::uint64_t offset) const;
  // The same for an offset into the input made UTF-8 (another charset):
  // " at line L, column C (byte N of its UTF-8 form)".
  std::string AtUtf8Form(std::uint64_t offset) const;

  // Whether the blocks must be fed: the input cannot be read again.
  bool Fed() const { return start_ < 0; }
  // The next block of the input, or of its UTF-8 form, in order. Places are
  // found in the last block fed, in the last bytes of the one before, and
  // after KeepTwo in all of the one before, whose bytes must then stay in
  // place until the next Feed (a block read ahead of the one translated).
  void Feed(std::string_view bytes) { raw_.Feed(bytes); }
  void FeedUtf8Form(std::string_view bytes) { utf8Form_.Feed(bytes); }
  void KeepTwo() { raw_.keepTwo = utf8Form_.keepTwo = true; }
  // The blocks fed are gone: only the copies of their last bytes are left.
  void BlocksGone() {
    raw_.last.reset();
    raw_.previous.reset();
    utf8Form_.last.reset();
    utf8Form_.previous.reset();
  }

  // Lines and characters since the last line break, byte by byte; a lead
  // byte alone tells how many bytes its character has.
  class Counter {
   public:
    explicit Counter(corvane::TextEncoding encoding) : encoding_(encoding) {}
    // Counts bytes, which stand at stream offsets from `at` on.
    void Add(std::string_view bytes, std::uint64_t at);
    // At a line break that starts no character's second byte: in all but
    // UTF-16 every LF byte is one.
    void NewLine() {
      ++line_;
      column_ = 0;
      follow_ = 0;
      gbSecond_ = false;
    }
    void AddLines(std::uint64_t lines) { line_ += lines; }
    std::uint64_t line() const { return line_; }
    std::uint64_t column() const { return column_ + 1; }

   private:
    void Step(unsigned char b, std::uint64_t at);
    void Character(bool lineBreak);

    corvane::TextEncoding encoding_;
    std::uint64_t line_ = 1;
    std::uint64_t column_ = 0;
    int follow_ = 0;
    bool gbSecond_ = false;
    unsigned low_ = 0;
    bool afterHigh_ = false;
    bool markSoFar_ = false;  // the first bytes are a UTF-8 mark's so far
  };

 private:
  struct LineColumn {
    std::uint64_t line = 1;
    std::uint64_t column = 1;
  };

  // The places of a stream fed block by block.
  struct FedStream {
    explicit FedStream(corvane::TextEncoding encoding);
    void Feed(std::string_view bytes);
    std::optional<LineColumn> Find(std::uint64_t offset) const;

    // Bytes of a block, and the count before them.
    struct Span {
      std::uint64_t start = 0;
      std::string_view bytes;
      Counter before;
    };
    static constexpr std::size_t kTail = 8;
    Counter counter;  // the count at the end of what was fed
    std::uint64_t fed = 0;
    bool keepTwo = false;
    // In UTF-16 an LF byte may be half of any character: every byte is walked.
    bool walkAll = false;
    std::optional<Span> last, previous;
    // The last bytes of the block before the last one, where a character
    // cut by the last block's start begins: a copy, as its block may be gone.
    std::string tail, previousTail;
    std::optional<Span> tailSpan, previousTailSpan;
  };

  std::optional<LineColumn> Find(std::uint64_t offset, bool utf8Form) const;

  int fd_;
  corvane::TextEncoding encoding_;
  std::int64_t start_ = -1;  // -1: the input cannot be read again
  FedStream raw_;
  FedStream utf8Form_{corvane::TextEncoding::Utf8};
};

}  // namespace telecode
