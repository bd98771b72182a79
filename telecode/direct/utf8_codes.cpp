// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "telecode/direct/utf8_codes.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "telecode/direct/simd_level.h"
#include "translate/ascii_run.h"
#include "translate/code_digits.h"
#include "translate/punctuation_map.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(CORVANE_AVX2_KERNELS)
#include "telecode/direct/ascii_run_avx2.h"
#include "telecode/direct/utf8_codes_decode_avx2.h"
#include "telecode/direct/utf8_codes_encode_avx2.h"
#endif

namespace corvane {

namespace {

char* PutUtf8(char32_t c, char* o) {
  if (c < 0x80) {
    *o++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *o++ = static_cast<char>(0xC0 | (c >> 6));
    *o++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *o++ = static_cast<char>(0xE0 | (c >> 12));
    *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *o++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return o;
}

// The character of a two- or three-byte sequence known to be well formed.
char32_t DecodeWellFormed(const unsigned char* p) {
  if (*p >= 0xE0) return static_cast<char32_t>((p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
  return static_cast<char32_t>((p[0] & 0x1F) << 6 | (p[1] & 0x3F));
}

std::size_t SequenceLength(unsigned char lead) { return lead < 0x80 ? 1 : lead >= 0xE0 ? 3 : 2; }

// The first space, CR or LF from p on, or end.
const unsigned char* FindSeparator(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(' '), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(v, cr)),
                                     _mm_cmpeq_epi8(v, lf));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
    if (mask != 0) return p + __builtin_ctz(mask);
    p += 16;
  }
#endif
  while (p < end && *p != ' ' && *p != '\r' && *p != '\n') ++p;
  return p;
}

#if defined(__SSE2__)
// Copies from p to o up to the first space, CR or LF, sixteen bytes at a
// time, storing up to kAsciiCopySlack bytes past them; gives where it
// stopped, with o as far on. Stops short of end when fewer than sixteen are
// left, for the caller to finish.
const unsigned char* CopyUntilSeparator(const unsigned char* p, const unsigned char* end, char*& o) {
  const __m128i space = _mm_set1_epi8(' '), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(v, cr)),
                                     _mm_cmpeq_epi8(v, lf));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
    if (mask != 0) {
      const unsigned n = static_cast<unsigned>(__builtin_ctz(mask));
      o += n;
      return p + n;
    }
    p += 16;
    o += 16;
  }
  return p;
}
#endif

// The end of the ASCII run from p, sixteen bytes at a time: code text is
// nearly all ASCII.
const unsigned char* SkipAscii(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
  while (end - p >= 16) {
    const unsigned mask =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
    if (mask != 0) return p + __builtin_ctz(mask);
    p += 16;
  }
#endif
  return AsciiRunEnd(p, end);
}

// Unit and text entries: the bytes first, their count in the last byte.
std::uint64_t PackUnit(const char* bytes, std::size_t length) {
  unsigned char packed[8] = {};
  std::memcpy(packed, bytes, length);
  packed[7] = static_cast<unsigned char>(length);
  std::uint64_t word;
  std::memcpy(&word, packed, 8);
  return word;
}
// PackUnit of a table's entry, its bytes taken as one word where the order
// allows: stored byte by byte and read back as a word, they stall.
std::uint64_t PackEntry(const TelegraphTable::UnitOutput& unit) {
  static_assert(sizeof unit == 8 && sizeof unit.bytes < 8);
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t word;
    std::memcpy(&word, &unit, 8);
    return (word & ((std::uint64_t{1} << (8 * unit.length)) - 1)) | std::uint64_t{unit.length} << 56;
  } else {
    return PackUnit(unit.bytes, unit.length);
  }
}
// Does an entry's output hold this byte? Every byte is looked at, so that
// the loop has no branch on the length.
bool EntryHolds(const TelegraphTable::UnitOutput& unit, char byte) {
  bool holds = false;
  for (std::size_t i = 0; i < sizeof unit.bytes; ++i) holds |= (i < unit.length) & (unit.bytes[i] == byte);
  return holds;
}

std::size_t UnitLength(std::uint64_t word) {
  unsigned char packed[8];
  std::memcpy(packed, &word, 8);
  return packed[7];
}
std::uint32_t PackText(const char* bytes, std::size_t length) {
  unsigned char packed[4] = {};
  std::memcpy(packed, bytes, length);
  packed[3] = static_cast<unsigned char>(length);
  std::uint32_t word;
  std::memcpy(&word, packed, 4);
  return word;
}
std::size_t TextLength(std::uint32_t word) {
  unsigned char packed[4];
  std::memcpy(packed, &word, 4);
  return packed[3];
}

}  // namespace

