// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "codes_to_text_stream.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "ascii_run.h"
#include "code_digits.h"
#include "find_multibyte.h"

namespace corvane {

namespace {

constexpr std::uint64_t kNone = LineBreakFacts::kNone;

enum : unsigned char { kPlain, kLead, kBreak };

// What the separator walk does with each byte: step one, step two (a lead
// byte takes the next byte with it), or stop at a space, CR or LF.
constexpr std::array<unsigned char, 256> kClass = [] {
  std::array<unsigned char, 256> c{};
  for (unsigned b = 0; b < 256; ++b) c[b] = IsLeadByte(static_cast<unsigned char>(b)) ? kLead : kPlain;
  c[' '] = c['\r'] = c['\n'] = kBreak;
  return c;
}();

}  // namespace

CodesToTextStream::CodesToTextStream(const TelegraphTable& table, LineBreakFacts facts)
    : table_(table), facts_(facts) {}

void CodesToTextStream::Feed(std::string_view bytes, ByteBuffer& out) {
  if (phase_ == Phase::kDone) return;
  buf_.append(bytes);
  Process(false, out);
}

void CodesToTextStream::LearnLastBreaks(std::uint64_t lastCrLf, std::uint64_t lastLf) {
  facts_.lastBreaksKnown = true;
  facts_.lastCrLf = lastCrLf;
  facts_.lastLf = lastLf;
}

void CodesToTextStream::Finish(ByteBuffer& out) {
  if (phase_ == Phase::kDone) return;
  Process(true, out);
}

void CodesToTextStream::Process(bool final, ByteBuffer& out) {
  // A translated token gives at most its bytes before the code, nine bytes of
  // text and CR LF for four digits and a separator: under 3 bytes a byte.
  o_ = out.Reserve(3 * buf_.size() + 32 + kAsciiCopySlack);
  const auto* const data = reinterpret_cast<const unsigned char*>(buf_.data());
  const std::uint64_t end = End();

  while (phase_ != Phase::kDone) {
    // scan_ is past the end when a lead byte ended the input so far.
    std::size_t i = static_cast<std::size_t>(scan_ - base_);
    const std::size_t n = buf_.size();
    if (phase_ == Phase::kNext && scan_ == token_) {
      i = TakeCommonTokens(data, i, n);
      token_ = emitted_ = scan_ = base_ + i;
    }
    if (phase_ == Phase::kFirst && loneLf_ != kNone) {
      // The first lone LF ends the first token if no CR LF pair follows;
      // if one does, LFs no longer count and the token ends at a space or
      // that pair.
      const Answer pair = CrLfAfter(loneLf_, final);
      if (pair == Answer::kNo) {
        Separate(loneLf_, Kind::kLoneBreak);
        continue;
      }
      if (pair == Answer::kYes) {
        lfInside_ = true;
        loneLf_ = kNone;
      }
    }
    // The next space, CR or LF at a character start.
    while (i < n) {
      const unsigned char cls = kClass[data[i]];
      if (cls == kBreak) break;
      i += cls == kLead ? 2 : 1;
    }
    const std::uint64_t p = base_ + i;
    if (i >= n) {
      scan_ = p;
      if (!final) break;
      if (phase_ == Phase::kFirst) {
        if (loneLf_ != kNone) {
          Separate(loneLf_, Kind::kLoneBreak);
          continue;
        }
        // No separator in the whole text: it comes back unchanged.
        EmitUpTo(end);
        phase_ = Phase::kDone;
        break;
      }
      if (token_ < end) {
        Separate(end, Kind::kEndOfText);
      } else {
        phase_ = Phase::kDone;
      }
      continue;
    }

    const unsigned char c = data[i];
    Kind kind = Kind::kLoneBreak;
    if (c == ' ') {
      kind = Kind::kSpace;
    } else if (c == '\r') {
      if (i + 1 >= n && !final) {  // the next byte decides whether it is a pair
        scan_ = p;
        break;
      }
      if (i + 1 < n && data[i + 1] == '\n') kind = Kind::kCrLf;
    }
    const bool loneCr = c == '\r' && kind == Kind::kLoneBreak;

    if (phase_ == Phase::kFirst) {
      // The first search looks for the first CR LF pair, or for the first LF
      // when the text holds no pair, and never for a lone CR.
      if (kind == Kind::kCrLf) {
        Separate(p, kind);
      } else if (loneCr || (c == '\n' && (lfInside_ || loneLf_ != kNone))) {
        scan_ = p + 1;
      } else if (c == '\n') {
        loneLf_ = p;  // asked about at the loop's top
        scan_ = p + 1;
      } else if (loneLf_ == kNone) {
        Separate(p, Kind::kSpace);
      } else {
        // A space after a lone LF that no answer has placed yet.
        scan_ = p;
        break;
      }
      continue;
    }

    // Later searches take the nearest separator, except that a lone CR ends
    // the token only if a CR LF pair follows it or no LF does.
    if (!loneCr) {
      Separate(p, kind);
      continue;
    }
    if (crInside_) {
      scan_ = p + 1;
      continue;
    }
    Answer ends = Answer::kYes;
    if (!facts_.everyLfAfterCr) {
      ends = CrLfAfter(p, final);
      if (ends == Answer::kNo) {
        const Answer lf = LfAfter(p, final);
        ends = lf == Answer::kUnknown ? Answer::kUnknown : lf == Answer::kYes ? Answer::kNo : Answer::kYes;
      }
    }
    if (ends == Answer::kUnknown) {
      scan_ = p;
      break;
    }
    if (ends == Answer::kYes) {
      Separate(p, Kind::kLoneBreak);
    } else {
      crInside_ = true;
      scan_ = p + 1;
    }
  }

  // A token's bytes before its last four are copied whatever it turns out
  // to be, so they go out now.
  if (phase_ != Phase::kDone) {
    const std::uint64_t bound = phase_ == Phase::kFirst && loneLf_ != kNone ? loneLf_ : std::min(scan_, end);
    if (bound >= emitted_ + 4) EmitUpTo(bound - 4);
  }
  out.CommitUpTo(o_);
  o_ = nullptr;
  Compact();
}

// Most code text is four digits and a space, or four digits and CR LF at a
// line's end, token after token; between them come ASCII words, and empty
// tokens where separators meet. A token that is ASCII, or ASCII with whole
// two-byte characters, and ends at a space, a CR LF pair or an LF ends at
// that first separator whatever follows, so such tokens are taken here
// without the general walk. Gives where they stop: at a token this cannot
// settle, such as one that ends at a lone CR or with the bytes so far.
std::size_t CodesToTextStream::TakeCommonTokens(const unsigned char* data, std::size_t i, std::size_t n) {
  // Locals stay in registers; members would be reloaded after every byte
  // stored.
  char* o = o_;
  const TelegraphTable& table = table_;
  const std::uint16_t* const pairTexts = table.PairTexts();
  const unsigned char* const end = data + n;
  for (;;) {
    // Four digits of a code with a two-byte text, and their separator. The
    // branch on the text's length is predicted, so the next store's place
    // does not wait for the table.
    if (i + 6 <= n) {
      const unsigned char* t = data + i;
      const std::uint32_t digits = FourBytes(t);
      const bool space = t[4] == ' ';
      if (IsFourDigitsWord(digits) && (space || (t[4] == '\r' && t[5] == '\n'))) {
        const std::uint16_t text = pairTexts[FourDigitsWordValue(digits)];
        if (text != 0) {
          std::memcpy(o, &text, 2);
          o += 2;
          if (space) {
            i += 5;
          } else {
            o[0] = '\r';
            o[1] = '\n';
            o += 2;
            i += 6;
          }
          continue;
        }
      }
    }

    // Any other token: its bytes are copied up to its separator.
    char* const tokenOut = o;
    const unsigned char* p = data + i;
    for (;;) {
      p = CopyAsciiWord(p, end, o);
      if (p == end || *p == ' ' || *p == '\r' || *p == '\n') break;
      if (IsLeadByte(*p)) {  // a lead byte takes the next byte with it
        if (end - p < 2) {
          p = end;
          break;
        }
        *o++ = static_cast<char>(*p++);
      }
      *o++ = static_cast<char>(*p++);
    }
    if (p == end || (*p == '\r' && (end - p < 2 || p[1] != '\n'))) {
      o = tokenOut;  // the general walk decides
      break;
    }
    const std::size_t length = static_cast<std::size_t>(p - (data + i));
    const bool space = *p == ' ';
    const std::size_t take = *p == '\r' ? 2 : 1;
    std::optional<std::string_view> text;
    if (length >= 4) {
      const std::uint32_t digits = FourBytes(p - 4);
      if (IsFourDigitsWord(digits) && (length == 4 || !IsBlocking(p[-5]))) {
        text = table.TextForCodeValue(FourDigitsWordValue(digits));
      }
    }
    if (text) {
      o -= 4;
      std::memcpy(o, text->data(), text->size());
      o += text->size();
      if (!space) {
        o[0] = '\r';
        o[1] = '\n';
        o += 2;
      }
    } else {
      std::memcpy(o, p, take);
      o += take;
    }
    i += length + take;
  }
  o_ = o;
  return i;
}

void CodesToTextStream::Separate(std::uint64_t pos, Kind kind) {
  const std::uint64_t take = kind == Kind::kCrLf ? 2 : kind == Kind::kEndOfText ? 0 : 1;
  bool translated = false;
  if (pos - token_ >= 4) {
    const std::uint64_t d = pos - 4;
    const unsigned char d0 = At(d), d1 = At(d + 1), d2 = At(d + 2), d3 = At(d + 3);
    if (IsDigit(d0) && IsDigit(d1) && IsDigit(d2) && IsDigit(d3) && (pos - token_ == 4 || !IsBlocking(At(d - 1)))) {
      const int value = (d0 - '0') * 1000 + (d1 - '0') * 100 + (d2 - '0') * 10 + (d3 - '0');
      if (const auto text = table_.TextForCodeValue(value)) {
        EmitUpTo(d);
        Emit(*text);
        if (kind != Kind::kSpace) Emit("\r\n");
        translated = true;
      }
    }
  }
  if (!translated) EmitUpTo(pos + take);
  emitted_ = pos + take;
  if (kind == Kind::kEndOfText) {
    phase_ = Phase::kDone;
    return;
  }
  token_ = scan_ = pos + take;
  phase_ = Phase::kNext;
  loneLf_ = kNone;
  lfInside_ = crInside_ = false;
}

void CodesToTextStream::EmitUpTo(std::uint64_t pos) {
  if (pos <= emitted_) return;
  const std::size_t count = static_cast<std::size_t>(pos - emitted_);
  std::memcpy(o_, buf_.data() + (emitted_ - base_), count);
  o_ += count;
  emitted_ = pos;
}

void CodesToTextStream::Emit(std::string_view bytes) {
  std::memcpy(o_, bytes.data(), bytes.size());
  o_ += bytes.size();
}

// Drops the input that no decision needs any more: everything before the
// last byte already accounted for, which may still be the byte before a
// token's four digits.
void CodesToTextStream::Compact() {
  if (phase_ == Phase::kDone) {
    base_ = End();
    buf_.clear();
    return;
  }
  const std::uint64_t keep = emitted_ == 0 ? 0 : emitted_ - 1;
  if (keep <= base_) return;
  const std::size_t drop = static_cast<std::size_t>(keep - base_);
  // Held input that a decision waits for is moved only when most of the
  // buffer goes, so holding stays linear.
  if (drop * 2 < buf_.size() && buf_.size() > 4096) return;
  buf_.erase(0, drop);
  base_ = keep;
}

CodesToTextStream::Answer CodesToTextStream::CrLfAfter(std::uint64_t pos, bool final) {
  if (facts_.lastBreaksKnown) {
    return facts_.lastCrLf != kNone && facts_.lastCrLf > pos ? Answer::kYes : Answer::kNo;
  }
  return Search(crlfAhead_, pos, final, true);
}

CodesToTextStream::Answer CodesToTextStream::LfAfter(std::uint64_t pos, bool final) {
  if (facts_.lastBreaksKnown) {
    return facts_.lastLf != kNone && facts_.lastLf > pos ? Answer::kYes : Answer::kNo;
  }
  return Search(lfAhead_, pos, final, false);
}

// The first CR LF pair (pair) or LF after pos, walking character starts from
// pos + 1, the start after a line break. Goes on where the last search of
// the same kind stopped.
CodesToTextStream::Answer CodesToTextStream::Search(LookAhead& look, std::uint64_t pos, bool final, bool pair) {
  if (look.found != kNone) {
    if (look.found > pos) return Answer::kYes;
    look.found = kNone;
  }
  if (look.at < pos + 1) look.at = pos + 1;
  const std::uint64_t end = End();
  std::uint64_t q = look.at;
  while (q < end) {
    const unsigned char b = At(q);
    if (b == (pair ? '\r' : '\n')) {
      if (!pair) {
        look.found = look.at = q;
        return Answer::kYes;
      }
      if (q + 1 >= end) break;  // the next byte decides
      if (At(q + 1) == '\n') {
        look.found = look.at = q;
        return Answer::kYes;
      }
    }
    q += IsLeadByte(b) ? 2 : 1;
  }
  look.at = q;
  return final ? Answer::kNo : Answer::kUnknown;
}

}  // namespace corvane
