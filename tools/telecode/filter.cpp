// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "filter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>

#include "block_pipe.h"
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

// Blocks in flight between the two stages: one filled, one emptied, one
// spare, so neither stage waits on the other's every step.
constexpr std::size_t kPipeBuffers = 3;

// A second thread pays only with a second processor to run it.
bool TwoStages() {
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
  const bool utf8 = options.charset == Charset::Utf8;
  const bool encode = options.direction == Direction::Encode;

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

  // First stage: the input checked or made code page 936, and translated.
  const auto translate = [&](std::string_view input, bool final, corvane::ByteBuffer& into) {
    std::string_view cp936 = input;
    if (utf8) {
      text.clear();
      if (!(final ? toCp936.Finish(text) : toCp936.Feed(input, text))) {
        if (toCp936.failure() == corvane::Utf8ToCp936::Failure::kNotHeld) {
          return fail("input has a character without a code page 936 form" + At(toCp936.failureOffset()));
        }
        return fail("input is not valid UTF-8" + At(toCp936.failureOffset()));
      }
      cp936 = text.View();
    } else if (!(final ? gbkCheck.Finish() : gbkCheck.Feed(input))) {
      return fail("input is not valid GBK" + At(gbkCheck.failureOffset()));
    }

    if (encode) {
      encoder.Feed(cp936, into);
      if (final) encoder.Finish(into);
    } else {
      decoder.Feed(cp936, into);
      if (final) decoder.Finish(into);
    }
    return true;
  };

  // Second stage: the translation made UTF-8 again, and written.
  std::string deliverError;
  const auto deliver = [&](std::string_view bytes, bool final) {
    if (utf8) {
      converted.clear();
      if (!toUtf8.Feed(bytes, converted) || (final && !toUtf8.Finish(converted))) {
        deliverError = "the translation holds a byte that is no code page 936 character, at byte " +
                       std::to_string(toUtf8.failureOffset()) + " of it";
        return false;
      }
      bytes = converted.View();
    }
    if (!out.Write(bytes)) {
      deliverError = out.error();
      return false;
    }
    return true;
  };

  // With UTF-8 both stages have work enough to be worth a thread each: the
  // second takes each translated block in turn from a small fixed set of
  // buffers. In GBK the second stage only writes.
  const bool pipelined = utf8 && TwoStages();
  BlockPipe pipe(kPipeBuffers);
  std::thread second;
  if (pipelined) {
    second = std::thread([&] {
      while (corvane::ByteBuffer* b = pipe.TakeFull()) {
        const bool ok = deliver(b->View(), false);
        pipe.PutEmpty(b);
        if (!ok) {
          pipe.Stop();
          return;
        }
      }
      if (pipe.Complete()) deliver({}, true);
    });
  }

  const auto step = [&](std::string_view input, bool final) {
    if (!pipelined) {
      translated.clear();
      if (!translate(input, final, translated)) return false;
      if (!deliver(translated.View(), final)) return fail(deliverError);
      return true;
    }
    corvane::ByteBuffer* b = pipe.TakeEmpty();
    if (b == nullptr) return false;  // the second stage failed: its error stands
    if (!translate(input, final, *b)) return false;
    pipe.PutFull(b);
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
    std::unique_ptr<char[]> block(new char[kBlock]);
    for (;;) {
      const ssize_t n = ::read(spool >= 0 ? spool : in, block.get(), kBlock);
      if (n < 0) {
        if (errno == EINTR) continue;
        return fail("cannot read " + (spool >= 0 ? std::string("the temporary copy of the input") : inName) + ": " +
                    std::strerror(errno));
      }
      if (n == 0) break;
      const std::string_view bytes(block.get(), static_cast<std::size_t>(n));
      if (mayHold && spool < 0) breaks.Add(bytes);
      if (!step(bytes, false)) return false;
      if (mayHold && spool < 0 && decoder.Held() > kHoldLimit) {
        spool = SpoolRest(in, breaks, block.get(), kBlock);
        if (spool < 0) {
          return fail("cannot keep the rest of " + inName + " in a temporary file: " + std::strerror(errno));
        }
        decoder.LearnLastBreaks(breaks.lastCrLf(), breaks.lastLf());
      }
    }
    return step({}, true);
  };
  const bool read = readAll();
  if (spool >= 0) ::close(spool);
  if (pipelined) {
    pipe.Close(read);
    second.join();
    // The second stage works on earlier input than the first: its failure
    // comes first.
    if (!deliverError.empty()) fail(deliverError);
  }
  if (!result.ok) return result;

  const corvane::EncodeReport& report = toCp936.report();
  if (report.replaced > 0) {
    result.warning = std::to_string(report.replaced) +
                     (report.replaced == 1 ? " character" : " characters") +
                     " without a code page 936 form became '?', the first" + At(report.firstReplaced);
  }
  return result;
}

}  // namespace telecode