Utf8CodeTables::Utf8CodeTables(const TelegraphTable& table, Ways ways) : table_(table), cp_(CodePage936::Get()) {
  if (ways != Ways::kDecode) BuildEncoding();
  if (ways != Ways::kEncode) BuildDecoding();
}

void Utf8CodeTables::BuildEncoding() {
  // The codes the byte-level stream can write must be ASCII, which
  // Cp936ToUtf8 passes through but for CR LF.
  encodes_ = true;
  const TelegraphTable::UnitOutput* const pairs = table_.PairOutputs();
  unsigned char high = 0;
  for (unsigned key = 0x8000; key < 0x10000; ++key) {
    const TelegraphTable::UnitOutput& unit = pairs[key];
    // Every byte, with no branch on the length.
    for (std::size_t i = 0; i < sizeof unit.bytes; ++i) {
      high |= i < unit.length ? static_cast<unsigned char>(unit.bytes[i]) : 0;
    }
  }
  for (unsigned b = 0x80; b < 0x100; ++b) {
    const char byte = static_cast<char>(b);
    if (const auto code = table_.CodeForChar(std::string_view(&byte, 1))) {
      for (const char c : *code) high |= static_cast<unsigned char>(c);
    }
  }
  if (high >= 0x80) {
    encodes_ = false;
    return;
  }

  units_ = ZeroedArray<std::uint64_t>(65536);
  codes_ = ZeroedArray<std::uint32_t>(65536);
  for (char32_t c = 0x80; c < 0x10000; ++c) {
    const std::uint16_t seq = cp_.Encode(c);
    if (seq < 0x100) continue;
    const TelegraphTable::UnitOutput& unit = pairs[seq];
    // A CR in the output waits on the next byte: the general way.
    if (EntryHolds(unit, '\r')) continue;
    units_[c] = PackEntry(unit);
    // Only characters of three bytes: an overlong form of a shorter one,
    // or a surrogate, indexes an entry of 0.
    if (c < 0x800 || (c >= 0xD800 && c < 0xE000)) continue;
    const auto* u = reinterpret_cast<const unsigned char*>(unit.bytes);
    const unsigned char utf8[4] = {static_cast<unsigned char>(0xE0 | c >> 12),
                                   static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F)),
                                   static_cast<unsigned char>(0x80 | (c & 0x3F)), 0};
    codes_[ThreeByteKey(FourBytes(utf8))] = unit.length == 5 && u[4] == ' ' && IsFourDigitsWord(FourBytes(u)) ? FourBytes(u)
                                             : unit.length == 1 && u[0] < 0x80                           ? kOneByte | u[0]
                                                                                                         : kOtherUnit;
  }
}

