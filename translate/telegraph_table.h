// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The telegraph code table: the bytes of telex.dat up to the first zero byte.
//
// A lookup answers as a search of the bytes from the first one would (the
// first occurrence wins, quirks included), but through an index built once
// at load time, so each lookup costs constant time.

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zeroed_array.h"

namespace corvane {

class TelegraphTable {
 public:
  // The lookups to index. Start-up costs what is indexed, and a program
  // that goes one way needs one kind: kCodes for CodeForChar,
  // OutputForPair and PairOutputs (what TextToCodes asks), kTexts for
  // TextForCode, TextForCodeValue, PairTextForCodeValue and PairTexts (what
  // CodesToText asks). The other kind must not be asked then.
  enum class Lookups { kBoth, kCodes, kTexts };

  TelegraphTable();
  // Keeps the bytes up to, not including, the first zero byte.
  explicit TelegraphTable(std::string_view bytes, Lookups lookups = Lookups::kBoth);
  // The same, taking the bytes over instead of copying them.
  explicit TelegraphTable(std::string&& bytes, Lookups lookups = Lookups::kBoth);

  const std::string& Bytes() const { return bytes_; }
  bool Empty() const { return bytes_.empty(); }

  // unit: one or two bytes. The four bytes after the unit's first
  // occurrence (fewer where the table ends), or none.
  std::optional<std::string_view> CodeForChar(std::string_view unit) const;
  // code: four bytes, normally ASCII digits. The code's text, or none.
  std::optional<std::string_view> TextForCode(std::string_view code) const;
  // TextForCode of the four digits that spell value (0 to 9999).
  std::optional<std::string_view> TextForCodeValue(int value) const {
    assert(!codeText_.empty());
    return PieceView(codeText_[value]);
  }

  // What TextToCodes appends for a two-byte unit, which starts with a byte
  // from 0x80 on: the code and a space when the table has the unit, else
  // its punctuation fold. Precomputed for all such byte pairs at load time;
  // the pairs that start with an ASCII byte, which TextToCodes never makes,
  // are left out, as their memory is then never touched.
  struct UnitOutput {
    char bytes[6];
    std::uint8_t length;
    bool found;  // bytes[0 .. length-1) is then the CodeForChar result
  };
  const UnitOutput& OutputForPair(unsigned char first, unsigned char second) const {
    assert(first >= 0x80 && pairOutput_.data() != nullptr);
    return pairOutput_[(static_cast<unsigned>(first) << 8) | second];
  }
  // TextForCodeValue when it is two bytes, as nearly every code's text is:
  // the bytes in memory order, in a table small enough to stay in the
  // nearest cache. 0: ask TextForCodeValue (no text, or another length).
  std::uint16_t PairTextForCodeValue(int value) const {
    assert(!pairText_.empty());
    return pairText_[static_cast<std::size_t>(value)];
  }
  const std::uint16_t* PairTexts() const {
    assert(!pairText_.empty());
    return pairText_.data();
  }

  // Indexed by first << 8 | second, first from 0x80 on: a loop that stores
  // bytes can keep this in a register where the table's members may be
  // reloaded.
  const UnitOutput* PairOutputs() const {
    assert(pairOutput_.data() != nullptr);
    return pairOutput_.data();
  }

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  struct Piece {
    std::uint32_t offset = kNone;  // kNone: no result
    std::uint32_t length = 0;
  };

  void BuildIndex(Lookups lookups);
  std::optional<std::string_view> PieceView(const Piece& p) const {
    if (p.offset == kNone) return std::nullopt;
    return std::string_view(bytes_.data() + p.offset, p.length);
  }
  std::optional<std::string_view> SearchCodeForChar(std::string_view unit) const;
  std::optional<std::string_view> SearchTextForCode(std::string_view code) const;

  std::string bytes_;
  // 65536 entries, of which those from 0x8000 on are written: the memory
  // comes zeroed from the system, so the others cost nothing.
  ZeroedArray<UnitOutput> pairOutput_;
  std::array<Piece, 256> singleCode_{};  // CodeForChar of a one-byte unit
  std::vector<Piece> codeText_;          // 10000: TextForCode of four digits
  std::vector<std::uint16_t> pairText_;  // 10000: the same when two bytes
};

}  // namespace corvane
