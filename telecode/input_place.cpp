// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "input_place.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "encoding/charset_stream.h"
#include "translate/byte_buffer.h"

namespace telecode {
namespace {

using corvane::TextEncoding;

}  // namespace


// column_ holds how many characters stand before the next one on its line; column() adds one, so
// reported columns start at 1.
void InputPlace::Counter::Character(bool lineBreak) {
  if (lineBreak) {
    ++line_;
    column_ = 0;
  } else {
    ++column_;
  }
}

void InputPlace::Counter::Add(std::string_view bytes, std::uint64_t at) {
  for (std::size_t i = 0; i < bytes.size(); ++i, ++at) Step(static_cast<unsigned char>(bytes[i]), at);
}

void InputPlace::Counter::Step(unsigned char b, std::uint64_t at) {
  switch (encoding_) {
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
      // The stream offset's parity, not the place in the block, pairs the bytes: the even one
      // waits in low_ for the odd one.
      if ((at & 1) == 0) {
        low_ = b;
        return;
      }
      const unsigned unit = encoding_ == TextEncoding::Utf16Le ? (b << 8 | low_) : (low_ << 8 | b);
      const bool mark = at == 1 && unit == 0xFEFF;
      // A surrogate pair counts once, at its high half. This must read afterHigh_ before the next
      // line sets it for the following unit.
      const bool secondHalf = unit >= 0xDC00 && unit <= 0xDFFF && afterHigh_;
      afterHigh_ = unit >= 0xD800 && unit <= 0xDBFF;
      if (!mark && !secondHalf) Character(unit == '\n');
      return;
    }
    case TextEncoding::Utf8:
      // A mark at the start is no character of the text.
      if (at < 3) {
        markSoFar_ = (at == 0 || markSoFar_) && b == static_cast<unsigned char>("\xEF\xBB\xBF"[at]);
        // 0xEF was counted as a character at offset 0 and set follow_ to 2, so the third byte
        // takes that back and the text after the mark starts at column 1.
        if (at == 2 && markSoFar_ && column_ > 0) --column_;
      }
      if (follow_ > 0) {
        --follow_;
        return;
      }
      follow_ = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xC2 && b <= 0xDF ? 1 : 0;
      Character(b == '\n');
      return;
    case TextEncoding::Gb18030:
      if (gbSecond_) {
        gbSecond_ = false;
        // 81 30 81 30 is one character: 0x81 counts it, 0x30 as second byte marks the four-byte
        // form, and two more bytes are skipped.
        if (b >= 0x30 && b <= 0x39) follow_ = 2;
        return;
      }
      if (follow_ > 0) {
        --follow_;
        return;
      }
      gbSecond_ = b >= 0x81 && b <= 0xFE;
      Character(b == '\n');
      return;
    default:  // code page 936, Big5, Big5-HKSCS
      if (follow_ > 0) {
        --follow_;
        return;
      }
      follow_ = b >= 0x81 && b <= 0xFE ? 1 : 0;
      Character(b == '\n');
      return;
  }
}

InputPlace::FedStream::FedStream(TextEncoding encoding)
    : counter(encoding), walkAll(encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be) {}

void InputPlace::FedStream::Feed(std::string_view bytes) {
  // An empty block (the end) would leave nothing of the one before.
  if (bytes.empty()) return;
  previous = last;
  // The counter is copied before this block is counted, so that Find can start again from the
  // block's first byte.
  last = Span{fed, bytes, counter};
  previousTail = tail;
  previousTailSpan = tailSpan;
  // Most of a block only has its line breaks counted; its characters are
  // counted after the last one, and in its last bytes.
  const std::size_t body = bytes.size() > kTail ? bytes.size() - kTail : 0;
  std::size_t from = 0;
  const std::string_view head = bytes.substr(0, body);
  const std::size_t lastLf = walkAll ? std::string_view::npos : head.rfind('\n');
  if (lastLf != std::string_view::npos) {
    std::uint64_t lines = 0;
    for (const char c : head.substr(0, lastLf + 1)) lines += c == '\n' ? 1 : 0;
    // NewLine adds the last break itself. With a head of "ab\ncd\nef", lines is 2: AddLines takes
    // 1, NewLine the other, and only "ef" is walked.
    counter.AddLines(lines - 1);
    counter.NewLine();
    from = lastLf + 1;
  }
  counter.Add(head.substr(from), fed + from);
  tail.assign(bytes.substr(body));
  // The span's bytes stay empty: Find gets the text from the tail string, which is reassigned at
  // each non-empty Feed.
  tailSpan = Span{fed + body, {}, counter};
  counter.Add(tail, fed + body);
  fed += bytes.size();
}