void Utf8CodeTables::BuildDecoding() {
  // Every text must be whole characters of code page 936 without a line
  // break, so that Cp936ToUtf8 turns it to the same UTF-8 wherever it
  // stands.
  decodes_ = true;
  texts_ = ZeroedArray<std::uint32_t>(10000);
  textsByKey_ = ZeroedArray<std::uint32_t>(65536);
  longTextAt_ = ZeroedArray<std::uint32_t>(10000);
  for (int value = 0; value < 10000 && decodes_; ++value) {
    const auto text = table_.TextForCodeValue(value);
    if (!text) continue;
    // Three bytes of UTF-8 for every byte of code page 936 at most.
    char utf8[3 * 16];
    if (text->size() > 16) {
      decodes_ = false;
      break;
    }
    char* o = utf8;
    const auto* p = reinterpret_cast<const unsigned char*>(text->data());
    const auto* const end = p + text->size();
    while (p < end) {
      char16_t c;
      if (*p < 0x80) {
        if (*p == '\r' || *p == '\n') decodes_ = false;
        *o++ = static_cast<char>(*p++);
        continue;
      }
      if (CodePage936::IsLeadByte(*p)) {
        c = p + 1 < end ? cp_.DecodePair(p[0], p[1]) : 0;
        p += 2;
      } else {
        c = cp_.DecodeByte(*p++);
      }
      if (c == 0) decodes_ = false;
      o = PutUtf8(c, o);
    }
    const std::size_t length = static_cast<std::size_t>(o - utf8);
    std::uint32_t& entry = texts_[static_cast<std::size_t>(value)];
    if (length >= 1 && length <= 3) {
      entry = PackText(utf8, length);
    } else {
      entry = PackText("", 0) | kLongText;
      maxText_ = std::max(maxText_, length);
      longTextAt_[static_cast<std::size_t>(value)] = static_cast<std::uint32_t>(longTexts_.size() << 8 | length);
      longTexts_.append(utf8, length);
    }
    const char digits[4] = {static_cast<char>('0' + value / 1000), static_cast<char>('0' + value / 100 % 10),
                            static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
    textsByKey_[DigitsKey(FourBytes(reinterpret_cast<const unsigned char*>(digits)))] = entry;
  }
}

// ---------------------------------------------------------------------------

Utf8Reader::Utf8Reader(Options options) : cp_(CodePage936::Get()), options_(options) {}

bool Utf8Reader::Fail(Failure failure, std::uint64_t offset) {
  failure_ = failure;
  failureOffset_ = offset;
  return false;
}

bool Utf8Reader::Feed(std::string_view utf8, Sink& sink) {
  if (failure_ != Failure::kNone) return false;
  // An empty block (a converted block that was only a byte order mark, say)
  // may have no storage at all: nothing is copied from it.
  if (utf8.empty()) return true;
  const auto* const begin = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* p = begin;
  const auto* const end = p + utf8.size();
  const std::uint64_t blockOffset = offset_;
  offset_ += utf8.size();

  if (carryLength_ != 0) {
    // The character the last block cut, completed from this one.
    unsigned char joined[12];
    const std::size_t carried = carryLength_;
    const std::size_t take = std::min<std::size_t>(utf8.size(), 4);
    std::memcpy(joined, carry_, carried);
    std::memcpy(joined + carried, p, take);
    std::size_t length = 0;
    const Step step = General(joined, joined + carried + take, blockOffset - carried, length);
    if (step == Step::kFail) return false;
    if (step == Step::kCut) {
      std::memcpy(carry_ + carried, p, take);
      carryLength_ = carried + take;
      return true;
    }
    if (step == Step::kKeep) sink.Piece(std::string_view(reinterpret_cast<const char*>(joined), length));
    if (step == Step::kReplace) sink.Piece(replacement_);
    carryLength_ = 0;
    p += length - carried;
  }

  const unsigned char* run = p;
  const CodePage936& cp = cp_;
  const bool fast = sink.HasFast();
#if defined(CORVANE_AVX2_KERNELS)
  const bool avx2 = UseAvx2();
#endif
  while (p < end) {
    if (fast) {
      if (p > run) sink.Piece(std::string_view(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run)));
      p = sink.Fast(p, end);
      run = p;
      if (p == end) break;
      if (*p < 0x80) {
        ++p;
        continue;
      }
    } else {
      if (*p < 0x80) {
#if defined(CORVANE_AVX2_KERNELS)
        if (avx2) p = SkipAsciiAvx2(p, end);
#endif
        p = SkipAscii(p, end);
        continue;
      }
      // Characters the code page holds go on in the run unchanged.
      if (static_cast<unsigned char>(*p - 0xE1) <= 0xEF - 0xE1 && *p != 0xED && end - p >= 3 &&
          (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
        if (cp.Encode(DecodeWellFormed(p)) != 0) {
          p += 3;
          continue;
        }
      } else if (*p >= 0xC2 && *p <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
        if (cp.Encode(DecodeWellFormed(p)) != 0) {
          p += 2;
          continue;
        }
      }
    }
    std::size_t length = 0;
    const Step step = General(p, end, blockOffset + static_cast<std::uint64_t>(p - begin), length);
    if (step == Step::kKeep) {
      p += length;
      continue;
    }
    if (step == Step::kCut) break;
    if (step == Step::kFail) return false;
    if (p > run) sink.Piece(std::string_view(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run)));
    if (step == Step::kReplace) sink.Piece(replacement_);
    p += length;
    run = p;
  }
  if (p > run) sink.Piece(std::string_view(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run)));
  carryLength_ = static_cast<std::size_t>(end - p);
  std::memcpy(carry_, p, carryLength_);
  return true;
}

Utf8Reader Utf8Reader::After(std::uint64_t offset) const {
  Utf8Reader later(options_);
  later.offset_ = offset;
  return later;
}

void Utf8Reader::Continue(const Utf8Reader& later) {
  std::memcpy(carry_, later.carry_, sizeof carry_);
  carryLength_ = later.carryLength_;
  offset_ = later.offset_;
  failure_ = later.failure_;
  failureOffset_ = later.failureOffset_;
  report_.folded += later.report_.folded;
  if (report_.replaced == 0) report_.firstReplaced = later.report_.firstReplaced;
  report_.replaced += later.report_.replaced;
}

