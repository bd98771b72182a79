// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// UTF-8 text straight to telegraph codes and codes straight back, without
// the code page 936 bytes between. The way through code page 936
// (Utf8ToCp936, the byte-level stream, Cp936ToUtf8) stays the reference:
// every rule here is that composition's, restated on UTF-8, and the tables
// are built from the code page 936 table and the telegraph table, so the
// bytes come out the same. A table whose outputs could meet the
// conversions' line-break rules or byte pairing (a code that is not ASCII,
// a text with a line break or an unfinished character) gets no fast form:
// the caller takes the reference way then.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/code_page_936.h"
#include "encoding/utf8_cp936.h"
#include "translate/byte_buffer.h"
#include "translate/telegraph_table.h"
#include "translate/zeroed_array.h"

namespace corvane {

// The tables of both ways, built once from a telegraph table.
class Utf8CodeTables {
 public:
  // The ways to build tables for: a run that goes one way builds only its
  // own, as start-up costs what is built. A way not built is neither
  // encodes() nor decodes(), and its tables are not to be read.
  enum class Ways { kBoth, kEncode, kDecode };
  explicit Utf8CodeTables(const TelegraphTable& table, Ways ways = Ways::kBoth);

  const TelegraphTable& table() const { return table_; }
  const CodePage936& cp() const { return cp_; }
  bool encodes() const { return encodes_; }
  bool decodes() const { return decodes_; }

  // By character from U+0080 on, what it becomes when no byte waits: up
  // to six bytes, the count in the last byte; 0 when the character takes
  // the general way (it is no two-byte character, or its output holds a CR).
  const std::uint64_t* Units() const { return units_.data(); }
  // The characters of three bytes in UTF-8 where the output is four
  // digits and a space, as nearly every one's is: the digits, in memory
  // order (from kFourDigits on); kOneByte and the byte where it is one ASCII
  // byte ('?' for a box-drawing line, a folded bracket); kOtherUnit where
  // Units has another output; 0 where it has none, and below U+0800 and for
  // surrogates. Half of Units' size, so that the common characters' entries
  // stay in the cache.
  // Indexed by ThreeByteKey, not by character.
  static constexpr std::uint32_t kOtherUnit = 1;
  static constexpr std::uint32_t kOneByte = 0x01000000;
  static constexpr std::uint32_t kFourDigits = 0x30000000;
  const std::uint32_t* Codes() const { return codes_.data(); }
  // A different number below 65536 for every lead byte from 0xE0 on and
  // two continuation bytes, as a word with the lead in the low byte: the
  // three fields' bits, in one multiplication instead of the shifts that
  // make the character.
  static unsigned ThreeByteKey(std::uint32_t utf8) {
    return static_cast<unsigned>(((utf8 & 0x3F3F0Fu) * 0x4011ull) >> 6) & 0xFFFFu;
  }
  // The UTF-8 text of a code (0 to 9999): up to three bytes, the count in
  // the top byte; 0: none; kLongText: see LongText.
  static constexpr std::uint32_t kLongText = 0xFF000000u;
  std::uint32_t TextFor(int value) const { return texts_[static_cast<std::size_t>(value)]; }
  std::string_view LongText(int value) const {
    const std::uint32_t at = longTextAt_[static_cast<std::size_t>(value)];
    return std::string_view(longTexts_).substr(at >> 8, at & 0xFF);
  }
  const std::uint32_t* Texts() const { return texts_.data(); }
  // TextFor by the key of four ASCII digits read as one word, first in the
  // low byte: their low nibbles packed in another order than the value's,
  // in fewer steps.
  static unsigned DigitsKey(std::uint32_t digits) {
    return static_cast<unsigned>(((digits & 0x0F0F0F0Fu) * 0x100001ull) >> 16) & 0xFFFFu;
  }
  const std::uint32_t* TextsByKey() const { return textsByKey_.data(); }
  // Bytes of code page 936 for a character of the text (1 or 2).
  int Cp936Length(char32_t c) const { return cp_.Encode(c) >= 0x100 ? 2 : 1; }
  // The longest text in UTF-8.
  std::size_t maxText() const { return maxText_; }

 private:
  void BuildEncoding();
  void BuildDecoding();

  const TelegraphTable& table_;
  const CodePage936& cp_;
  bool encodes_ = false;
  bool decodes_ = false;
  std::size_t maxText_ = 3;
  // Zeroed by the system, as most entries of units_ and textsByKey_ stay 0.
  ZeroedArray<std::uint64_t> units_;        // 65536
  ZeroedArray<std::uint32_t> codes_;        // 65536
  ZeroedArray<std::uint32_t> texts_;        // 10000
  ZeroedArray<std::uint32_t> textsByKey_;   // 65536
  // The texts of kLongText one after another; by code, where its text
  // starts in them << 8 | its length.
  std::string longTexts_;
  ZeroedArray<std::uint32_t> longTextAt_;  // 10000
};

// Where a block may be cut so that its parts translate at once: just after
// the first LF from `near` on (the middle by default), or else the last
// before it; npos when it holds none before its last byte.
std::size_t Utf8SplitPoint(std::string_view block, std::size_t near);
inline std::size_t Utf8SplitPoint(std::string_view block) { return Utf8SplitPoint(block, block.size() / 2); }

// Reads UTF-8 as Utf8ToCp936 does, with the same failures, offsets, folds,
// '?'s and byte order mark, but hands the text on as UTF-8: runs of the
// input as they stand, and the UTF-8 of what replaced a character. Every
// piece is whole characters, each held by code page 936; line breaks are
// left as they are.
class Utf8Reader {
 public:
  using Options = Utf8ToCp936::Options;
  using Failure = Utf8ToCp936::Failure;

