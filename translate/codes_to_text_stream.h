// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// CodesToText over a text that arrives in blocks: the output is byte for byte
// what CodesToText gives for the whole text, whatever the block sizes.
//
// Most of the output is settled as it arrives: a token's bytes before its
// last four are copied whether or not the token turns out to be a code, so
// only those four and the byte before them wait for the token's end, and a
// token of any length costs no memory. What can wait longer is where a token
// ends at all. The first token never ends at a lone CR, and ends at a lone LF
// only when the whole text holds no CR LF pair; a later token ends at a lone
// CR unless no CR LF pair but some LF follows it. Those two questions look to
// the end of the text. Facts the caller knows about the whole text answer
// them at once; without them the stream holds the text from the undecided
// line break until a CR LF pair or the end decides it.

#include <cstdint>
#include <string>
#include <string_view>

#include "byte_buffer.h"
#include "telegraph_table.h"

namespace corvane {

struct LineBreakFacts {
  static constexpr std::uint64_t kNone = ~std::uint64_t{0};
  // Every LF of the text follows a CR (its line breaks were made CR LF):
  // then no lone LF exists, and an LF after a lone CR means a pair after it.
  bool everyLfAfterCr = false;
  // Positions of the last CR LF pair and of the last LF in the whole text
  // (kNone: there is none), when the caller could look ahead.
  bool lastBreaksKnown = false;
  std::uint64_t lastCrLf = kNone;
  std::uint64_t lastLf = kNone;
};

class CodesToTextStream {
 public:
  explicit CodesToTextStream(const TelegraphTable& table, LineBreakFacts facts = {});

  // Appends the output that the bytes so far settle.
  void Feed(std::string_view bytes, ByteBuffer& out);
  // The text has ended: appends the rest of the output.
  void Finish(ByteBuffer& out);
  // The last CR LF pair and LF of the whole text, learnt part way by a
  // caller that has looked ahead to its end: what is held is then decided
  // by the next Feed or Finish.
  void LearnLastBreaks(std::uint64_t lastCrLf, std::uint64_t lastLf);

  // Bytes of input held for a decision still open.
  std::size_t Held() const { return buf_.size(); }

 private:
  enum class Phase { kFirst, kNext, kDone };
  enum class Kind { kSpace, kCrLf, kLoneBreak, kEndOfText };
  enum class Answer { kNo, kYes, kUnknown };

  // Where a search for one kind of line break ahead got to.
  struct LookAhead {
    std::uint64_t at = 0;                       // next character start to look at
    std::uint64_t found = LineBreakFacts::kNone;  // first match from where it started
  };

  void Process(bool final, ByteBuffer& out);
  std::size_t TakeCommonTokens(const unsigned char* data, std::size_t i, std::size_t n);
  void Separate(std::uint64_t pos, Kind kind);
  void EmitUpTo(std::uint64_t pos);
  void Emit(std::string_view bytes);
  void Compact();
  Answer CrLfAfter(std::uint64_t pos, bool final);
  Answer LfAfter(std::uint64_t pos, bool final);
  Answer Search(LookAhead& look, std::uint64_t pos, bool final, bool pair);
  unsigned char At(std::uint64_t pos) const { return static_cast<unsigned char>(buf_[pos - base_]); }
  std::uint64_t End() const { return base_ + buf_.size(); }

  const TelegraphTable& table_;
  LineBreakFacts facts_;
  Phase phase_ = Phase::kFirst;
  std::string buf_;         // the input from base_ on that is still needed
  std::uint64_t base_ = 0;  // position of buf_[0] in the whole text
  std::uint64_t token_ = 0;    // start of the rest: the current token
  std::uint64_t emitted_ = 0;  // input before this is accounted for in the output
  std::uint64_t scan_ = 0;     // next character start to look at for a separator
  // First token: the first lone LF, which ends it if no CR LF pair follows.
  std::uint64_t loneLf_ = LineBreakFacts::kNone;
  // The first token: LFs do not end it, since a CR LF pair follows.
  bool lfInside_ = false;
  // A later token: lone CRs do not end it (no CR LF pair follows, an LF does).
  bool crInside_ = false;
  LookAhead crlfAhead_, lfAhead_;
  char* o_ = nullptr;  // where Process writes, inside the caller's buffer
};

}  // namespace corvane