std::size_t Utf8SplitPoint(std::string_view block, std::size_t near) {
  if (block.size() < 2) return std::string_view::npos;
  const std::size_t middle = std::min(near, block.size() - 1);
  const void* lf = std::memchr(block.data() + middle, '\n', block.size() - 1 - middle);
  if (lf == nullptr) {
    const std::size_t last = block.substr(0, middle).rfind('\n');
    if (last == std::string_view::npos) return last;
    return last + 1;
  }
  return static_cast<std::size_t>(static_cast<const char*>(lf) - block.data()) + 1;
}

bool Utf8Reader::Finish() {
  if (failure_ != Failure::kNone) return false;
  if (carryLength_ != 0) return Fail(Failure::kInvalidUtf8, offset_ - carryLength_);
  return true;
}

// The checks and choices of Utf8ToCp936's general way, for one character.
Utf8Reader::Step Utf8Reader::General(const unsigned char* p, const unsigned char* end, std::uint64_t at,
                                     std::size_t& length) {
  const unsigned char b = *p;
  char32_t c;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
    c = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    c = b & 0x0F;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    c = b & 0x07;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    Fail(Failure::kInvalidUtf8, at);
    return Step::kFail;
  }
  const std::size_t present = std::min<std::size_t>(length, static_cast<std::size_t>(end - p));
  for (std::size_t k = 1; k < present; ++k) {
    const unsigned char next = p[k];
    if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
      Fail(Failure::kInvalidUtf8, at);
      return Step::kFail;
    }
    c = c << 6 | (next & 0x3F);
  }
  if (present < length) return Step::kCut;
  if (c == 0xFEFF && at == 0 && options_.skipBom) return Step::kDrop;
  if (cp_.Encode(c) != 0) return Step::kKeep;
  if (options_.strict) {
    Fail(Failure::kNotHeld, at);
    return Step::kFail;
  }
  std::string fold;
  replacement_.clear();
  if (AppendFold(c, fold)) {
    ++report_.folded;
    // Every character of a fold is held, and comes back from its bytes.
    const auto* f = reinterpret_cast<const unsigned char*>(fold.data());
    const auto* const fend = f + fold.size();
    while (f < fend) {
      char buf[4];
      char16_t u;
      if (CodePage936::IsLeadByte(*f) && f + 1 < fend) {
        u = cp_.DecodePair(f[0], f[1]);
        f += 2;
      } else {
        u = *f < 0x80 ? *f : cp_.DecodeByte(*f);
        ++f;
      }
      replacement_.append(buf, static_cast<std::size_t>(PutUtf8(u, buf) - buf));
    }
    return Step::kReplace;
  }
  replacement_ = "?";
  if (report_.replaced++ == 0) report_.firstReplaced = at;
  return Step::kReplace;
}

// ---------------------------------------------------------------------------

