// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "line_layout.h"

namespace corvane {

namespace {

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace

std::size_t CharLength(std::string_view text, std::size_t pos) {
  if (IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) return 2;
  return 1;
}

std::string StripLineBreaks(std::string_view line) {
  // Removing a one-byte character leaves the boundaries behind it where they
  // were, so one pass equals removing every CR and then every LF.
  std::string out;
  out.reserve(line.size());
  for (std::size_t pos = 0; pos < line.size();) {
    std::size_t n = CharLength(line, pos);
    if (n == 2 || (line[pos] != '\r' && line[pos] != '\n')) out.append(line.substr(pos, n));
    pos += n;
  }
  return out;
}

std::vector<std::string> BreakLine(std::string_view line,
                                   const std::function<bool(std::string_view)>& fits) {
  if (line.empty()) return {std::string()};
  std::vector<std::size_t> ends;  // byte offset after each character
  for (std::size_t pos = 0; pos < line.size();) {
    pos += CharLength(line, pos);
    ends.push_back(pos);
  }
  std::vector<std::string> pieces;
  std::size_t first = 0;  // index into ends of the piece's first character
  std::size_t start = 0;  // its byte offset
  while (first < ends.size()) {
    // Binary search for the most characters that fit; one always goes.
    std::size_t low = first, high = ends.size() - 1;
    while (low < high) {
      std::size_t mid = low + (high - low + 1) / 2;
      if (fits(line.substr(start, ends[mid] - start)))
        low = mid;
      else
        high = mid - 1;
    }
    pieces.emplace_back(line.substr(start, ends[low] - start));
    start = ends[low];
    first = low + 1;
  }
  return pieces;
}

}  // namespace corvane
