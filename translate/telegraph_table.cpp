// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "telegraph_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "code_digits.h"
#include "find_multibyte.h"
#include "punctuation_map.h"

namespace corvane {

namespace {

// Codes up to this value have a two-byte character as their text; from the
// next one on, the text is whatever starts the code's line.
constexpr int kLastCharacterCode = 9700;

// atoi of a code, as the lookup reads its value.
int CodeValue(std::string_view code) { return std::atoi(std::string(code).c_str()); }

}  // namespace

TelegraphTable::TelegraphTable() : TelegraphTable(std::string_view{}) {}

TelegraphTable::TelegraphTable(std::string_view bytes, Lookups lookups)
    : bytes_(bytes.substr(0, bytes.find('\0'))) {
  BuildIndex(lookups);
}

TelegraphTable::TelegraphTable(std::string&& bytes, Lookups lookups) : bytes_(std::move(bytes)) {
  bytes_.resize(std::min(bytes_.size(), bytes_.find('\0')));
  BuildIndex(lookups);
}

// One walk over the character starts records the first occurrence of every
// one-byte unit, two-byte unit and four-digit code, which is exactly what a
// search from the table's first byte would find.
void TelegraphTable::BuildIndex(Lookups lookups) {
  const bool codes = lookups != Lookups::kTexts;
  const bool texts = lookups != Lookups::kCodes;
  const std::string_view t = bytes_;
  const std::size_t n = t.size();
  const auto piece = [&](long long pos, long long count) {
    const std::string_view v = Mid(t, pos, count);
    return Piece{static_cast<std::uint32_t>(v.data() - t.data()), static_cast<std::uint32_t>(v.size())};
  };

  if (codes) {
    // Every pair from 0x8000 on starts as its punctuation fold; the walk
    // gives those it meets their code, where it meets them first.
    pairOutput_ = ZeroedArray<UnitOutput>(65536);
    UnitOutput* const upper = pairOutput_.data() + 0x8000;
    upper[0] = UnitOutput{{'?'}, 1, false};
    // Copied in doubling runs: a loop that stores the entry one by one is
    // several times slower.
    for (std::size_t filled = 1; filled < 0x8000; filled *= 2) {
      std::memcpy(upper + filled, upper, std::min<std::size_t>(filled, 0x8000 - filled) * sizeof(UnitOutput));
    }
    for (const PairFold& pair : PairFoldsOtherThanQuestionMark()) {
      if (pair.key >= 0x8000) pairOutput_[pair.key].bytes[0] = pair.fold;
    }
  }
  // Until the walk ends, a code's offset is where the code itself stands.
  if (texts) codeText_.assign(10000, Piece{});
  for (std::size_t c = 0; c < n;) {
    const auto b = static_cast<unsigned char>(t[c]);
    const auto at = static_cast<long long>(c);
    if (codes && singleCode_[b].offset == kNone) singleCode_[b] = piece(at + 2, 4);
    if (b >= 0x80) {
      // No digit: only a unit starts here.
      if (codes && c + 2 <= n) {
        UnitOutput& out = pairOutput_[(b << 8) | static_cast<unsigned char>(t[c + 1])];
        if (!out.found) {
          const Piece code = piece(at + 2, 4);
          std::memcpy(out.bytes, t.data() + code.offset, code.length);
          out.bytes[code.length] = ' ';
          out.length = static_cast<std::uint8_t>(code.length + 1);
          out.found = true;
        }
      }
      c += IsLeadByte(b) ? 2 : 1;
      continue;
    }
    if (texts && c + 4 <= n && IsFourDigitsWord(FourBytes(reinterpret_cast<const unsigned char*>(t.data() + c)))) {
      Piece& code = codeText_[static_cast<std::size_t>(FourDigitValue(t.data() + c))];
      if (code.offset == kNone) code.offset = static_cast<std::uint32_t>(c);
    }
    ++c;
  }
  if (!texts) return;

  for (int value = 0; value < 10000; ++value) {
    Piece& text = codeText_[static_cast<std::size_t>(value)];
    if (text.offset == kNone) continue;
    const long long p = text.offset;
    if (value <= kLastCharacterCode) {
      text = piece(p - 2, 2);
      continue;
    }
    const std::string_view window = Mid(t, p - 10, 10);
    if (const auto lf = FindMultibyte(window, "\n")) {
      const long long start = (window.data() - t.data()) + static_cast<long long>(*lf) + 1;
      text = piece(start, static_cast<long long>(window.size() - *lf - 1));
    } else {
      text = piece(p, 4);
    }
  }

  pairText_.assign(10000, 0);
  for (int value = 0; value < 10000; ++value) {
    const Piece& text = codeText_[value];
    if (text.offset == kNone || text.length != 2) continue;
    std::memcpy(&pairText_[value], t.data() + text.offset, 2);
  }
}

std::optional<std::string_view> TelegraphTable::CodeForChar(std::string_view unit) const {
  assert(pairOutput_.data() != nullptr);  // indexed for codes
  if (unit.size() == 1) return PieceView(singleCode_[static_cast<unsigned char>(unit[0])]);
  if (unit.size() == 2 && static_cast<unsigned char>(unit[0]) >= 0x80) {
    const UnitOutput& out = OutputForPair(unit[0], unit[1]);
    if (!out.found) return std::nullopt;
    return std::string_view(out.bytes, out.length - 1);
  }
  return SearchCodeForChar(unit);
}

std::optional<std::string_view> TelegraphTable::TextForCode(std::string_view code) const {
  if (code.size() == 4 && IsFourDigits(code.data())) return TextForCodeValue(FourDigitValue(code.data()));
  return SearchTextForCode(code);
}

// The search as written, for units the index does not cover.
std::optional<std::string_view> TelegraphTable::SearchCodeForChar(std::string_view unit) const {
  const auto p = FindMultibyte(bytes_, unit);
  if (!p) return std::nullopt;
  return Mid(bytes_, static_cast<long long>(*p) + 2, 4);
}

// The search as written, for codes that are not four digits.
std::optional<std::string_view> TelegraphTable::SearchTextForCode(std::string_view code) const {
  const auto found = FindMultibyte(bytes_, code);
  if (!found) return std::nullopt;
  const auto p = static_cast<long long>(*found);
  if (CodeValue(code) <= kLastCharacterCode) return Mid(bytes_, p - 2, 2);
  const std::string_view window = Mid(bytes_, p - 10, 10);
  const auto lf = FindMultibyte(window, "\n");
  if (!lf) return Mid(bytes_, p, static_cast<long long>(code.size()));
  return window.substr(*lf + 1);
}

}  // namespace corvane