const unsigned char* Utf8TextToCodes::Fast(const unsigned char* p, const unsigned char* end, ByteBuffer& out) {
  if (pending_ >= 0 || crHeld_ || p == end) return p;
  char* o = out.Reserve(3 * static_cast<std::size_t>(end - p) + 8 + kAsciiCopySlack);
  const std::uint64_t* const units = tables_.Units();
  const std::uint32_t* const codes = tables_.Codes();
  const unsigned char* const start = p;
#if defined(CORVANE_AVX2_KERNELS)
  const bool avx2 = UseAvx2();
  // Where the kernel may try again, once the loop below has taken what
  // stopped it; further each time it stops again soon, as it does in text
  // thick with characters it leaves (a table drawn with box characters).
  const unsigned char* kernelFrom = p;
  std::size_t backoff = 0;
#endif
  while (p < end) {
#if defined(CORVANE_AVX2_KERNELS)
    if (avx2 && p >= kernelFrom) {
      char* kernelOut = o;  // o itself stays in a register
      const unsigned char* const from = p;
      p = EncodeBlocksAvx2(p, end, kernelOut, codes, kernelFrom);
      o = kernelOut;
      backoff = p - from >= 256 ? 0 : std::min<std::size_t>(2 * backoff + 32, 4096);
      kernelFrom += std::min<std::size_t>(backoff, static_cast<std::size_t>(end - kernelFrom));
      if (p == end) break;
    }
#endif
    const unsigned char b = *p;
    if (b < 0x80) {
      if (b == '\r') break;
      p = CopyAsciiUntil(p, end, '\r', o);
      continue;
    }
    // Runs of three-byte characters, the hanzi, from four bytes read at
    // once: one test finds the form of a lead and two continuation bytes;
    // overlong forms and surrogates find 0 in the table.
    while (end - p >= 4) {
      const std::uint32_t w = FourBytes(p);
      if ((w & 0xC0C0F0u) != 0x8080E0u) break;
      const std::uint32_t code = codes[Utf8CodeTables::ThreeByteKey(w)];
      if (code >= Utf8CodeTables::kOneByte) {
        // Four digits and a space, or one byte: stored alike, and told
        // apart by how far the output moves, not by a branch that text
        // thick with box-drawing lines among hanzi would mispredict.
        const std::uint64_t digitsOrByte = code | std::uint64_t{' '} << 32;
        std::memcpy(o, &digitsOrByte, 8);
        o += code >= Utf8CodeTables::kFourDigits ? 5 : 1;
      } else if (code == Utf8CodeTables::kOtherUnit) {
        const std::uint64_t unit = units[(w & 0x0F) << 12 | (w & 0x3F00) >> 2 | (w & 0x3F0000) >> 16];
        std::memcpy(o, &unit, 8);
        o += UnitLength(unit);
      } else {
        break;  // the general way: the single character's look below stops
      }
      p += 3;
    }
    if (p == end || *p < 0x80) continue;
    {
      const unsigned char lead = *p;
      std::uint64_t unit;
      if (static_cast<unsigned char>(lead - 0xE1) <= 0xEF - 0xE1 && lead != 0xED && end - p >= 3 &&
          (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
        unit = units[(lead & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F)];
        if (unit == 0) break;
        p += 3;
      } else if (lead >= 0xC2 && lead <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
        unit = units[(lead & 0x1F) << 6 | (p[1] & 0x3F)];
        if (unit == 0) break;
        p += 2;
      } else {
        break;
      }
      std::memcpy(o, &unit, 8);
      o += UnitLength(unit);
    }
  }
  if (p > start) afterCr_ = false;
  out.CommitUpTo(o);
  return p;
}

void Utf8TextToCodes::Feed(std::string_view utf8, ByteBuffer& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const end = p + utf8.size();
  while (p < end) {
    p = Fast(p, end, out);
    if (p == end) break;
    // One unit: a pair's output at most, a held CR and the CR of an LF.
    char* o = out.Reserve(16);
    General(p, o);
    out.CommitUpTo(o);
  }
}

void Utf8TextToCodes::General(const unsigned char*& p, char*& o) {
  const unsigned char b = *p;
  if (b < 0x80) {
    if (b == '\n' && !afterCr_) Stage2('\r', o);
    Stage2(b, o);
    afterCr_ = b == '\r';
    ++p;
    return;
  }
  const std::uint16_t seq = tables_.cp().Encode(DecodeWellFormed(p));
  if (seq >= 0x100) Stage2(static_cast<unsigned char>(seq >> 8), o);
  Stage2(static_cast<unsigned char>(seq & 0xFF), o);
  afterCr_ = false;
  p += SequenceLength(b);
}

// TextToCodesStream's rule: a byte from 0x80 on takes the next byte with it.
void Utf8TextToCodes::Stage2(unsigned char b, char*& o) {
  if (pending_ >= 0) {
    const TelegraphTable::UnitOutput& unit = tables_.table().OutputForPair(static_cast<unsigned char>(pending_), b);
    pending_ = -1;
    for (std::size_t i = 0; i < unit.length; ++i) Stage3(static_cast<unsigned char>(unit.bytes[i]), o);
  } else if (b < 0x80) {
    Stage3(b, o);
  } else {
    pending_ = b;
  }
}

// Cp936ToUtf8's rule on ASCII: CR LF becomes LF.
void Utf8TextToCodes::Stage3(unsigned char b, char*& o) {
  if (crHeld_) {
    crHeld_ = false;
    if (b == '\n') {
      *o++ = '\n';
      return;
    }
    *o++ = '\r';
  }
  if (b == '\r') {
    crHeld_ = true;
  } else {
    *o++ = static_cast<char>(b);
  }
}

void Utf8TextToCodes::Finish(ByteBuffer& out) {
  char* o = out.Reserve(32);
  if (pending_ >= 0) {
    const char byte = static_cast<char>(pending_);
    pending_ = -1;
    const std::string_view unit(&byte, 1);
    if (const auto code = tables_.table().CodeForChar(unit)) {
      for (const char c : *code) Stage3(static_cast<unsigned char>(c), o);
      Stage3(' ', o);
    } else {
      Stage3(static_cast<unsigned char>(FoldPunctuation(unit)), o);
    }
  }
  if (crHeld_) {
    crHeld_ = false;
    *o++ = '\r';
  }
  out.CommitUpTo(o);
}

// ---------------------------------------------------------------------------

Utf8CodesToText::Utf8CodesToText(const Utf8CodeTables& tables) : tables_(tables) {}

void Utf8CodesToText::Continue(const Utf8CodesToText& later) {
  first_ = later.first_;
  crPending_ = later.crPending_;
  length_ = later.length_;
  std::memcpy(tail_, later.tail_, sizeof tail_);
  tailLength_ = later.tailLength_;
  beforeTail_ = later.beforeTail_;
  crOut_ = later.crOut_;
  straddles_ = later.straddles_;
}

char* Utf8CodesToText::PutText(int value, char* o) const {
  const std::uint32_t text = tables_.TextFor(value);
  if ((text & Utf8CodeTables::kLongText) == Utf8CodeTables::kLongText) {
    const std::string_view s = tables_.LongText(value);
    std::memcpy(o, s.data(), s.size());
    return o + s.size();
  }
  std::memcpy(o, &text, 4);
  return o + TextLength(text);
}

// Most code text is four digits and a space, or an LF or CR LF at a line's
// end, token after token, and the rest short ASCII words: whole tokens that
// start and end in the bytes given are taken here, in locals that no store
// through o can touch. Gives where it stopped: at a token that goes on past
// the bytes given, or ends at a CR whose next byte is not given, or within
// sixteen bytes of their end.
const unsigned char* Utf8CodesToText::TakeTokens(const unsigned char* p, const unsigned char* const end,
                                                 char*& out) const {
  char* o = out;
  const std::uint32_t* const texts = tables_.Texts();
  const std::uint32_t* const byKey = tables_.TextsByKey();
#if defined(CORVANE_AVX2_KERNELS)
  const bool avx2 = UseAvx2();
#endif
  for (;;) {
#if defined(__SSE2__)
    bool sse2 = true;
#endif
#if defined(CORVANE_AVX2_KERNELS)
    // The AVX2 kernel takes all but the tokens the scalar way below is for,
    // and the last bytes; the SSE2 loops are for those bytes then.
    if (avx2) {
      p = TakeCodeTokensAvx2(p, end, o, byKey);
      sse2 = end - p < kAvx2CodeTokensReach;
    }
#endif
#if defined(__SSE2__)
    // Codes with a space or an LF after them, and empty tokens, read off
    // the bit masks of sixteen bytes at a time.
    while (sse2 && end - p >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const unsigned digitBits = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)),
                                          _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)))));
      const unsigned lfBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
      const unsigned sepBits =
          lfBits | static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' '))));
      unsigned i = 0;
      for (;;) {
        if (i <= 11 && ((digitBits >> i) & 0xF) == 0xF && ((sepBits >> (i + 4)) & 1) != 0) {
          const std::uint32_t text = byKey[Utf8CodeTables::DigitsKey(FourBytes(p + i))];
          // Nearly every text is one character of three bytes: where the
          // output goes on then depends on no load, and the next code's
          // look-up need not wait for this one's. Any other text, or none,
          // goes the scalar way.
          if ((text & 0xFF000000u) != 0x03000000u) break;
          std::memcpy(o, &text, 4);
          o += 3;
          *o = '\n';
          o += (lfBits >> (i + 4)) & 1;
          i += 5;
        } else if (i < 16 && ((sepBits >> i) & 1) != 0) {
          *o++ = static_cast<char>(p[i]);  // an empty token
          ++i;
        } else {
          break;
        }
      }
      p += i;
      if (i == 0) break;
    }
    // Words with no digit before their separator: nothing in them can be a
    // code, so they go out as they came, up to the last separator of
    // sixteen bytes. A CR, or a window without a separator, goes the
    // scalar way.
    while (sse2 && end - p >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i isCr = _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'));
      const __m128i isSep = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
      const unsigned digitBits = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)),
                                          _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)))));
      const unsigned sepBits = static_cast<unsigned>(_mm_movemask_epi8(isSep));
      if (_mm_movemask_epi8(isCr) != 0 || sepBits == 0 || ((digitBits << 1) & sepBits) != 0) break;
      const unsigned n = 32 - static_cast<unsigned>(__builtin_clz(sepBits));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
      o += n;
      p += n;
    }
