// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "live_translation.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "codes_to_text.h"
#include "find_multibyte.h"
#include "text_to_codes.h"

namespace corvane {

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// How far back a clean break is looked for: a longer run of lead bytes
// before a CR LF leaves the break unused, which costs time, never bytes.
constexpr std::size_t kMaxLeadRun = 1 << 16;

}  // namespace

std::size_t CountLineBreaks(std::string_view text) {
  // Eight bytes at a time: a lane's high bit marks a zero byte exactly, so
  // LF lanes of one word and CR lanes of the same word shifted by a byte
  // meet where a pair stands. Panes of many megabytes are counted whole.
  constexpr std::uint64_t k7F = 0x7F7F7F7F7F7F7F7Full;
  constexpr std::uint64_t kCR = 0x0D0D0D0D0D0D0D0Dull;
  constexpr std::uint64_t kLF = 0x0A0A0A0A0A0A0A0Aull;
  auto zeroLanes = [](std::uint64_t x) { return ~(((x & k7F) + k7F) | x | k7F); };
  const char* p = text.data();
  const std::size_t n = text.size();
  std::size_t count = 0;
  std::size_t i = 1;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= n; i += 8) {
      std::uint64_t here;
      std::uint64_t before;
      std::memcpy(&here, p + i, 8);
      std::memcpy(&before, p + i - 1, 8);
      count += static_cast<std::size_t>(std::popcount(zeroLanes(here ^ kLF) & zeroLanes(before ^ kCR)));
    }
  }
  for (; i < n; ++i) count += (p[i] == '\n' && p[i - 1] == '\r') ? 1 : 0;
  return count;
}

std::size_t SkipLineBreaks(std::string_view text, std::size_t from, std::size_t count) {
  std::size_t pos = from;
  while (count > 0) {
    if (pos >= text.size()) return kNowhere;
    const auto* base = text.data();
    const auto* lf = static_cast<const char*>(std::memchr(base + pos, '\n', text.size() - pos));
    if (lf == nullptr) return kNowhere;
    const auto at = static_cast<std::size_t>(lf - base);
    if (at > from && base[at - 1] == '\r') --count;
    pos = at + 1;
  }
  return pos;
}

LiveTranslation::Patch DiffLines(std::string_view oldText, std::string newText) {
  auto lineStart = [](std::string_view t, std::size_t pos) {
    return pos == 0 || (pos >= 2 && t[pos - 2] == '\r' && t[pos - 1] == '\n');
  };
  const std::size_t shorter = std::min(oldText.size(), newText.size());
  std::size_t begin = 0;
  while (begin < shorter && oldText[begin] == newText[begin]) ++begin;
  while (!lineStart(oldText, begin)) --begin;
  std::size_t tail = 0;
  while (tail < oldText.size() - begin && tail < newText.size() - begin &&
         oldText[oldText.size() - 1 - tail] == newText[newText.size() - 1 - tail]) {
    ++tail;
  }
  // The patch ends after a CR LF that both texts share, or at their ends.
  std::size_t end = oldText.size() - tail + 2;
  while (end < oldText.size() && !lineStart(oldText, end)) ++end;
  LiveTranslation::Patch patch;
  patch.begin = begin;
  patch.beginLine = CountLineBreaks(oldText.substr(0, begin));
  if (end >= oldText.size()) {
    patch.end = oldText.size();
    patch.endLine = LiveTranslation::kToEnd;
    newText.erase(0, begin);
  } else {
    patch.end = end;
    patch.endLine = patch.beginLine + CountLineBreaks(oldText.substr(begin, end - begin));
    const std::size_t newEnd = end - oldText.size() + newText.size();
    newText.resize(newEnd);
    newText.erase(0, begin);
  }
  patch.bytes = std::move(newText);
  return patch;
}

bool LiveTranslation::IsCleanBreak(std::string_view text, std::size_t pos) const {
  if (pos < 2 || pos > text.size() || text[pos - 2] != '\r' || text[pos - 1] != '\n') return false;
  // The bytes before the CR that begin two-byte units (or characters) pair
  // up from the start of their run, which itself begins a unit: an even run
  // leaves the CR at a unit start.
  const bool toCodes = direction_ == Direction::kTextToCodes;
  std::size_t i = pos - 2;
  std::size_t run = 0;
  while (i > 0) {
    const auto b = static_cast<unsigned char>(text[i - 1]);
    if (toCodes ? b < 0x80 : !IsLeadByte(b)) break;
    if (++run > kMaxLeadRun) return false;
    --i;
  }
  return run % 2 == 0;
}

std::size_t LiveTranslation::NextCleanBreak(std::string_view text, std::size_t from, std::size_t to) const {
  std::size_t pos = std::max<std::size_t>(from, 2) - 1;  // the LF's position
  while (pos < to) {
    const auto* lf = static_cast<const char*>(std::memchr(text.data() + pos, '\n', to - pos));
    if (lf == nullptr) return kNowhere;
    const auto after = static_cast<std::size_t>(lf - text.data()) + 1;
    if (after >= from && IsCleanBreak(text, after)) return after;
    pos = after;
  }
  return kNowhere;
}

std::string LiveTranslation::TranslatePiece(std::string_view piece, bool whole, const Pump& pump) const {
  if (direction_ == Direction::kTextToCodes) return TextToCodes(*table_, piece, pump);
  return whole ? CodesToText(*table_, piece, pump) : CodesToTextAfterBreak(*table_, piece, pump);
}