std::optional<InputPlace::LineColumn> InputPlace::FedStream::Find(std::uint64_t offset) const {
  const auto countIn = [&](const Span& span, std::string_view bytes) -> std::optional<LineColumn> {
    // The end is included, as a fault may stand just past a block's last byte.
    if (offset < span.start || offset > span.start + bytes.size()) return std::nullopt;
    Counter c = span.before;
    c.Add(bytes.substr(0, static_cast<std::size_t>(offset - span.start)), span.start);
    return LineColumn{c.line(), c.column()};
  };
  std::optional<LineColumn> found;
  if (last) found = countIn(*last, last->bytes);
  // keepTwo guards previous because its view may point at bytes already overwritten; the copied
  // tails need no such promise.
  if (!found && previous && keepTwo) found = countIn(*previous, previous->bytes);
  if (!found && tailSpan) found = countIn(*tailSpan, tail);
  if (!found && previousTailSpan) found = countIn(*previousTailSpan, previousTail);
  return found;
}

InputPlace::InputPlace(int fd, TextEncoding encoding) : fd_(fd), encoding_(encoding), raw_(encoding) {
  struct stat st;
  // Anything but a regular file leaves start_ at -1, which Fed() and Find test.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) start_ = ::lseek(fd, 0, SEEK_CUR);
}

std::optional<InputPlace::LineColumn> InputPlace::Find(std::uint64_t offset, bool utf8Form) const {
  if (start_ < 0) return (utf8Form ? utf8Form_ : raw_).Find(offset);
  Counter counter(utf8Form ? TextEncoding::Utf8 : encoding_);
  corvane::CharsetToUtf8 toUtf8(encoding_);
  corvane::ByteBuffer converted;
  std::vector<char> chunk(64 * 1024);
  std::uint64_t read = 0;     // bytes of the input read again
  std::uint64_t counted = 0;  // bytes counted, of the input or its UTF-8 form
  const auto count = [&](std::string_view bytes) {
    if (counted + bytes.size() > offset) bytes = bytes.substr(0, static_cast<std::size_t>(offset - counted));
    counter.Add(bytes, counted);
    counted += bytes.size();
  };
  while (counted < offset) {
    // pread leaves the descriptor's own position alone, so a run still reading from it is not
    // disturbed.
    const ssize_t n = ::pread(fd_, chunk.data(), chunk.size(), start_ + static_cast<off_t>(read));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    read += static_cast<std::uint64_t>(n);
    const std::string_view bytes(chunk.data(), static_cast<std::size_t>(n));
    if (!utf8Form || encoding_ == TextEncoding::Utf8) {
      count(bytes);
      continue;
    }
    // toUtf8 outlives the loop, while converted is emptied for each chunk; otherwise earlier text
    // would be counted twice.
    converted.clear();
    const bool ok = toUtf8.Feed(bytes, converted);
    count(converted.View());
    if (!ok) break;
  }
  if (counted < offset) return std::nullopt;  // the file changed under us
  return LineColumn{counter.line(), counter.column()};
}

std::string InputPlace::At(std::uint64_t offset) const {
  const std::string byte = "byte " + std::to_string(offset);
  const auto place = Find(offset, false);
  if (!place) return " at " + byte;
  return " at line " + std::to_string(place->line) + ", column " + std::to_string(place->column) + " (" + byte + ")";
}

std::string InputPlace::AtUtf8Form(std::uint64_t offset) const {
  const std::string byte = "byte " + std::to_string(offset) + " of its UTF-8 form";
  // The offset counts bytes of the converted text, where a two-byte code page 936 character can
  // take three, so it may differ from the input's own.
  const auto place = Find(offset, true);
  if (!place) return " at " + byte;
  return " at line " + std::to_string(place->line) + ", column " + std::to_string(place->column) + " (" + byte + ")";
}

}  // namespace telecode
