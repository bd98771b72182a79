// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "filter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "block_pipe.h"
#include "edge/charset_stream.h"
#include "edge/utf8_codes.h"
#include "edge/utf8_cp936.h"
#include "gbk_check.h"
#include "translate/byte_buffer.h"
#include "translate/codes_to_text_stream.h"
#include "translate/text_to_codes_stream.h"

namespace telecode {

namespace {

// Small enough for the stages to work in the cache, large enough that the
// system calls cost nothing.
constexpr std::size_t kBlock = 256 * 1024;

// On two threads each takes part of a block, and they meet once a block:
// larger blocks meet less often, and their parts stay within the caches.
constexpr std::size_t kPartsBlock = 1024 * 1024;

// Blocks in flight between two stages: one filled, one emptied, one spare,
// so neither stage waits on the other's every step.
constexpr std::size_t kPipeBuffers = 3;

// Blocks from this size on are read and translated in two parts at once,
// where that has a second processor.
constexpr std::size_t kPartsFrom = 64 * 1024;

// Runs one job at a time on a thread of its own, for the caller to wait
// on; without `start` it has no thread and is never asked.
class Helper {
 public:
  explicit Helper(bool start) {
    if (start) thread_ = std::thread([this] { Loop(); });
  }
  ~Helper() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  void Run(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      job_ = std::move(job);
      done_ = false;
    }
    changed_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return done_; });
  }

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return quit_ || job_ != nullptr; });
      if (quit_) return;
      std::function<void()> job = std::move(job_);
      job_ = nullptr;
      lock.unlock();
      job();
      lock.lock();
      done_ = true;
      changed_.notify_all();
    }
  }

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> job_;
  bool done_ = true, quit_ = false;
};

