// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/utf8_cp936.h"

#include <cstring>
#include <string>

#include "translate/ascii_run.h"

namespace corvane {

namespace {

// A character from U+0800 on.
char* PutUtf8Three(char16_t c, char* o) {
  o[0] = static_cast<char>(0xE0 | (c >> 12));
  o[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  o[2] = static_cast<char>(0x80 | (c & 0x3F));
  return o + 3;
}

char* PutUtf8(char16_t c, char* o) {
  if (c < 0x80) {
    *o++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *o++ = static_cast<char>(0xC0 | (c >> 6));
    *o++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    o = PutUtf8Three(c, o);
  }
  return o;
}

// The converters write through a local pointer, which the compiler keeps in
// a register; this hands it back to the caller's on every way out.
struct OutEndStore {
  char*& outEnd;
  char*& o;
  ~OutEndStore() { outEnd = o; }
};

}  // namespace

Utf8ToCp936::Utf8ToCp936(Options options) : cp_(CodePage936::Get()), options_(options) {}

bool Utf8ToCp936::Fail(Failure failure, std::uint64_t offset) {
  failure_ = failure;
  failureOffset_ = offset;
  return false;
}

bool Utf8ToCp936::Feed(std::string_view utf8, ByteBuffer& out) {
  if (failure_ != Failure::kNone) return false;
  // An empty block may have no storage: nothing is copied from it.
  if (utf8.empty()) return true;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const end = p + utf8.size();
  const std::uint64_t blockOffset = offset_;
  offset_ += utf8.size();
  // ASCII gives at most two bytes a byte (LF to CR LF), a longer sequence at
  // most two for its two to four; folds make their own room.
  room_ = 2 * (utf8.size() + carryLength_) + 16 + kAsciiCopySlack;
  char* o = out.Reserve(room_);

  if (carryLength_ != 0) {
    // Complete the character the last block cut, with the first bytes of
    // this one.
    unsigned char joined[8];
    const std::size_t carried = carryLength_;
    const std::size_t take = std::min<std::size_t>(utf8.size(), 4);
    std::memcpy(joined, carry_, carried);
    std::memcpy(joined + carried, p, take);
    const std::size_t used = Convert(joined, joined + carried + take, blockOffset - carried, o, out);
    if (failure_ != Failure::kNone) return false;
    if (used < carried) {  // still cut short: the block was smaller than the rest of it
      std::memcpy(carry_ + carried, p, take);
      carryLength_ = carried + take;
      out.CommitUpTo(o);
      return true;
    }
    carryLength_ = 0;
    p += used - carried;
  }

  const std::size_t used = Convert(p, end, blockOffset + static_cast<std::uint64_t>(p - reinterpret_cast<const unsigned char*>(utf8.data())), o, out);
  if (failure_ != Failure::kNone) return false;
  carryLength_ = static_cast<std::size_t>(end - (p + used));
  std::memcpy(carry_, p + used, carryLength_);
  out.CommitUpTo(o);
  return true;
}

bool Utf8ToCp936::Finish(ByteBuffer&) {
  if (failure_ != Failure::kNone) return false;
  if (carryLength_ != 0) return Fail(Failure::kInvalidUtf8, offset_ - carryLength_);
  return true;
}

std::size_t Utf8ToCp936::Convert(const unsigned char* p, const unsigned char* end, std::uint64_t offset,
                                 char*& outEnd, ByteBuffer& out) {
  // Locals, so that the bytes stored through o cannot alias them.
  char* o = outEnd;
  const OutEndStore store{outEnd, o};
  const CodePage936& cp = cp_;
  const unsigned char stop = options_.lfToCrLf ? '\n' : kNoStop;
  const unsigned char* const start = p;
  while (p < end) {
    if (*p < 0x80) {
      // Copied up to the next LF, which gains a CR unless it has one.
      for (;;) {
        p = CopyAsciiUntil(p, end, stop, o);
        if (p == end || *p != '\n') break;
        if (!(p > start ? p[-1] == '\r' : afterCr_)) *o++ = '\r';
        *o++ = '\n';
        ++p;
      }
      continue;
    }

    // Most characters of Chinese text are three bytes without the edge
    // cases below (E0 overlongs, ED surrogates, the byte order mark) and
    // have two bytes in the code page: those go straight through.
    if (static_cast<unsigned char>(*p - 0xE1) <= 0xEF - 0xE1 && *p != 0xED && end - p >= 3 &&
        (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
      const char32_t c = static_cast<char32_t>((p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
      const std::uint16_t seq = cp.Encode(c);
      if (seq >= 0x100) {
        o[0] = static_cast<char>(seq >> 8);
        o[1] = static_cast<char>(seq & 0xFF);
        o += 2;
        p += 3;
        continue;
      }
    }

    const std::uint64_t at = offset + static_cast<std::uint64_t>(p - start);
    const unsigned char b = *p;
    std::size_t length;
    char32_t c;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
      c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      c = b & 0x0F;
      if (b == 0xE0) low = 0xA0;   // overlong
      if (b == 0xED) high = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      c = b & 0x07;
      if (b == 0xF0) low = 0x90;   // overlong
      if (b == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
      Fail(Failure::kInvalidUtf8, at);
      return static_cast<std::size_t>(p - start);
    }
    const std::size_t present = std::min<std::size_t>(length, static_cast<std::size_t>(end - p));
    for (std::size_t k = 1; k < present; ++k) {
      const unsigned char next = p[k];
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
        Fail(Failure::kInvalidUtf8, at);
        return static_cast<std::size_t>(p - start);
      }
      c = c << 6 | (next & 0x3F);
    }
    if (present < length) break;  // cut short: the caller keeps the bytes
    p += length;
    if (c == 0xFEFF && at == 0 && options_.skipBom) continue;

    const std::uint16_t seq = cp.Encode(c);
    if (seq != 0) {
      if (seq >= 0x100) *o++ = static_cast<char>(seq >> 8);
      *o++ = static_cast<char>(seq & 0xFF);
      continue;
    }
    if (options_.strict) {
      Fail(Failure::kNotHeld, at);
      return static_cast<std::size_t>(p - start);
    }
    std::string fold;
    if (AppendFold(c, fold)) {
      ++report_.folded;
      out.CommitUpTo(o);
      out.Append(fold);
      o = out.Reserve(room_);
      continue;
    }
    *o++ = '?';
    if (report_.replaced++ == 0) report_.firstReplaced = at;
  }
  // A CR at the end may pair with an LF at the next block's start.
  if (p > start) afterCr_ = p[-1] == '\r';
  return static_cast<std::size_t>(p - start);
}

Cp936ToUtf8::Cp936ToUtf8(Options options) : cp_(CodePage936::Get()), options_(options) {}

bool Cp936ToUtf8::Feed(std::string_view cp936, ByteBuffer& out) {
  if (failed_ || cp936.empty()) return !failed_;
  const auto* p = reinterpret_cast<const unsigned char*>(cp936.data());
  const auto* const end = p + cp936.size();
  // € is one byte and three in UTF-8; nothing grows more.
  char* o = out.Reserve(3 * (cp936.size() + 1) + 8 + kAsciiCopySlack);
  if (carry_ >= 0) {
    const unsigned char joined[2] = {static_cast<unsigned char>(carry_), *p};
    const std::size_t used = Convert(joined, joined + 2, false, o);
    if (failed_) return false;
    carry_ = -1;
    p += used - 1;
  }
  const std::size_t used = Convert(p, end, false, o);
  if (failed_) return false;
  if (p + used < end) carry_ = p[used];
  out.CommitUpTo(o);
  return true;
}

bool Cp936ToUtf8::Finish(ByteBuffer& out) {
  if (failed_) return false;
  if (carry_ < 0) return true;
  const unsigned char last = static_cast<unsigned char>(carry_);
  carry_ = -1;
  char* o = out.Reserve(8);
  Convert(&last, &last + 1, true, o);
  if (failed_) return false;
  out.CommitUpTo(o);
  return true;
}

// Converts [p, end); gives the bytes used, all but a last lead byte or CR
// that the next block decides, unless final.
std::size_t Cp936ToUtf8::Convert(const unsigned char* p, const unsigned char* end, bool final, char*& outEnd) {
  char* o = outEnd;
  const OutEndStore store{outEnd, o};
  const CodePage936& cp = cp_;
  const unsigned char stop = options_.crLfToLf ? '\r' : kNoStop;
  const unsigned char* const start = p;
  while (p < end) {
    if (*p < 0x80) {
      // Copied up to the next CR, which goes unless an LF follows it.
      p = CopyAsciiUntil(p, end, stop, o);
      if (p == end || *p != '\r') continue;
      if (p + 1 == end && !final) break;  // the next block decides
      if (p + 1 == end || p[1] != '\n') *o++ = '\r';
      ++p;
      continue;
    }
    // Runs of two-byte characters with three-byte UTF-8 forms, the hanzi
    // and their punctuation, go without the general checks below.
    while (end - p >= 2 && CodePage936::IsLeadByte(*p)) {
      const char16_t c = cp.DecodePair(p[0], p[1]);
      if (c < 0x800) break;
      o = PutUtf8Three(c, o);
      p += 2;
    }
    if (p == end || *p < 0x80) continue;
    char16_t c;
    std::size_t length = 1;
    if (CodePage936::IsLeadByte(*p)) {
      if (p + 1 == end && !final) break;
      c = p + 1 < end ? cp.DecodePair(p[0], p[1]) : 0;
      length = 2;
    } else {
      c = cp.DecodeByte(*p);
    }
    if (c == 0) {
      failed_ = true;
      failureOffset_ = offset_ + static_cast<std::uint64_t>(p - start);
      return static_cast<std::size_t>(p - start);
    }
    o = PutUtf8(c, o);
    p += length;
  }
  offset_ += static_cast<std::uint64_t>(p - start);
  return static_cast<std::size_t>(p - start);
}

}  // namespace corvane
