// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Fuzz target: telecode's ways through a text against the plain one. The
// input is a charset's bytes, made UTF-8 block by block (CharsetToUtf8) and
// translated the straight way in parts on three threads (BlockParts), and
// through code page 936 block by block (Utf8ToCp936, the byte-level
// streams, Cp936ToUtf8); the reference converts the whole text at once,
// through code page 936, on one thread. All must agree on the output, the
// folds and '?'s, and the first fault and where it is. The output made the
// charset again must read back as itself.
//
// Layout of an input: a byte of flags (bits 0-2 the charset, 3 decode, 4
// strict, 5 the Taiwan book, 6 a table of its own, 7 the baseline kernels
// where the processor has AVX2 ones), a byte for the block
// sizes, one for the part size; with a table of its own, two bytes its
// length (little-endian, clamped to what follows) and its bytes; then the
// text.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "block_parts.h"
#include "encoding/charset_stream.h"
#include "encoding/utf8_cp936.h"
#include "fused_translation.h"
#include "telecode/direct/simd_level.h"
#include "telecode/direct/utf8_codes.h"
#include "tests/reference/hex_bytes.h"
#include "translate/codes_to_text_stream.h"
#include "translate/telegraph_table.h"
#include "translate/text_to_codes_stream.h"

namespace {

using corvane::ByteBuffer;
using corvane::TextEncoding;

struct Tables {
  explicit Tables(std::string bytes) : table(std::move(bytes)), utf8(table) {}
  corvane::TelegraphTable table;
  corvane::Utf8CodeTables utf8;
};

const Tables& Shipped(bool taiwan) {
  static const auto load = [](const char* name) {
    std::ifstream in(std::string(CORVANE_DATA_DIR) + "/" + name, std::ios::binary);
    return std::make_unique<Tables>(std::string(std::istreambuf_iterator<char>(in), {}));
  };
  static const std::unique_ptr<Tables> mainland = load("telex.dat"), tw = load("telex-tw.dat");
  return taiwan ? *tw : *mainland;
}

struct Outcome {
  enum class Kind { kOk, kText, kCharset, kOutput } kind = Kind::kOk;
  corvane::Utf8ToCp936::Failure failure = corvane::Utf8ToCp936::Failure::kNone;
  std::uint64_t offset = 0;
  std::string out;  // when it went well
  std::size_t folded = 0, replaced = 0, firstReplaced = 0;

  bool operator==(const Outcome&) const = default;
  void Report(const corvane::EncodeReport& report) {
    folded = report.folded;
    replaced = report.replaced;
    firstReplaced = report.firstReplaced;
  }
  std::string Describe() const {
    static const char* const kinds[] = {"ok", "text fault", "charset fault", "output fault"};
    return std::string(kinds[static_cast<int>(kind)]) + " " + std::to_string(static_cast<int>(failure)) + " at " +
           std::to_string(offset) + ", folded " + std::to_string(folded) + ", replaced " + std::to_string(replaced) +
           " first " + std::to_string(firstReplaced) + ", out [" + corvane::reference::HexBytes(out) + "]";
  }
};

struct Run {
  const Tables& tables;
  std::optional<TextEncoding> charset;  // none: UTF-8
  bool encode = true;
  bool strict = false;
  std::vector<std::string> blocks;  // the input as it is read, each an exactly sized copy
  std::size_t partSize = 0;