#endif
    if (end - p >= 6) {
      const std::uint32_t digits = FourBytes(p);
      const unsigned char sep = p[4];
      const bool space = sep == ' ';
      const bool pair = (sep == '\r') & (p[5] == '\n');
      if (IsFourDigitsWord(digits) && (space | (sep == '\n') | pair)) {
        const int value = FourDigitsWordValue(digits);
        const std::uint32_t text = texts[value];
        if (text != 0 && (text & Utf8CodeTables::kLongText) != Utf8CodeTables::kLongText) {
          std::memcpy(o, &text, 4);
          o += TextLength(text);
          *o = '\n';
          o += space ? 0 : 1;
        } else if (text != 0) {
          o = PutText(value, o);
          if (!space) *o++ = '\n';
        } else {
          std::memcpy(o, p, 4);
          o[4] = static_cast<char>(space ? ' ' : '\n');
          o += 5;
        }
        p += pair ? 6 : 5;
        continue;
      }
      // Empty tokens, where a space follows a code's space or comes before
      // a line break.
      if (*p == ' ' || *p == '\n') {
        *o++ = static_cast<char>(*p++);
        continue;
      }
    }
#if defined(__SSE2__)
    // Any other token is copied as its end is looked for; four digits at
    // its end are then taken back for their text.
    char* const tokenOut = o;
    const unsigned char* s = CopyUntilSeparator(p, end, o);
    if (s == end || (*s != ' ' && *s != '\n' && (*s != '\r' || s + 1 == end))) {
      o = tokenOut;
      break;
    }
    const std::size_t length = static_cast<std::size_t>(s - p);
    const bool space = *s == ' ';
    const bool pair = *s == '\r' && s[1] == '\n';
    bool translated = false;
    if (length >= 4) {
      const std::uint32_t digits = FourBytes(s - 4);
      if (IsFourDigitsWord(digits) && (length == 4 || !IsBlocking(s[-5]))) {
        const int value = FourDigitsWordValue(digits);
        if (texts[value] != 0) {
          o -= 4;
          o = PutText(value, o);
          if (!space) *o++ = '\n';
          translated = true;
        }
      }
    }
    if (!translated) *o++ = static_cast<char>(space ? ' ' : *s == '\n' || pair ? '\n' : '\r');
    p = s + (pair ? 2 : 1);
