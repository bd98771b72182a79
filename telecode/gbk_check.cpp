// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "gbk_check.h"

#include <cstring>

#include "translate/ascii_run.h"

namespace telecode {

namespace {

// Feed walks a block and carries two things to the next: the stream offset, and whether a lead
// byte still waits for its trail. Finish settles a lead left waiting at the end of the input. Once
// Fail has run, both keep returning false and the first failure offset stays.
bool IsTrail(unsigned char t) { return t >= 0x40 && t != 0x7F && t != 0xFF; }

}  // namespace

bool GbkCheck::Fail(std::uint64_t offset) {
  failed_ = true;
  failureOffset_ = offset;
  return false;
}

bool GbkCheck::Feed(std::string_view bytes) {
  if (failed_) return false;
  const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = begin + bytes.size();
  const auto* p = begin;
  const std::uint64_t base = offset_;
  offset_ += bytes.size();
  if (leadPending_ && p < end) {
    // The lead was the last byte before this block, so the failure lies one byte back: base 4096
    // gives offset 4095.
    if (!IsTrail(*p)) return Fail(base - 1);
    leadPending_ = false;
    ++p;
  }
  while (p < end) {
    p = corvane::AsciiRunEnd(p, end);
    if (p == end) break;
    const unsigned char b = *p;
    if (b <= 0x80) {  // 0x80 is the euro sign in code page 936
      ++p;
      continue;
    }
    if (b == 0xFF) return Fail(base + static_cast<std::uint64_t>(p - begin));
    if (p + 1 == end) {
      leadPending_ = true;
      break;
    }
    if (!IsTrail(p[1])) return Fail(base + static_cast<std::uint64_t>(p - begin));
    p += 2;
  }
  return true;
}

bool GbkCheck::Finish() {
  if (failed_) return false;
  if (leadPending_) return Fail(offset_ - 1);
  return true;
}

}  // namespace telecode
