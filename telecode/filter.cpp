// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "filter.h"

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include "block_parts.h"
#include "block_pipe.h"
#include "encoding/charset_stream.h"
#include "encoding/utf8_cp936.h"
#include "fused_translation.h"
#include "gbk_check.h"
#include "input_place.h"
#include "telecode/direct/utf8_codes.h"
#include "temporary_file.h"
#include "translate/byte_buffer.h"
#include "translate/codes_to_text_stream.h"
#include "translate/text_to_codes_stream.h"

namespace telecode {

namespace {

// Small enough for the stages to work in the cache, large enough that the
// system calls cost nothing.
constexpr std::size_t kBlock = 256 * 1024;

// Blocks in flight between two stages: one filled, one emptied, one spare,
// so neither stage waits on the other's every step.
constexpr std::size_t kPipeBuffers = 3;

// The parts of a block translated at once, where that has more than one
// processor, and the slices of a file read at once: each thread takes the
// next one left, so that the threads end together.
constexpr std::size_t kPart = 128 * 1024;
constexpr std::size_t kSlice = 128 * 1024;

// The processors this process may run on, which a cpuset or taskset limits.
int Processors() {
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

// Threads to translate on: as many as there are processors, up to the
// point where more only wait on each other. TELECODE_THREADS=N sets the
// number.
constexpr int kMostThreads = 8;
int Threads() {
  if (const char* threads = std::getenv("TELECODE_THREADS")) {
    char* end = nullptr;
    const long n = std::strtol(threads, &end, 10);
    if (end != threads && *end == '\0' && n >= 1) return static_cast<int>(std::min<long>(n, 64));
  }
  return std::clamp(Processors(), 1, kMostThreads);
}

using corvane::LineBreakFacts;

// The last LF and the last CR LF pair of a regular file from its current
// offset on, found by reading it backwards; nothing when it cannot be read
// so. Lets decoding GBK decide at once where the rules look to the end.
void FindLastBreaks(int fd, LineBreakFacts& facts) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
  const off_t origin = ::lseek(fd, 0, SEEK_CUR);
  if (origin < 0 || origin > st.st_size) return;
  constexpr std::size_t kChunk = 64 * 1024;
  std::unique_ptr<char[]> chunk(new char[kChunk + 1]);
  std::uint64_t lastLf = LineBreakFacts::kNone, lastPair = LineBreakFacts::kNone;
  off_t end = st.st_size;
  while (end > origin && (lastLf == LineBreakFacts::kNone || lastPair == LineBreakFacts::kNone)) {
    const off_t start = end - origin > static_cast<off_t>(kChunk) ? end - static_cast<off_t>(kChunk) : origin;
    const off_t from = start > origin ? start - 1 : start;  // one byte more: a CR before the chunk's first LF
    const std::size_t want = static_cast<std::size_t>(end - from);
    std::size_t got = 0;
    while (got < want) {
      const ssize_t n = ::pread(fd, chunk.get() + got, want - got, from + static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      got += static_cast<std::size_t>(n);
    }
    for (off_t i = end - 1; i >= start; --i) {
      if (chunk[static_cast<std::size_t>(i - from)] != '\n') continue;
      if (lastLf == LineBreakFacts::kNone) lastLf = static_cast<std::uint64_t>(i - origin);
      if (lastPair == LineBreakFacts::kNone && i > origin && chunk[static_cast<std::size_t>(i - 1 - from)] == '\r') {
        lastPair = static_cast<std::uint64_t>(i - 1 - origin);
        break;
      }
    }
    end = start;
  }
  facts.lastBreaksKnown = true;
  facts.lastLf = lastLf;
  facts.lastCrLf = lastPair;
}

// The last LF and CR LF pair of the input read so far, for input that
// cannot be read backwards.
class BreakTracker {
 public:
  void Add(std::string_view bytes) {
    const char* const begin = bytes.data();
    const char* p = begin;
    const char* const end = p + bytes.size();
    while (const void* hit = p < end ? std::memchr(p, '\n', static_cast<std::size_t>(end - p)) : nullptr) {
      const char* lf = static_cast<const char*>(hit);
      const std::uint64_t at = position_ + static_cast<std::uint64_t>(lf - begin);
      lastLf_ = at;
      if (lf > begin ? lf[-1] == '\r' : afterCr_) lastCrLf_ = at - 1;
      p = lf + 1;
    }
    if (!bytes.empty()) afterCr_ = bytes.back() == '\r';
    position_ += bytes.size();
  }
  std::uint64_t lastLf() const { return lastLf_; }
  std::uint64_t lastCrLf() const { return lastCrLf_; }

 private:
  std::uint64_t position_ = 0;
  bool afterCr_ = false;
  std::uint64_t lastLf_ = LineBreakFacts::kNone;
  std::uint64_t lastCrLf_ = LineBreakFacts::kNone;
};

// Copies the rest of `in` into an unnamed temporary file, noting its line
// breaks, and gives the file read from its start; -1 with errno on failure.
int SpoolRest(int in, BreakTracker& breaks, char* block, std::size_t size) {
  const int fd = OpenUnnamedTemporary();
  if (fd < 0) return -1;
  for (;;) {
    ssize_t n = ::read(in, block, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    if (n == 0) {
      if (::lseek(fd, 0, SEEK_SET) == 0) return fd;
      break;
    }
    breaks.Add(std::string_view(block, static_cast<std::size_t>(n)));
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(fd, block + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
      }
      done += w;
    }
  }
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return -1;
}

}  // namespace

std::string CharsetName(const std::optional<corvane::TextEncoding>& other) {
  if (!other) return "";
  return *other == corvane::TextEncoding::Utf16Le ? "UTF-16" : corvane::EncodingName(*other);
}

std::string ReplacedWarning(std::uint64_t replaced, const std::string& firstAt, std::uint64_t outputReplaced,
                            const std::string& otherName) {
  std::string warning;
  if (replaced > 0) {
    warning = std::to_string(replaced) + (replaced == 1 ? " character" : " characters") +
              " without a code page 936 form became '?', the first" + firstAt;
  }
  if (outputReplaced > 0) {
    if (!warning.empty()) warning += "; ";
    warning += std::to_string(outputReplaced) + (outputReplaced == 1 ? " character" : " characters") +
               " of the output without a " + otherName + " form became '?'";
  }
  return warning;
}

FilterResult RunFilter(const Options& options, const corvane::TelegraphTable& table, int in,
                       const std::string& inName, Output& out) {
  FilterResult result;
  const auto fail = [&](std::string message) {
    result.ok = false;
    result.error = std::move(message);
    return false;
  };
  // The charsets other than gbk go through UTF-8.
  const std::optional<corvane::TextEncoding> other =
      options.charset == Charset::Gbk ? std::nullopt : CharsetEncoding(options.charset);
  const bool utf8 = options.charset == Charset::Utf8 || other.has_value();
  const bool encode = options.direction == Direction::Encode;
  // Places of faults; offsets past the charset conversion count bytes of
  // the UTF-8 form.
  InputPlace place(in, other.value_or(utf8 ? corvane::TextEncoding::Utf8 : corvane::TextEncoding::Cp936));
  const auto At = [&](std::uint64_t offset) { return place.At(offset); };
  const auto AtText = [&](std::uint64_t offset) { return other ? place.AtUtf8Form(offset) : place.At(offset); };
  const std::string otherName = CharsetName(other);
  corvane::CharsetToUtf8 fromCharset(other.value_or(corvane::TextEncoding::Utf8));
  corvane::Utf8ToCharset toCharset(other.value_or(corvane::TextEncoding::Utf8));
  corvane::ByteBuffer unicodeIn, charsetOut;

  corvane::Utf8ToCp936::Options inOptions;
  inOptions.strict = options.strict;
  corvane::Utf8ToCp936 toCp936(inOptions);
  corvane::Cp936ToUtf8 toUtf8;
  GbkCheck gbkCheck;
  // UTF-8 input has every LF made CR LF on the way in.
  LineBreakFacts facts;
  facts.everyLfAfterCr = utf8;
  if (!utf8 && !encode) FindLastBreaks(in, facts);
  corvane::TextToCodesStream encoder(table);
  corvane::CodesToTextStream decoder(table, facts);
  corvane::ByteBuffer text, translated, converted;

  // UTF-8 goes straight to codes and back, without code page 936 bytes
  // between, unless the table's codes or texts could meet the conversions'
  // rules; the way through code page 936 is the reference it keeps to.
  std::optional<corvane::Utf8CodeTables> fusedTables;
  if (utf8) {
    fusedTables.emplace(table, encode ? corvane::Utf8CodeTables::Ways::kEncode : corvane::Utf8CodeTables::Ways::kDecode);
  }
  const bool fused = utf8 && (encode ? fusedTables->encodes() : fusedTables->decodes());
  std::optional<FusedTranslation> stream;
  if (fused) stream.emplace(*fusedTables, inOptions, encode);
  // With more than one processor, blocks are translated in parts on
  // several threads at once (see runInParts below).
  const int threads = Threads();
  const bool inParts = fused && threads > 1;
  const auto failUtf8 = [&](corvane::Utf8ToCp936::Failure failure, std::uint64_t offset) {
    if (failure == corvane::Utf8ToCp936::Failure::kNotHeld) {
      fail("input has a character without a code page 936 form" + AtText(offset));
    } else {
      fail("input is not valid UTF-8" + At(offset) +
           (options.charsetGuessed ? " (--charset auto took the start of the input for UTF-8)"
                                   : "; if it is in another charset, try --charset auto"));
    }
  };

  // The input of another charset made UTF-8. At a fault the text before it
  // goes on all the same, unfinished, and the fault is reported after it:
  // a fault in that text comes first in the input, and is the one reported,
  // however the reads cut the input.
  std::string charsetError;
  const auto inUtf8 = [&](std::string_view input, bool& final) -> std::string_view {
    if (!other) return input;
    unicodeIn.clear();
    const bool ok = final ? fromCharset.Finish(unicodeIn) : fromCharset.Feed(input, unicodeIn);
    if (place.Fed()) place.FeedUtf8Form(unicodeIn.View());
    if (!ok) {
      charsetError = "input is not valid " + otherName + At(fromCharset.failureOffset());
      final = false;
    }
    return unicodeIn.View();
  };

  // First stage: the text checked or made code page 936. UTF-8 is written
  // into `into`; GBK is checked and given back as it came. On the fused way
  // the stage translates too, into `into`.
  const auto convert = [&](std::string_view input, bool final,
                           corvane::ByteBuffer& into) -> std::optional<std::string_view> {
    if (!utf8) {
      if (!(final ? gbkCheck.Finish() : gbkCheck.Feed(input))) {
        fail("input is not valid GBK" + At(gbkCheck.failureOffset()));
        return std::nullopt;
      }
      return input;
    }
    if (fused) {
      if (!(final ? stream->Finish(into) : stream->Feed(input, into))) {
        failUtf8(stream->reader().failure(), stream->reader().failureOffset());
        return std::nullopt;
      }
      return into.View();
    }
    if (!(final ? toCp936.Finish(into) : toCp936.Feed(input, into))) {
      failUtf8(toCp936.failure(), toCp936.failureOffset());
      return std::nullopt;
    }
    return into.View();
  };

  // Second stage: the translation.
  const auto translate = [&](std::string_view cp936, bool final, corvane::ByteBuffer& into) {
    if (encode) {
      encoder.Feed(cp936, into);
      if (final) encoder.Finish(into);
    } else {
      decoder.Feed(cp936, into);
      if (final) decoder.Finish(into);
    }
  };

  // Third stage: the translation made UTF-8 again, and written.
  std::string deliverError;
  const auto deliver = [&](std::string_view bytes, bool final) {
    if (utf8 && !fused) {
      converted.clear();
      if (!toUtf8.Feed(bytes, converted) || (final && !toUtf8.Finish(converted))) {
        deliverError = "the translation holds a byte that is no code page 936 character, at byte " +
                       std::to_string(toUtf8.failureOffset()) + " of it";
        return false;
      }
      bytes = converted.View();
    }
    if (other) {
      charsetOut.clear();
      toCharset.Feed(bytes, charsetOut);
      bytes = charsetOut.View();
    }
    if (!out.Write(bytes)) {
      deliverError = out.error();
      return false;
    }
    return true;
  };

  // With UTF-8 on the way through code page 936 the stages run on three
  // threads, handing blocks on through two small fixed sets of buffers. The
  // translation is the longest stage; on two processors the other two share
  // the second one. In GBK there is no conversion to share the work with; on
  // the fused way runInParts below keeps both processors busy instead.
  const bool pipelined = utf8 && !fused && threads > 1;
  BlockPipe toTranslate(kPipeBuffers), toDeliver(kPipeBuffers);
  std::thread translator, deliverer;
  if (pipelined) {
    translator = std::thread([&] {
      for (;;) {
        // No block more: the translation's end follows if the input ended well.
        corvane::ByteBuffer* in = toTranslate.TakeFull();
        const bool final = in == nullptr;
        if (final && !toTranslate.Complete()) break;
        corvane::ByteBuffer* b = toDeliver.TakeEmpty();
        if (b == nullptr) {  // the third stage failed
          toTranslate.Stop();
          return;
        }
        translate(final ? std::string_view() : in->View(), final, *b);
        if (!final) toTranslate.PutEmpty(in);
        toDeliver.PutFull(b);
        if (final) break;
      }
      toDeliver.Close(toTranslate.Complete());
    });
  }
  if (pipelined) {
    deliverer = std::thread([&] {
      while (corvane::ByteBuffer* b = toDeliver.TakeFull()) {
        const bool ok = deliver(b->View(), false);
        toDeliver.PutEmpty(b);
        if (!ok) {
          toDeliver.Stop();
          return;
        }
      }
      if (toDeliver.Complete()) deliver({}, true);
    });
  }

  // The text, in UTF-8 or GBK, through the stages.
  const auto stepText = [&](std::string_view input, bool final) {
    if (!pipelined) {
      text.clear();
      const std::optional<std::string_view> cp936 = convert(input, final, text);
      if (!cp936) return false;
      if (fused) {
        if (!deliver(*cp936, final)) return fail(deliverError);
        return true;
      }
      translated.clear();
      translate(*cp936, final, translated);
      if (!deliver(translated.View(), final)) return fail(deliverError);
      return true;
    }
    corvane::ByteBuffer* b = toTranslate.TakeEmpty();
    if (b == nullptr) return false;  // a later stage failed: its error stands
    if (!convert(input, final, *b)) return false;
    toTranslate.PutFull(b);
    return true;
  };
  const auto step = [&](std::string_view input, bool final) {
    input = inUtf8(input, final);
    return stepText(input, final) && (charsetError.empty() || fail(charsetError));
  };

  // Decoding GBK from a pipe may have to hold the text until a CR LF pair
  // or the end decides where its first token, or a token after a lone CR,
  // ends. Past this much held, the rest of the pipe goes to a temporary file
  // instead, which tells where its last line breaks are.
  constexpr std::size_t kHoldLimit = 4 << 20;
  const bool mayHold = !encode && !facts.lastBreaksKnown && !facts.everyLfAfterCr;
  BreakTracker breaks;
  int spool = -1;

  const auto readAll = [&] {
    // On a cache line: the system copies into memory 8 or 16 bytes into one
    // several times slower on some processors (see ByteBuffer).
    corvane::ByteBuffer blockRoom;
    char* const block = blockRoom.Reserve(kBlock);
    for (;;) {
      const ssize_t n = ::read(spool >= 0 ? spool : in, block, kBlock);
      if (n < 0) {
        if (errno == EINTR) continue;
        return fail("cannot read " + (spool >= 0 ? std::string("the temporary copy of the input") : inName) + ": " +
                    std::strerror(errno));
      }
      if (n == 0) break;
      const std::string_view bytes(block, static_cast<std::size_t>(n));
      if (place.Fed()) place.Feed(bytes);
      if (mayHold && spool < 0) breaks.Add(bytes);
      if (!step(bytes, false)) return false;
      if (mayHold && spool < 0 && decoder.Held() > kHoldLimit) {
        spool = SpoolRest(in, breaks, block, kBlock);
        if (spool < 0) {
          return fail("cannot keep the rest of " + inName + " in a temporary file: " + std::strerror(errno));
        }
        decoder.LearnLastBreaks(breaks.lastCrLf(), breaks.lastLf());
      }
    }
    return step({}, true);
  };
  // Blocks read whole and translated in parts on several threads (see
  // block_parts.h). This thread first writes the block before (and reads
  // the next from a pipe), then takes parts with the helpers. The input is
  // made UTF-8 kBlock at a time, as on one thread, and a block where the
  // text fails is translated again as one thread does it, those kBlocks one
  // by one: the output is the same to the byte, up to the failure too.
  const auto runInParts = [&] {
    struct Block {
      corvane::ByteBuffer raw, unicode;  // as read; in UTF-8, for another charset
      std::vector<std::size_t> pieceEnds;  // where each kBlock read ends in the text
      std::string failure;  // the charset's, which ends the text short
      int readError = 0;
      std::vector<corvane::ByteBuffer> outs;
      bool unwritten = false;
    } blocks[2];
    const auto textOf = [&](const Block& block) { return other ? block.unicode.View() : block.raw.View(); };
    // Small, so that its few buffers are soon made (the system finds each
    // new page of them, the first time, slowly) and stay in the caches;
    // eight threads still meet few enough times, as they spin between.
    const std::size_t blockSize = 4 * kBlock;
    const std::size_t slices = blockSize / kSlice;
    // A regular file is read at known offsets, kSlice a job, the threads
    // taking the jobs of the next block once this block's parts are taken:
    // the copying out of the system's cache is shared out too. Other input
    // is read on this thread.
    off_t position = -1;  // of the next block in such a file
    {
      struct stat st;
      if (::fstat(in, &st) == 0 && S_ISREG(st.st_mode)) position = ::lseek(in, 0, SEEK_CUR);
    }
    const bool positioned = position >= 0;
    // Such a file is left where the reading got to, as reading it through
    // would leave it, for whoever reads it next.
    struct SeekAtEnd {
      int fd;
      const off_t& to;
      ~SeekAtEnd() {
        if (to >= 0) ::lseek(fd, to, SEEK_SET);
      }
    } seekAtEnd{in, position};
    std::vector<std::size_t> sliceGot(slices);
    std::vector<int> sliceError(slices);
    char* nextRoom = nullptr;  // where the next block is read to
    const auto readSlice = [&](std::size_t j) {
      const std::size_t from = j * kSlice;
      std::size_t got = 0;
      int error = 0;
      while (got < kSlice) {
        const ssize_t n = ::pread(in, nextRoom + from + got, kSlice - got, position + static_cast<off_t>(from + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
      }
      sliceGot[j] = got;
      sliceError[j] = error;
    };
    const auto startBlock = [&](Block& block) {
      block.raw.clear();
      block.unicode.clear();
      block.pieceEnds.clear();
      block.failure.clear();
      block.readError = 0;
      nextRoom = block.raw.Reserve(blockSize);
    };
    // The slices as far as they run on whole; one that failed fails the block.
    const auto endSlices = [&](Block& block) {
      std::size_t filled = 0;
      for (std::size_t j = 0; j < slices; ++j) {
        if (sliceError[j] != 0) {
          block.readError = sliceError[j];
          return;
        }
        filled += sliceGot[j];
        if (sliceGot[j] < kSlice) break;
      }
      block.raw.CommitUpTo(nextRoom + filled);
      position += static_cast<off_t>(filled);
    };
    const auto readWhole = [&](Block& block) {
      std::size_t filled = 0;
      while (filled < blockSize) {
        const ssize_t n = ::read(in, nextRoom + filled, blockSize - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
          block.readError = errno;
          return;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
      }
      block.raw.CommitUpTo(nextRoom + filled);
    };
    // The text of a block read: another charset made UTF-8 kBlock at a time.
    if (place.Fed()) place.KeepTwo();
    const auto convertBlock = [&](Block& block) {
      for (std::size_t at = 0; at < block.raw.size(); at += kBlock) {
        const std::string_view piece = block.raw.View().substr(at, kBlock);
        if (other && !fromCharset.Feed(piece, block.unicode)) {
          // The text before the fault is translated, as on one thread.
          block.failure = "input is not valid " + otherName + At(fromCharset.failureOffset());
          block.pieceEnds.push_back(block.unicode.size());
          return;
        }
        block.pieceEnds.push_back(other ? block.unicode.size() : at + piece.size());
      }
    };
    const auto makeText = [&](Block& block) {
      if (block.readError != 0) return;
      if (place.Fed()) place.Feed(block.raw.View());
      convertBlock(block);
      if (other && place.Fed()) place.FeedUtf8Form(block.unicode.View());
    };
    const auto readFailure = [&](int error) { return fail("cannot read " + inName + ": " + std::strerror(error)); };
    const auto write = [&](Block& block) {
      if (!block.unwritten) return true;
      block.unwritten = false;
      for (const corvane::ByteBuffer& out : block.outs) {
        if (!deliver(out.View(), false)) return fail(deliverError);
      }
      return true;
    };
    // The block again, from the translation as it stood before it, as one
    // thread translates it: up to the piece that fails.
    const auto oneByOne = [&](const Block& block, const FusedTranslation& before) {
      FusedTranslation again = before;
      corvane::ByteBuffer out;
      std::size_t from = 0;
      for (const std::size_t end : block.pieceEnds) {
        out.clear();
        if (!again.Feed(textOf(block).substr(from, end - from), out)) break;
        if (!deliver(out.View(), false)) return fail(deliverError);
        from = end;
      }
      failUtf8(again.reader().failure(), again.reader().failureOffset());
      return false;
    };

    int k = 0;
    startBlock(blocks[0]);
    if (positioned) {
      for (std::size_t j = 0; j < slices; ++j) readSlice(j);
      endSlices(blocks[0]);
    } else {
      readWhole(blocks[0]);
    }
    if (blocks[0].readError != 0) return readFailure(blocks[0].readError);
    makeText(blocks[0]);
    // Input that one block holds is done sooner than threads are started.
    // Threads that have a processor each, and one to spare for the rest of
    // the system, spin a little between blocks instead of sleeping.
    const bool small = blocks[0].raw.size() < blockSize;
    BlockParts parts(small ? 1 : threads,
                     threads < Processors() ? std::chrono::microseconds(50) : std::chrono::microseconds(0));
    for (; !blocks[k].raw.empty(); k ^= 1) {
      Block& block = blocks[k];
      Block& next = blocks[k ^ 1];
      const FusedTranslation before = *stream;
      const bool more = block.failure.empty();  // else this block ends the text
      bool wrote = true;
      if (more) startBlock(next);
      const bool translated = parts.Translate(
          textOf(block), *stream, kPart, block.outs,
          [&] {
            wrote = write(next);
            if (wrote && more && !positioned) readWhole(next);
          },
          positioned && more ? slices : 0, readSlice);
      if (!wrote) return false;
      if (more) {
        if (positioned) endSlices(next);
        makeText(next);
      } else {
        next.raw.clear();
      }
      if (!translated) return oneByOne(block, before);
      block.unwritten = true;
      if (!block.failure.empty()) return write(block) && fail(block.failure);
      if (next.readError != 0) return write(block) && readFailure(next.readError);
    }
    return write(blocks[k ^ 1]) && step({}, true);
  };
  const bool read = inParts ? runInParts() : readAll();
  place.BlocksGone();
  if (spool >= 0) ::close(spool);
  if (pipelined) {
    toTranslate.Close(read);
    if (translator.joinable()) translator.join();
    deliverer.join();
    // The third stage works on earlier input than the first: its failure
    // comes first.
    if (!deliverError.empty()) fail(deliverError);
  }
  if (!result.ok) return result;

  const corvane::EncodeReport& report = fused ? stream->reader().report() : toCp936.report();
  result.warning = ReplacedWarning(report.replaced, report.replaced > 0 ? AtText(report.firstReplaced) : "",
                                   toCharset.replaced(), otherName);
  return result;
}

}  // namespace telecode