// More threads pay only with a second processor to run them.
bool MoreThreads() {
  if (const char* threads = std::getenv("TELECODE_THREADS")) return std::string_view(threads) != "1";
  return std::thread::hardware_concurrency() > 1;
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
  const char* dir = std::getenv("TMPDIR");
  if (dir == nullptr || *dir == '\0') dir = "/tmp";
  int fd = ::open(dir, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::string name = std::string(dir) + "/telecode-XXXXXX";
    fd = ::mkstemp(name.data());
    if (fd < 0) return -1;
    ::unlink(name.c_str());
  }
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

std::string At(std::uint64_t offset) { return " at byte " + std::to_string(offset); }

}  // namespace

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
  // Offsets past the charset conversion count bytes of the UTF-8 form.
  const std::string utf8Form = other ? " of its UTF-8 form" : "";
  const std::string otherName = !other                                      ? ""
                                : *other == corvane::TextEncoding::Utf16Le ? "UTF-16"
                                                                           : corvane::EncodingName(*other);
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
  std::optional<corvane::Utf8Reader> reader;
  std::optional<corvane::Utf8TextToCodes> fusedEncoder;
  std::optional<corvane::Utf8CodesToText> fusedDecoder;
  if (fused) {
    reader.emplace(inOptions);
    if (encode) {
      fusedEncoder.emplace(*fusedTables);
    } else {
      fusedDecoder.emplace(*fusedTables);
    }
  }
  struct TranslateSink final : corvane::Utf8Reader::Sink {
    corvane::Utf8TextToCodes* encoder = nullptr;
    corvane::Utf8CodesToText* decoder = nullptr;
    corvane::ByteBuffer* into = nullptr;
    void Piece(std::string_view utf8) override {
      if (encoder != nullptr) {
        encoder->Feed(utf8, *into);
      } else {
        decoder->Feed(utf8, *into);
      }
    }
    bool HasFast() const override { return encoder != nullptr; }
    const unsigned char* Fast(const unsigned char* p, const unsigned char* end) override {
      return encoder->Fast(p, end, *into);
    }
  } sink;
  sink.encoder = fusedEncoder ? &*fusedEncoder : nullptr;
  sink.decoder = fusedDecoder ? &*fusedDecoder : nullptr;
  // With a second processor, blocks are cut at an LF and their two parts
  // read and translated at once (see runInParts below).
  const bool inParts = fused && MoreThreads();
  Helper helper(inParts);
  const auto failUtf8 = [&](corvane::Utf8ToCp936::Failure failure, std::uint64_t offset) {
    if (failure == corvane::Utf8ToCp936::Failure::kNotHeld) {
      fail("input has a character without a code page 936 form" + At(offset) + utf8Form);
    } else {
      fail("input is not valid UTF-8" + At(offset));
    }
  };

  // The input of another charset made UTF-8.
  const auto inUtf8 = [&](std::string_view input, bool final) -> std::optional<std::string_view> {
    if (!other) return input;
    unicodeIn.clear();
    if (!(final ? fromCharset.Finish(unicodeIn) : fromCharset.Feed(input, unicodeIn))) {
      fail("input is not valid " + otherName + At(fromCharset.failureOffset()));
      return std::nullopt;
    }
    return unicodeIn.View();
  };

  // First stage: the input checked or made code page 936. UTF-8 is written
  // into `into`; GBK is checked and given back as it came. On the fused way
  // the stage translates too, into `into`.
  const auto convert = [&](std::string_view input, bool final,
                           corvane::ByteBuffer& into) -> std::optional<std::string_view> {
    const std::optional<std::string_view> utf8Input = inUtf8(input, final);
    if (!utf8Input) return std::nullopt;
    input = *utf8Input;
    if (!utf8) {
      if (!(final ? gbkCheck.Finish() : gbkCheck.Feed(input))) {
        fail("input is not valid GBK" + At(gbkCheck.failureOffset()));
        return std::nullopt;
      }
      return input;
    }
    if (fused) {
      sink.into = &into;
      if (!(final ? reader->Finish() : reader->Feed(input, sink))) {
        failUtf8(reader->failure(), reader->failureOffset());
        return std::nullopt;
      }
      if (final) {
        if (fusedEncoder) {
          fusedEncoder->Finish(into);
        } else {
          fusedDecoder->Finish(into);
        }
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
  const bool pipelined = utf8 && !fused && MoreThreads();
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

  const auto step = [&](std::string_view input, bool final) {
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
  // Blocks read and translated on two threads. Each block is cut at an LF:
  // the helper reads and translates the part after the cut while this
  // thread does the part before it, then writes the block before and reads
  // the next; this block's reader and translation then go on from where the
  // helper's got to. The cut moves so that both threads take as long, which
  // keeps the reading and writing off the way the blocks wait on.
  const auto runInParts = [&] {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    corvane::ByteBuffer blocks[2], firstOut[2], laterOut[2];
    bool unwritten[2] = {false, false};
    const auto readBlock = [&](corvane::ByteBuffer& block) {
      block.clear();
      char* const room = block.Reserve(kPartsBlock);
      ssize_t n;
      do {
        n = ::read(in, room, kPartsBlock);
      } while (n < 0 && errno == EINTR);
      if (n > 0) block.CommitUpTo(room + n);
      return n < 0 ? errno : 0;
    };
    const auto readFailure = [&](int error) { return fail("cannot read " + inName + ": " + std::strerror(error)); };
    const auto write = [&](int which) {
      if (!unwritten[which]) return true;
      unwritten[which] = false;
      if (deliver(firstOut[which].View(), false) && deliver(laterOut[which].View(), false)) return true;
      return fail(deliverError);
    };
    // Smoothed: seconds of translation a byte, and of this thread's other
    // work a block.
    double perByte = 0, otherWork = 0;
    int k = 0;
    if (const int error = readBlock(blocks[0])) return readFailure(error);
    for (; !blocks[k].empty(); k ^= 1) {
      const int before = k ^ 1;
      const std::optional<std::string_view> input = inUtf8(blocks[k].View(), false);
      if (!input) {
        write(before);
        return false;
      }
      double share = 0.5;  // of the block, this thread's part
      if (perByte > 0) {
        share = std::clamp(0.5 - otherWork / (2 * perByte * static_cast<double>(input->size())), 0.1, 0.5);
      }
      const std::size_t cut =
          input->size() >= kPartsFrom
              ? corvane::Utf8SplitPoint(*input, static_cast<std::size_t>(share * static_cast<double>(input->size())))
              : std::string_view::npos;
      const bool parts = cut != std::string_view::npos;
      const std::string_view first = parts ? input->substr(0, cut) : *input;

      corvane::Utf8Reader laterReader = reader->After(reader->offset() + first.size());
      std::optional<corvane::Utf8TextToCodes> laterEncoder;
      std::optional<corvane::Utf8CodesToText> laterDecoder;
      TranslateSink laterSink;
      if (encode) {
        laterSink.encoder = &laterEncoder.emplace(*fusedTables);
      } else {
        laterSink.decoder = &laterDecoder.emplace(corvane::Utf8CodesToText::AfterBreak(*fusedTables));
      }
      laterOut[k].clear();
      laterSink.into = &laterOut[k];
      bool laterOk = true;
      Clock::duration laterTime{};
      if (parts) {
        helper.Run([&] {
          const Clock::time_point start = Clock::now();
          laterOk = laterReader.Feed(input->substr(cut), laterSink);
          laterTime = Clock::now() - start;
        });
      }
      const Clock::time_point start = Clock::now();
      firstOut[k].clear();
      sink.into = &firstOut[k];
      const bool ok = reader->Feed(first, sink);
      const Clock::time_point translated = Clock::now();
      const bool wrote = write(before);
      const int readError = wrote ? readBlock(blocks[before]) : 0;
      const Clock::time_point done = Clock::now();
      if (parts) helper.Wait();
      if (!wrote) return false;
      // A failure in this block drops all of its translation, as on one thread.
      if (!ok) {
        failUtf8(reader->failure(), reader->failureOffset());
        return false;
      }
      if (!laterOk) {
        failUtf8(laterReader.failure(), laterReader.failureOffset());
        return false;
      }
      unwritten[k] = true;
      if (parts) {
        reader->Continue(laterReader);
        if (encode) {
          fusedEncoder->Continue(*laterEncoder);
        } else {
          fusedDecoder->Continue(*laterDecoder);
        }
        const double byteTime = seconds(translated - start + laterTime) / static_cast<double>(input->size());
        perByte = perByte > 0 ? 0.75 * perByte + 0.25 * byteTime : byteTime;
        otherWork = 0.75 * otherWork + 0.25 * seconds(done - translated);
      }
      if (readError != 0) return write(k) && readFailure(readError);
    }
    return write(k ^ 1) && step({}, true);
  };
  const bool read = inParts ? runInParts() : readAll();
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

  const corvane::EncodeReport& report = fused ? reader->report() : toCp936.report();
  if (report.replaced > 0) {
    result.warning = std::to_string(report.replaced) +
                     (report.replaced == 1 ? " character" : " characters") +
                     " without a code page 936 form became '?', the first" + At(report.firstReplaced) + utf8Form;
  }
  if (toCharset.replaced() > 0) {
    if (!result.warning.empty()) result.warning += "; ";
    result.warning += std::to_string(toCharset.replaced()) +
                      (toCharset.replaced() == 1 ? " character" : " characters") + " of the output without a " +
                      otherName + " form became '?'";
  }
  return result;
}

}  // namespace telecode