LiveTranslation::Run LiveTranslation::TranslatePieces(std::string_view source, std::size_t from, std::size_t to,
                                                      Anchor start, const Pump& pump,
                                                      std::vector<Anchor>& anchors) const {
  Run run;
  const std::size_t n = to - from;
  run.out.reserve(direction_ == Direction::kTextToCodes ? n / 2 * 5 + n % 2 * 5 + 8 : n + n / 4 + 16);
  Anchor at = start;
  std::size_t pos = from;
  do {
    std::size_t end = pos + pieceBytes_ < to ? NextCleanBreak(source, pos + pieceBytes_, to) : kNowhere;
    if (end == kNowhere) end = to;
    const std::string_view piece = source.substr(pos, end - pos);
    std::string out = TranslatePiece(piece, pos == 0, pump);
    anchors.push_back(at);
    at.source = end;
    at.target += out.size();
    at.sourceLine += CountLineBreaks(piece);
    at.targetLine += CountLineBreaks(out);
    run.out += out;
    pos = end;
    if (progress_) progress_(pos - from, n);
  } while (pos < to);
  run.endSourceLine = at.sourceLine;
  run.endTargetLine = at.targetLine;
  return run;
}

std::string LiveTranslation::Translate(std::string_view source, const Pump& pump) {
  anchors_.clear();
  // Pieces are appended in place: a generous reserve costs address space,
  // not memory, until it is written.
  Run run = TranslatePieces(source, 0, source.size(), Anchor{}, pump, anchors_);
  return std::move(run.out);
}

LiveTranslation::Patch LiveTranslation::Update(std::string_view newSource, std::string_view oldTarget,
                                               std::size_t begin, std::size_t removed, std::size_t added,
                                               const Pump& pump) {
  const auto delta = static_cast<std::ptrdiff_t>(added) - static_cast<std::ptrdiff_t>(removed);
  // The last anchor at or before the edit: the text before it is unchanged.
  const auto after = std::upper_bound(anchors_.begin(), anchors_.end(), begin,
                                      [](std::size_t pos, const Anchor& a) { return pos < a.source; });
  const std::size_t i = static_cast<std::size_t>(after - anchors_.begin()) - 1;
  // The first later anchor whose CR LF lies after the edit and is still a
  // clean break in the new source: from there on nothing changes.
  std::size_t j = i + 1;
  for (; j < anchors_.size(); ++j) {
    const std::size_t s = anchors_[j].source;
    if (s < begin + removed + 2) continue;
    if (IsCleanBreak(newSource, static_cast<std::size_t>(static_cast<std::ptrdiff_t>(s) + delta))) break;
  }
  const bool toEnd = j >= anchors_.size();
  const std::size_t to = toEnd ? newSource.size()
                               : static_cast<std::size_t>(static_cast<std::ptrdiff_t>(anchors_[j].source) + delta);

  std::vector<Anchor> anchors(anchors_.begin(), anchors_.begin() + static_cast<std::ptrdiff_t>(i));
  anchors.reserve(anchors_.size() + 8);
  Run run = TranslatePieces(newSource, anchors_[i].source, to, anchors_[i], pump, anchors);

  Patch patch;
  patch.begin = anchors_[i].target;
  patch.beginLine = anchors_[i].targetLine;
  patch.end = toEnd ? oldTarget.size() : anchors_[j].target;
  patch.endLine = toEnd ? kToEnd : anchors_[j].targetLine;
  if (!toEnd) {
    const Anchor& old = anchors_[j];
    const auto dTarget = static_cast<std::ptrdiff_t>(patch.begin + run.out.size()) -
                         static_cast<std::ptrdiff_t>(old.target);
    const auto dSourceLine =
        static_cast<std::ptrdiff_t>(run.endSourceLine) - static_cast<std::ptrdiff_t>(old.sourceLine);
    const auto dTargetLine =
        static_cast<std::ptrdiff_t>(run.endTargetLine) - static_cast<std::ptrdiff_t>(old.targetLine);
    for (std::size_t k = j; k < anchors_.size(); ++k) {
      Anchor a = anchors_[k];
      a.source = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(a.source) + delta);
      a.target = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(a.target) + dTarget);
      a.sourceLine = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(a.sourceLine) + dSourceLine);
      a.targetLine = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(a.targetLine) + dTargetLine);
      anchors.push_back(a);
    }
  }
  anchors_ = std::move(anchors);
  patch.bytes = std::move(run.out);
  return patch;
}

std::size_t LiveTranslation::SourceLineStart(std::string_view source, std::size_t line) const {
  const auto it = std::upper_bound(anchors_.begin(), anchors_.end(), line,
                                   [](std::size_t l, const Anchor& a) { return l < a.sourceLine; });
  const Anchor& a = *(it - 1);
  return SkipLineBreaks(source, a.source, line - a.sourceLine);
}

std::size_t LiveTranslation::TargetLineStart(std::string_view target, std::size_t line) const {
  const auto it = std::upper_bound(anchors_.begin(), anchors_.end(), line,
                                   [](std::size_t l, const Anchor& a) { return l < a.targetLine; });
  const Anchor& a = *(it - 1);
  return SkipLineBreaks(target, a.target, line - a.targetLine);
}

}  // namespace corvane
