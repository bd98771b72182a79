// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// One walk over legacy Chinese bytes, shared by decoding and by the
// detector's tally: sink(c, byte, length) for each character c of length
// bytes, or sink(0, byte, 1) for a byte that is no character.

#include <string_view>

#include "encoding/chinese_codecs.h"
#include "encoding/code_page_936.h"

namespace corvane {

template <class Sink>
void WalkLegacyChinese(std::string_view bytes, TextEncoding encoding, Sink&& sink) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = p + bytes.size();
  if (encoding == TextEncoding::Big5 || encoding == TextEncoding::Big5Hkscs) {
    const DoubleByteCode& code =
        encoding == TextEncoding::Big5 ? DoubleByteCode::Big5() : DoubleByteCode::Big5Hkscs();
    while (p < end) {
      const unsigned char b = *p;
      if (b < 0x80 && b != 0) {
        sink(char32_t{b}, b, 1);
        ++p;
        continue;
      }
      const char32_t c = p + 1 < end ? code.DecodePair(b, p[1]) : 0;
      if (c != 0) {
        sink(c, b, 2);
        p += 2;
      } else {
        sink(char32_t{0}, b, 1);
        ++p;
      }
    }
    return;
  }
  const CodePage936& cp = CodePage936::Get();
  const Gb18030FourByte& four = Gb18030FourByte::Get();
  while (p < end) {
    const unsigned char b = *p;
    if (b < 0x80 && b != 0) {
      sink(char32_t{b}, b, 1);
      ++p;
      continue;
    }
    if (CodePage936::IsLeadByte(b) && p + 1 < end) {
      const char16_t c = cp.DecodePair(b, p[1]);
      if (c != 0) {
        sink(char32_t{c}, b, 2);
        p += 2;
        continue;
      }
      if (p + 3 < end && Gb18030FourByte::IsSequence(p)) {
        const char32_t f = four.Decode(p);
        if (f != 0) {
          sink(f, b, 4);
          p += 4;
          continue;
        }
      }
    }
    const char16_t c = cp.DecodeByte(b);
    sink(char32_t{c}, b, 1);
    ++p;
  }
}

}  // namespace corvane
