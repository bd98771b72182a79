// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/pane_memory.h"

#include <algorithm>
#include <cstring>

namespace corvane {

namespace {

// Bytes per byte of text and per line, measured with bench_pane_memory on
// 20 MB of Chinese text, English text, codes and empty lines (see the
// header); the per-byte figures are for a text whose lines cost nothing.
struct Factors {
  std::uint64_t residentPerByte;
  std::uint64_t addressPerByte;
};
// Text to codes: the codes are five bytes a character, and the code pane
// holds them as five UTF-16 characters.
constexpr Factors kTextToCodes{16, 20};
constexpr Factors kCodesToText{9, 14};
// Both panes' blocks, layouts and undo records for one line.
constexpr std::uint64_t kResidentPerLine = 360;
constexpr std::uint64_t kAddressPerLine = 560;

std::uint64_t CountByte(std::string_view bytes, char c) {
  std::uint64_t count = 0;
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while ((p = static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p)))) != nullptr) {
    ++count;
    ++p;
  }
  return count;
}

}  // namespace

MemorySize PaneTextNeed(Direction direction, std::uint64_t bytes, std::uint64_t lines) {
  const Factors& f = direction == Direction::kTextToCodes ? kTextToCodes : kCodesToText;
  return {bytes * f.residentPerByte + lines * kResidentPerLine, bytes * f.addressPerByte + lines * kAddressPerLine};
}

MemorySize PaneInsertNeed(std::uint64_t chars, std::uint64_t lines) {
  // The document's UTF-16 text and a fragment of it, growing by half again;
  // the per-line cost is that of both panes, so it covers the fragment's.
  return {chars * 6 + lines * kResidentPerLine, chars * 8 + lines * kAddressPerLine};
}

std::uint64_t FileLineCount(std::string_view bytes) {
  return std::max(CountByte(bytes, '\n'), CountByte(bytes, '\r'));
}

TextExtent PastedTextExtent(QStringView text) {
  TextExtent extent;
  bool afterCr = false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    extent.bytes += u < 0x80 ? 1 : 2;
    // CR LF is one line break, as a paste makes of it.
    if (u == u'\r' || (u == u'\n' && !afterCr) || u == 0x2028 || u == 0x2029) ++extent.lines;
    afterCr = u == u'\r';
  }
  return extent;
}

}  // namespace corvane