#else
    break;
#endif
  }
  out = o;
  return p;
}

void Utf8CodesToText::Feed(std::string_view utf8, ByteBuffer& out) {
  if (utf8.empty()) return;
  // A token of four digits and a separator gives its text and a byte; the
  // held characters and CR go out with the first token.
  const std::size_t n = utf8.size();
  char* const start = out.Reserve(n + (n / 5 + 2) * (tables_.maxText() + 2) + 32 + kAsciiCopySlack);
  char* o = start;
  if (crOut_) *o++ = '\r';  // taken back below if nothing follows it
  char* const afterHeld = o;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const end = p + n;

  if (crPending_) {
    crPending_ = false;
    if (*p == '\n') {
      EndToken(p, p, Kind::kBreak, o);
      ++p;
    } else if (first_) {
      static const unsigned char kCr = '\r';
      Extend(&kCr, &kCr + 1, o);
    } else {
      EndToken(p, p, Kind::kLoneCr, o);
    }
  }

  while (p < end) {
    if (length_ == 0 && !first_) {
      p = TakeTokens(p, end, o);
      if (p == end) break;
    }
    const unsigned char* const token = p;
    const unsigned char* q = p;
    for (;;) {
      const unsigned char* s = FindSeparator(q, end);
      if (s == end) {
        Extend(token, end, o);
        p = end;
        break;
      }
      if (*s == '\r') {
        if (s + 1 == end) {  // the next byte decides
          Extend(token, s, o);
          crPending_ = true;
          p = end;
          break;
        }
        if (s[1] == '\n') {
          EndToken(token, s, Kind::kBreak, o);
          p = s + 2;
          break;
        }
        if (first_) {  // a lone CR does not end the first token
          q = s + 1;
          continue;
        }
        EndToken(token, s, Kind::kLoneCr, o);
        p = s + 1;
        break;
      }
      EndToken(token, s, *s == ' ' ? Kind::kSpace : Kind::kBreak, o);
      p = s + 1;
      break;
    }
  }

  if (o == afterHeld && !straddles_) {
    o = start;  // nothing after the held CR: it stays held
  } else {
    crOut_ = false;
  }
  if (o > start && o[-1] == '\r' && !straddles_) {
    --o;
    crOut_ = true;
  }
  out.CommitUpTo(o);
}

