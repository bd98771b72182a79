// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "text_to_codes_stream.h"

#include <cstdint>
#include <cstring>

#include "ascii_run.h"
#include "punctuation_map.h"

namespace corvane {

namespace {

// Output of one unit: at most a four-byte code and a space, stored as the
// table's six-byte record; the slack lets every unit store it at once.
constexpr std::size_t kUnitRoom = 6;

}  // namespace

void TextToCodesStream::Feed(std::string_view bytes, ByteBuffer& out) {
  if (bytes.empty()) return;
  // Five bytes at most for every two, and for the unit a waiting byte completes.
  char* o = out.Reserve(bytes.size() * 3 + 2 * kUnitRoom + kAsciiCopySlack);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  const TelegraphTable::UnitOutput* const pairs = table_.PairOutputs();
  if (pending_ >= 0) {
    const TelegraphTable::UnitOutput& unit = table_.OutputForPair(static_cast<unsigned char>(pending_), *p++);
    std::memcpy(o, unit.bytes, kUnitRoom);
    o += unit.length;
    pending_ = -1;
  }
  while (p < end) {
    if (*p < 0x80) {
      p = CopyAsciiUntil(p, end, kNoStop, o);
      continue;
    }
    if (end - p < 2) {
      pending_ = *p++;
      break;
    }
    // Two-byte units come in runs: a run goes round this loop alone.
    do {
      const TelegraphTable::UnitOutput& unit = pairs[static_cast<unsigned>(p[0]) << 8 | p[1]];
      std::memcpy(o, unit.bytes, kUnitRoom);
      o += unit.length;
      p += 2;
    } while (end - p >= 2 && *p >= 0x80);
  }
  out.CommitUpTo(o);
}

void TextToCodesStream::Finish(ByteBuffer& out) {
  if (pending_ < 0) return;
  const char byte = static_cast<char>(pending_);
  pending_ = -1;
  const std::string_view unit(&byte, 1);
  if (const auto code = table_.CodeForChar(unit)) {
    out.Append(*code);
    out.Append(" ");
  } else {
    const char folded = FoldPunctuation(unit);
    out.Append(std::string_view(&folded, 1));
  }
}

}  // namespace corvane