  // Receives the pieces in order. A sink with a fast way of its own is
  // offered the input first, and gives back how far it took it: it takes
  // only what the reader would hand on unchanged, so the reader reads one
  // pass over the text, not two.
  class Sink {
   public:
    virtual void Piece(std::string_view utf8) = 0;
    virtual bool HasFast() const { return false; }
    virtual const unsigned char* Fast(const unsigned char* p, const unsigned char*) { return p; }

   protected:
    ~Sink() = default;
  };

  explicit Utf8Reader(Options options);

  bool Feed(std::string_view utf8, Sink& sink);
  bool Finish();

  // Two halves of a block can be read at once: a reader for the text from
  // stream offset `offset` on, where an ASCII byte ended what came before,
  // reads as this one would from there. Continue then takes over where
  // that reader got to, its counts added to these.
  Utf8Reader After(std::uint64_t offset) const;
  void Continue(const Utf8Reader& later);
  // Stream offset of the next byte to feed.
  std::uint64_t offset() const { return offset_; }

  Failure failure() const { return failure_; }
  std::uint64_t failureOffset() const { return failureOffset_; }
  const EncodeReport& report() const { return report_; }

 private:
  // What becomes of a character the fast walk left.
  enum class Step {
    kKeep,     // held: it stays in the run
    kDrop,     // the byte order mark at the start
    kReplace,  // replacement_ stands for it
    kCut,      // cut short by the block's end
    kFail,
  };
  // One such character, at stream offset `at`; length is its bytes.
  Step General(const unsigned char* p, const unsigned char* end, std::uint64_t at, std::size_t& length);
  bool Fail(Failure failure, std::uint64_t offset);

  const CodePage936& cp_;
  Options options_;
  unsigned char carry_[8] = {};
  std::size_t carryLength_ = 0;
  std::uint64_t offset_ = 0;
  Failure failure_ = Failure::kNone;
  std::uint64_t failureOffset_ = 0;
  EncodeReport report_;
  std::string replacement_;
};

// Text (UTF-8 pieces from Utf8Reader) to codes, as the text made code page
// 936, TextToCodesStream and Cp936ToUtf8 give them.
class Utf8TextToCodes {
 public:
  explicit Utf8TextToCodes(const Utf8CodeTables& tables) : tables_(tables) {}

  void Feed(std::string_view utf8, ByteBuffer& out);
  void Finish(ByteBuffer& out);
  // A new translation stands where one stands after an LF; this one goes on
  // from where `later`, begun at an LF's next byte, got to.
  void Continue(const Utf8TextToCodes& later) {
    afterCr_ = later.afterCr_;
    pending_ = later.pending_;
    crHeld_ = later.crHeld_;
  }
  // Translates from p on while the text is ASCII other than CR, or
  // characters with a two-byte code page 936 form, and nothing waits;
  // gives where it stopped. The bytes need not be checked UTF-8.
  const unsigned char* Fast(const unsigned char* p, const unsigned char* end, ByteBuffer& out);

 private:
  // One unit the fast loop leaves, through the three stages' rules.
  void General(const unsigned char*& p, char*& o);
  void Stage2(unsigned char b, char*& o);
  void Stage3(unsigned char b, char*& o);

  const Utf8CodeTables& tables_;
  bool afterCr_ = false;  // the last byte of the text was CR
  int pending_ = -1;      // a code page 936 byte waiting for its partner
  bool crHeld_ = false;   // a CR of the output waiting for the next byte
};

// Codes (UTF-8 pieces from Utf8Reader) to text, as the codes made code
// page 936 (every LF after a CR), CodesToTextStream and Cp936ToUtf8 give
// it, block by block the same bytes.
class Utf8CodesToText {
 public:
  explicit Utf8CodesToText(const Utf8CodeTables& tables);

  void Feed(std::string_view utf8, ByteBuffer& out);
  void Finish(ByteBuffer& out);
  // A translation of the text after an LF, which ended a token, not the
  // first; this one goes on from where such a translation got to.
  static Utf8CodesToText AfterBreak(const Utf8CodeTables& tables) {
    Utf8CodesToText t(tables);
    t.first_ = false;
    return t;
  }
  void Continue(const Utf8CodesToText& later);

 private:
  enum class Kind { kSpace, kBreak, kLoneCr, kEnd };

  const unsigned char* TakeTokens(const unsigned char* p, const unsigned char* end, char*& o) const;
  void EndToken(const unsigned char* begin, const unsigned char* end, Kind kind, char*& o);
  void Extend(const unsigned char* begin, const unsigned char* end, char*& o);
  char* PutText(int value, char* o) const;

  const Utf8CodeTables& tables_;
  bool first_ = true;         // the first token, which a lone CR does not end
  bool crPending_ = false;    // the token is followed by a CR the next byte decides
  std::uint64_t length_ = 0;  // bytes of the current token so far
  // Its last characters, held while they may be the code: those that meet
  // its last four bytes of code page 936, as the reference holds them.
  unsigned char tail_[16] = {};
  std::size_t tailLength_ = 0;
  int beforeTail_ = -1;  // the token's byte before the tail, -1 none
  bool crOut_ = false;   // a last CR of the output, held as Cp936ToUtf8 holds it
  bool straddles_ = false;  // the first held character is cut by the stream's emission
};

}  // namespace corvane