  corvane::Utf8ToCp936::Options Options() const {
    corvane::Utf8ToCp936::Options options;
    options.strict = strict;
    return options;
  }
};

// The text through code page 936, the byte-level stream and back; a
// failure of the conversion back is the output's.
bool ThroughCp936(const Run& run, corvane::Utf8ToCp936& in, corvane::TextToCodesStream& encoder,
                  corvane::CodesToTextStream& decoder, corvane::Cp936ToUtf8& back, std::string_view utf8, bool final,
                  ByteBuffer& out, Outcome& r) {
  ByteBuffer cp936, translated;
  if (!in.Feed(utf8, cp936) || (final && !in.Finish(cp936))) {
    r.kind = Outcome::Kind::kText;
    r.failure = in.failure();
    r.offset = in.failureOffset();
    return false;
  }
  if (run.encode) {
    encoder.Feed(cp936.View(), translated);
    if (final) encoder.Finish(translated);
  } else {
    decoder.Feed(cp936.View(), translated);
    if (final) decoder.Finish(translated);
  }
  if (!back.Feed(translated.View(), out) || (final && !back.Finish(out))) {
    r.kind = Outcome::Kind::kOutput;
    r.offset = back.failureOffset();
    return false;
  }
  return true;
}

corvane::LineBreakFacts Utf8Facts() {
  corvane::LineBreakFacts facts;
  facts.everyLfAfterCr = true;  // every LF of UTF-8 input is made CR LF
  return facts;
}

// A piece as the stages are handed it: an empty one, as an empty buffer
// gives it, has no storage.
std::string_view Piece(const std::string& piece) { return piece.empty() ? std::string_view() : piece; }

// The text made UTF-8 in the run's blocks, or whole; a fault ends it.
struct Converted {
  std::vector<std::string> pieces;
  bool failed = false;
  std::uint64_t failureOffset = 0;
};

Converted ToUtf8(const Run& run, bool whole) {
  Converted c;
  corvane::CharsetToUtf8 convert(*run.charset);
  std::string all;
  std::vector<std::string> blocks = run.blocks;
  if (whole) {
    for (const std::string& b : run.blocks) all += b;
    blocks = {all};
  }
  for (const std::string& block : blocks) {
    ByteBuffer piece;
    c.failed = !convert.Feed(block, piece);
    c.pieces.emplace_back(piece.View());
    if (c.failed) break;
  }
  if (!c.failed) {
    ByteBuffer piece;
    c.failed = !convert.Finish(piece);
    c.pieces.emplace_back(piece.View());
  }
  c.failureOffset = convert.failureOffset();
  return c;
}

// The plain way: the whole input at once on one thread. A charset's fault
// ends the text before it, which is translated first.
Outcome Reference(const Run& run) {
  Outcome r;
  std::string utf8;
  Converted converted;
  if (run.charset) {
    converted = ToUtf8(run, true);
    for (const std::string& p : converted.pieces) utf8 += p;
  } else {
    for (const std::string& b : run.blocks) utf8 += b;
  }
  corvane::Utf8ToCp936 in(run.Options());
  corvane::TextToCodesStream encoder(run.tables.table);
  corvane::CodesToTextStream decoder(run.tables.table, Utf8Facts());
  corvane::Cp936ToUtf8 back;
  ByteBuffer out;
  if (!ThroughCp936(run, in, encoder, decoder, back, Piece(utf8), !converted.failed, out, r)) return r;
  if (converted.failed) {
    r.kind = Outcome::Kind::kCharset;
    r.offset = converted.failureOffset;
    return r;
  }
  r.out = std::string(out.View());
  r.Report(in.report());
  return r;
}

// The same three stages block by block, as telecode runs them for a table
// the straight way cannot take.
Outcome Staged(const Run& run) {
  Outcome r;
  Converted converted;
  if (run.charset) {
    converted = ToUtf8(run, false);
  } else {
    converted.pieces = run.blocks;
    converted.pieces.emplace_back();
  }
  corvane::Utf8ToCp936 in(run.Options());
  corvane::TextToCodesStream encoder(run.tables.table);
  corvane::CodesToTextStream decoder(run.tables.table, Utf8Facts());
  corvane::Cp936ToUtf8 back;
  ByteBuffer out;
  for (std::size_t i = 0; i < converted.pieces.size(); ++i) {
    const bool last = i + 1 == converted.pieces.size();
    if (!ThroughCp936(run, in, encoder, decoder, back, Piece(converted.pieces[i]), last && !converted.failed, out,
                      r)) {
      return r;
    }
  }
  if (converted.failed) {
    r.kind = Outcome::Kind::kCharset;
    r.offset = converted.failureOffset;
    return r;
  }
  r.out = std::string(out.View());
  r.Report(in.report());
  return r;
}

// The straight way, each block in parts on three threads, as telecode runs
// it on several processors; where a block fails, the failure is found
// again on one thread, as telecode finds it.
Outcome InParts(const Run& run) {
  static telecode::BlockParts parts(3, std::chrono::microseconds(0));
  Outcome r;
  Converted converted;
  if (run.charset) {
    converted = ToUtf8(run, false);
  } else {
    converted.pieces = run.blocks;
    converted.pieces.emplace_back();
  }
  telecode::FusedTranslation stream(run.tables.utf8, run.Options(), run.encode);
  ByteBuffer out;
  std::vector<ByteBuffer> outs;
  for (const std::string& piece : converted.pieces) {
    const telecode::FusedTranslation before = stream;
    if (parts.Translate(Piece(piece), stream, run.partSize, outs, {}, 0, {})) {
      for (const ByteBuffer& o : outs) out.Append(o.View());
      continue;
    }
    telecode::FusedTranslation again = before;
    ByteBuffer ignored;
    if (again.Feed(Piece(piece), ignored)) {
      std::fprintf(stderr, "a block failed in parts and not whole\n");
      std::abort();
    }
    r.kind = Outcome::Kind::kText;
    r.failure = again.reader().failure();
    r.offset = again.reader().failureOffset();
    return r;
  }
  if (converted.failed) {
    r.kind = Outcome::Kind::kCharset;
    r.offset = converted.failureOffset;
    return r;
  }
  if (!stream.Finish(out)) {
    r.kind = Outcome::Kind::kText;
    r.failure = stream.reader().failure();
    r.offset = stream.reader().failureOffset();
    return r;
  }
  r.out = std::string(out.View());
  r.Report(stream.reader().report());
  return r;
}

[[noreturn]] void Differ(const char* what, const Run& run, const std::string& text, const Outcome& got,
                         const Outcome& want) {
  std::fprintf(stderr, "%s differs from the reference\n  %s%s%s, charset %d, blocks %zu, parts of %zu\n"
               "  text [%s]\n  got  %s\n  want %s\n",
               what, run.encode ? "encode" : "decode", run.strict ? " strict" : "",
               &run.tables == &Shipped(false) || &run.tables == &Shipped(true) ? "" : " own table",
               run.charset ? static_cast<int>(*run.charset) : -1, run.blocks.size(), run.partSize,
               corvane::reference::HexBytes(text).c_str(), got.Describe().c_str(), want.Describe().c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const unsigned flags = data[0];
  static const std::optional<TextEncoding> kCharsets[] = {std::nullopt,         TextEncoding::Gb18030,
                                                         TextEncoding::Big5,   TextEncoding::Big5Hkscs,
                                                         TextEncoding::Utf16Le, TextEncoding::Utf16Be};
  const std::optional<TextEncoding> charset = kCharsets[(flags & 7) % std::size(kCharsets)];
  const bool encode = (flags & 8) == 0;
  corvane::AllowAvx2ForTesting((flags & 128) == 0);
  std::size_t at = 3;

  // A table of its own is kept while the next inputs bring the same.
  static std::string lastTableBytes;
  static std::unique_ptr<Tables> own;
  const Tables* tables = &Shipped((flags & 32) != 0);
  if ((flags & 64) != 0 && size >= 5) {
    const std::size_t wanted = data[3] | (static_cast<std::size_t>(data[4]) << 8);
    const std::size_t length = std::min(wanted, size - 5);
    const std::string bytes(reinterpret_cast<const char*>(data + 5), length);
    if (!own || bytes != lastTableBytes) {
      own = std::make_unique<Tables>(bytes);
      lastTableBytes = bytes;
    }
    tables = own.get();
    at = 5 + length;
  }
  const std::string text(reinterpret_cast<const char*>(data + at), size - at);

  Run run{*tables, charset, encode, (flags & 16) != 0, {}, data[2] % 48u};
  std::minstd_rand sizes(data[1] + 1u);
  const std::size_t largest = 1 + data[1] % 64u;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t n = std::min<std::size_t>(1 + sizes() % largest, text.size() - from);
    run.blocks.push_back(text.substr(from, n));
    from += n;
  }

  // The charset made UTF-8 block by block as it is whole.
  if (charset) {
    const Converted whole = ToUtf8(run, true), inBlocks = ToUtf8(run, false);
    std::string a, b;
    for (const std::string& p : whole.pieces) a += p;
    for (const std::string& p : inBlocks.pieces) b += p;
    if (a != b || whole.failed != inBlocks.failed || (whole.failed && whole.failureOffset != inBlocks.failureOffset)) {
      std::fprintf(stderr, "charset %d in blocks differs from whole\n  text [%s]\n  whole   [%s] %s at %llu\n"
                   "  blocks  [%s] %s at %llu\n",
                   static_cast<int>(*charset), corvane::reference::HexBytes(text).c_str(),
                   corvane::reference::HexBytes(a).c_str(), whole.failed ? "failed" : "ok",
                   static_cast<unsigned long long>(whole.failureOffset), corvane::reference::HexBytes(b).c_str(),
                   inBlocks.failed ? "failed" : "ok", static_cast<unsigned long long>(inBlocks.failureOffset));
      std::abort();
    }
  }

  const Outcome reference = Reference(run);
  // A fault of the output is met in another order block by block; only the
  // straight way, which tables whose output could fail never take, must
  // agree with it.
  const Outcome staged = Staged(run);
  if (staged.kind != Outcome::Kind::kOutput && reference.kind != Outcome::Kind::kOutput && !(staged == reference)) {
    Differ("block by block through code page 936", run, text, staged, reference);
  }
  if (encode ? tables->utf8.encodes() : tables->utf8.decodes()) {
    const Outcome inParts = InParts(run);
    if (!(inParts == reference)) Differ("the straight way in parts", run, text, inParts, reference);
  }

  // The output in the charset reads back as itself, where it had every
  // character.
  if (charset && reference.kind == Outcome::Kind::kOk) {
    corvane::Utf8ToCharset toCharset(*charset);
    ByteBuffer bytes;
    toCharset.Feed(reference.out, bytes);
    corvane::CharsetToUtf8 readBack(*charset);
    ByteBuffer again;
    const bool read = readBack.Feed(bytes.View(), again) && readBack.Finish(again);
    if (toCharset.replaced() == 0 && (!read || again.View() != reference.out)) {
      std::fprintf(stderr, "charset %d does not read back its output\n  out   [%s]\n  bytes [%s]\n  again [%s]\n",
                   static_cast<int>(*charset), corvane::reference::HexBytes(reference.out).c_str(),
                   corvane::reference::HexBytes(std::string(bytes.View())).c_str(),
                   corvane::reference::HexBytes(std::string(again.View())).c_str());
      std::abort();
    }
  }
  return 0;
}