// The token goes on past the bytes so far: what cannot be its code goes
// out, and its characters that meet its last four bytes of code page 936
// wait, as the byte-level stream and Cp936ToUtf8 hold them.
void Utf8CodesToText::Extend(const unsigned char* begin, const unsigned char* end, char*& o) {
  if (begin == end) return;
  length_ += static_cast<std::uint64_t>(end - begin);
  const auto held = [&](const unsigned char* from, const unsigned char*& q, int& count) {
    while (count < 4 && q > from) {
      const unsigned char* c = q - 1;
      while (c > from && (*c & 0xC0) == 0x80) --c;
      count += *c < 0x80 ? 1 : tables_.Cp936Length(DecodeWellFormed(c));
      q = c;
    }
  };
  int count = 0;
  const unsigned char* q = end;
  held(begin, q, count);
  // A held two-byte character across the cut has its first byte out of
  // the byte-level stream already: a CR before it is then decided.
  straddles_ = count > 4;
  if (count >= 4) {
    // All the held characters are in the new bytes.
    std::memcpy(o, tail_, tailLength_);
    o += tailLength_;
    const std::size_t out = static_cast<std::size_t>(q - begin);
    std::memcpy(o, begin, out);
    o += out;
    if (out > 0) {
      beforeTail_ = q[-1];
    } else if (tailLength_ > 0) {
      beforeTail_ = tail_[tailLength_ - 1];
    }
    tailLength_ = static_cast<std::size_t>(end - q);
    std::memcpy(tail_, q, tailLength_);
    return;
  }
  // Some of the old tail stays held too.
  const unsigned char* t = tail_ + tailLength_;
  held(tail_, t, count);
  straddles_ = count > 4;
  const std::size_t out = static_cast<std::size_t>(t - tail_);
  std::memcpy(o, tail_, out);
  o += out;
  if (out > 0) beforeTail_ = tail_[out - 1];
  const std::size_t kept = tailLength_ - out;
  std::memmove(tail_, t, kept);
  std::memcpy(tail_ + kept, begin, static_cast<std::size_t>(end - begin));
  tailLength_ = kept + static_cast<std::size_t>(end - begin);
}

// The token is the held tail and [begin, end); it ends at a separator of
// the given kind (or the text's end). As Separate in the byte-level stream:
// four digits at its end, alone or after a byte that does not block them,
// with a text, become the text and a line break unless a space ended them.
void Utf8CodesToText::EndToken(const unsigned char* begin, const unsigned char* end, Kind kind, char*& o) {
  const std::size_t part = static_cast<std::size_t>(end - begin);
  const std::uint64_t length = length_ + part;
  const auto fromEnd = [&](std::size_t k) -> int {  // k from 1
    if (k <= part) return end[-static_cast<std::ptrdiff_t>(k)];
    k -= part;
    if (k <= tailLength_) return tail_[tailLength_ - k];
    return beforeTail_;
  };
  bool translated = false;
  int value = 0;
  if (length >= 4) {
    const unsigned char d[4] = {static_cast<unsigned char>(fromEnd(4)), static_cast<unsigned char>(fromEnd(3)),
                                static_cast<unsigned char>(fromEnd(2)), static_cast<unsigned char>(fromEnd(1))};
    const std::uint32_t digits = FourBytes(d);
    if (IsFourDigitsWord(digits) && (length == 4 || !IsBlocking(static_cast<unsigned char>(fromEnd(5))))) {
      value = FourDigitsWordValue(digits);
      translated = tables_.TextFor(value) != 0;
    }
  }
  // Everything before the last four bytes goes out as it stands.
  const std::size_t keep = translated ? 4 : 0;
  if (part >= keep) {
    std::memcpy(o, tail_, tailLength_);
    o += tailLength_;
    std::memcpy(o, begin, part - keep);
    o += part - keep;
  } else {
    const std::size_t fromTail = tailLength_ - (keep - part);
    std::memcpy(o, tail_, fromTail);
    o += fromTail;
  }
  if (translated) {
    o = PutText(value, o);
    if (kind != Kind::kSpace) *o++ = '\n';
  } else if (kind == Kind::kSpace) {
    *o++ = ' ';
  } else if (kind == Kind::kBreak) {
    *o++ = '\n';
  } else if (kind == Kind::kLoneCr) {
    *o++ = '\r';
  }
  length_ = 0;
  tailLength_ = 0;
  beforeTail_ = -1;
  first_ = false;
  straddles_ = false;
}

void Utf8CodesToText::Finish(ByteBuffer& out) {
  char* const start = out.Reserve(64 + tables_.maxText() + kAsciiCopySlack);
  char* o = start;
  if (crOut_) {
    *o++ = '\r';
    crOut_ = false;
  }
  static const unsigned char kCr = '\r';
  if (crPending_) {
    crPending_ = false;
    if (first_) {
      Extend(&kCr, &kCr + 1, o);
    } else {
      EndToken(&kCr, &kCr, Kind::kLoneCr, o);
    }
  }
  if (first_) {
    // No separator in the whole text: it comes back unchanged.
    std::memcpy(o, tail_, tailLength_);
    o += tailLength_;
    tailLength_ = 0;
  } else if (length_ > 0) {
    EndToken(&kCr, &kCr, Kind::kEnd, o);
  }
  out.CommitUpTo(o);
}

}  // namespace corvane
