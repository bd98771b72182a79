// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "input_place.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "edge/charset_stream.h"
#include "translate/byte_buffer.h"

namespace telecode {
namespace {

using corvane::TextEncoding;

// Counts lines and the characters since the last line break, byte by byte,
// in the input's charset. Before a fault every character is well formed, so
// a lead byte alone tells how many bytes follow it (GB18030's second byte
// tells two from four).
class Counter {
 public:
  explicit Counter(TextEncoding encoding) : encoding_(encoding) {}

  // Counts bytes, which stand at stream offsets from `at` on.
  void Add(std::string_view bytes, std::uint64_t at) {
    for (std::size_t i = 0; i < bytes.size(); ++i, ++at) Step(static_cast<unsigned char>(bytes[i]), at);
  }
  std::uint64_t line() const { return line_; }
  std::uint64_t column() const { return column_ + 1; }

 private:
  void Character(bool lineBreak) {
    if (lineBreak) {
      ++line_;
      column_ = 0;
    } else {
      ++column_;
    }
  }
  void Step(unsigned char b, std::uint64_t at) {
    switch (encoding_) {
      case TextEncoding::Utf16Le:
      case TextEncoding::Utf16Be: {
        if ((at & 1) == 0) {
          low_ = b;
          return;
        }
        const unsigned unit = encoding_ == TextEncoding::Utf16Le ? (b << 8 | low_) : (low_ << 8 | b);
        const bool mark = at == 1 && unit == 0xFEFF;
        const bool secondHalf = unit >= 0xDC00 && unit <= 0xDFFF && afterHigh_;
        afterHigh_ = unit >= 0xD800 && unit <= 0xDBFF;
        if (!mark && !secondHalf) Character(unit == '\n');
        return;
      }
      case TextEncoding::Utf8:
        if (follow_ > 0) {
          --follow_;
          return;
        }
        // A mark at the start is no character of the text (see DropMark).
        markPending_ = markPending_ || (at == 0 && b == 0xEF);
        follow_ = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xC2 && b <= 0xDF ? 1 : 0;
        Character(b == '\n');
        return;
      case TextEncoding::Gb18030:
        if (gbSecond_) {
          gbSecond_ = false;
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

 public:
  // A UTF-8 mark at the start that turned out to be one (EF BB BF) counts
  // no column; the caller says, having seen the three bytes.
  void DropMark() {
    if (markPending_ && column_ > 0) --column_;
    markPending_ = false;
  }

 private:
  TextEncoding encoding_;
  std::uint64_t line_ = 1;
  std::uint64_t column_ = 0;
  int follow_ = 0;
  bool gbSecond_ = false;
  unsigned low_ = 0;
  bool afterHigh_ = false;
  bool markPending_ = false;
};

}  // namespace

InputPlace::InputPlace(int fd, TextEncoding encoding) : fd_(fd), encoding_(encoding) {
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) start_ = ::lseek(fd, 0, SEEK_CUR);
}

std::optional<InputPlace::LineColumn> InputPlace::Find(std::uint64_t offset, bool utf8Form) const {
  if (start_ < 0) return std::nullopt;
  Counter counter(utf8Form ? TextEncoding::Utf8 : encoding_);
  corvane::CharsetToUtf8 toUtf8(encoding_);
  corvane::ByteBuffer converted;
  std::vector<char> chunk(64 * 1024);
  std::uint64_t read = 0;     // bytes of the input read again
  std::uint64_t counted = 0;  // bytes counted, of the input or its UTF-8 form
  bool markChecked = false;
  std::string head;  // the first bytes counted, for a UTF-8 mark
  const auto count = [&](std::string_view bytes) {
    if (counted + bytes.size() > offset) bytes = bytes.substr(0, static_cast<std::size_t>(offset - counted));
    if (!markChecked && head.size() < 3) head.append(bytes.substr(0, 3 - head.size()));
    counter.Add(bytes, counted);
    counted += bytes.size();
    if (!markChecked && (head.size() >= 3 || counted == offset)) {
      markChecked = true;
      if (head == "\xEF\xBB\xBF") counter.DropMark();
    }
  };
  while (counted < offset) {
    const ssize_t n = ::pread(fd_, chunk.data(), chunk.size(), start_ + static_cast<off_t>(read));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    read += static_cast<std::uint64_t>(n);
    const std::string_view bytes(chunk.data(), static_cast<std::size_t>(n));
    if (!utf8Form || encoding_ == TextEncoding::Utf8) {
      count(bytes);
      continue;
    }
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
  const auto place = Find(offset, true);
  if (!place) return " at " + byte;
  return " at line " + std::to_string(place->line) + ", column " + std::to_string(place->column) + " (" + byte + ")";
}

}  // namespace telecode
