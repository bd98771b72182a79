// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Fuzz target: the input is a table file and a text, and the core must
// answer exactly as the reference does, whole or in blocks. Layout of an input: two bytes, the
// table's length (little-endian, clamped to what follows), then the table's
// bytes, then the text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/reference/core_comparison.h"
#include "translate/codes_to_text.h"
#include "translate/codes_to_text_stream.h"
#include "translate/telegraph_table.h"
#include "translate/text_to_codes.h"
#include "translate/text_to_codes_stream.h"

namespace {

// Feeds text in blocks of `block` bytes, each an exactly sized copy.
template <typename Stream>
std::string InBlocks(Stream& stream, const std::string& text, std::size_t block) {
  corvane::ByteBuffer out;
  for (std::size_t at = 0; at < text.size(); at += block) {
    const std::string piece = text.substr(at, block);
    stream.Feed(piece, out);
  }
  stream.Finish(out);
  return std::string(out.View());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t wanted = data[0] | (static_cast<std::size_t>(data[1]) << 8);
  const std::size_t tableLength = wanted < size - 2 ? wanted : size - 2;
  const auto* bytes = reinterpret_cast<const char*>(data + 2);
  // Own copies, exactly sized, so that an over-read is a sanitizer error.
  const std::string tableBytes(bytes, tableLength);
  const std::string text(bytes + tableLength, size - 2 - tableLength);

  // Building the table's index costs far more than the comparisons, and
  // many mutations change only the text, so the last table is kept.
  static std::string lastTableBytes;
  static corvane::TelegraphTable lastTable;
  static bool haveTable = false;
  if (!haveTable || tableBytes != lastTableBytes) {
    lastTable = corvane::TelegraphTable(tableBytes);
    lastTableBytes = tableBytes;
    haveTable = true;
  }
  const corvane::TelegraphTable& table = lastTable;
  const std::string difference = corvane::reference::CompareWithReference(table, tableBytes, text);
  if (!difference.empty()) {
    std::fprintf(stderr, "core and reference differ\n  table [%s]\n  text [%s]\n  %s\n",
                 corvane::reference::HexBytes(tableBytes).c_str(), corvane::reference::HexBytes(text).c_str(),
                 difference.c_str());
    std::abort();
  }

  // The block-wise translations give the whole-text bytes, in blocks of a
  // size the input picks.
  const std::size_t block = 1 + (tableLength + text.size()) % 13;
  corvane::TextToCodesStream encoder(table);
  corvane::CodesToTextStream decoder(table);
  const bool encodeSame = InBlocks(encoder, text, block) == corvane::TextToCodes(table, text);
  const bool decodeSame = InBlocks(decoder, text, block) == corvane::CodesToText(table, text);
  if (!encodeSame || !decodeSame) {
    std::fprintf(stderr, "%s in blocks of %zu differs from the whole text\n  table [%s]\n  text [%s]\n",
                 encodeSame ? "decoding" : "encoding", block, corvane::reference::HexBytes(tableBytes).c_str(),
                 corvane::reference::HexBytes(text).c_str());
    std::abort();
  }
  return 0;
}
