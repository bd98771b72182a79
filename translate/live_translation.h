// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Keeps a target text equal to the translation of a source text while the
// source is edited, translating again only what an edit can reach.
//
// Both translations are left to right and restart cleanly after a CR LF that
// they take as a line break: for TextToCodes a CR LF whose CR begins a unit,
// for CodesToText one whose CR begins a character (every such pair ends a
// token, and nothing before it looks past it). The source is cut at such
// breaks into pieces; the target is the translations of the pieces one after
// the other, the first as a whole text, each later one as text after a line
// break. An anchor records where a piece starts in both texts and how many
// CR LF pairs stand before it in each. An edit is translated from the last
// anchor before it to the first later anchor that is still a clean break,
// and the anchors after it are shifted.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pump.h"
#include "telegraph_table.h"

namespace corvane {

enum class Direction { kTextToCodes, kCodesToText };

class LiveTranslation {
 public:
  struct Anchor {
    std::size_t source = 0;
    std::size_t target = 0;
    std::size_t sourceLine = 0;  // CR LF pairs before source
    std::size_t targetLine = 0;  // CR LF pairs before target
  };
  // Target bytes [begin, end) become bytes. begin is a line start of the
  // target (line beginLine); end is a line start (line endLine) or the
  // target's end (endLine == kToEnd).
  struct Patch {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t beginLine = 0;
    std::size_t endLine = 0;
    std::string bytes;
  };
  static constexpr std::size_t kToEnd = static_cast<std::size_t>(-1);

  // pieceBytes: roughly how many source bytes a piece holds; an edit costs
  // about this much translation besides the edit itself.
  LiveTranslation(const TelegraphTable& table, Direction direction, std::size_t pieceBytes = 4096)
      : table_(&table), direction_(direction), pieceBytes_(pieceBytes) {}

  Direction GetDirection() const { return direction_; }

  // Called after each piece with the source bytes done of those to translate.
  void SetProgress(std::function<void(std::size_t done, std::size_t total)> progress) {
    progress_ = std::move(progress);
  }

  // The translation of a whole source; the anchors start afresh.
  std::string Translate(std::string_view source, const Pump& pump = {});

  // After an edit: newSource is the source with the bytes [begin, begin +
  // removed) of the old source replaced by the added bytes now at [begin,
  // begin + added); oldTarget is the translation of the old source.
  Patch Update(std::string_view newSource, std::string_view oldTarget, std::size_t begin, std::size_t removed,
               std::size_t added, const Pump& pump = {});

  // Where line `line` (counted in CR LF pairs) starts, found from the nearest
  // anchor; npos when the text has fewer lines.
  std::size_t SourceLineStart(std::string_view source, std::size_t line) const;
  std::size_t TargetLineStart(std::string_view target, std::size_t line) const;

  const std::vector<Anchor>& Anchors() const { return anchors_; }

 private:
  struct Run {
    std::string out;
    std::size_t endSourceLine = 0;
    std::size_t endTargetLine = 0;
  };
  // Translates source [from, to) in pieces, adding an anchor per piece. from
  // and to are clean breaks (or 0 and the end); start gives the line counts
  // at from.
  Run TranslatePieces(std::string_view source, std::size_t from, std::size_t to, Anchor start, const Pump& pump,
                      std::vector<Anchor>& anchors) const;
  std::string TranslatePiece(std::string_view piece, bool whole, const Pump& pump) const;
  bool IsCleanBreak(std::string_view text, std::size_t pos) const;
  std::size_t NextCleanBreak(std::string_view text, std::size_t from, std::size_t to) const;

  const TelegraphTable* table_;
  Direction direction_;
  std::size_t pieceBytes_;
  std::vector<Anchor> anchors_{Anchor{}};
  std::function<void(std::size_t, std::size_t)> progress_;
};

// The patch that turns oldText into newText, whole lines of both: the lines
// from the first difference to the last one.
LiveTranslation::Patch DiffLines(std::string_view oldText, std::string newText);

// CR LF pairs in text.
std::size_t CountLineBreaks(std::string_view text);
// The position after the count-th CR LF pair at or after from; npos if fewer.
std::size_t SkipLineBreaks(std::string_view text, std::size_t from, std::size_t count);

}  // namespace corvane
