// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "text_to_codes.h"

#include <cstring>

namespace corvane {

std::string TextToCodes(const TelegraphTable& table, std::string_view text, const Pump& pump) {
  const std::size_t n = text.size();
  // A two-byte unit gives at most a four-byte code and a space; a lone last
  // byte the same. The slack lets every unit store its six bytes at once.
  std::string out(n / 2 * 5 + n % 2 * 5 + 8, '\0');
  char* o = out.data();
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());

  std::size_t i = 0;
  unsigned untilPump = 0;
  while (i < n) {
    if (untilPump == 0) {
      if (pump) pump();
      untilPump = kPumpInterval;
    }
    --untilPump;
    const unsigned char b = s[i];
    if (b < 0x80) {
      *o++ = static_cast<char>(b);
      ++i;
    } else if (i + 1 < n) {
      const TelegraphTable::UnitOutput& unit = table.OutputForPair(b, s[i + 1]);
      std::memcpy(o, unit.bytes, sizeof unit.bytes);
      o += unit.length;
      i += 2;
    } else {
      const std::string_view unit = text.substr(i, 1);
      if (const auto code = table.CodeForChar(unit)) {
        std::memcpy(o, code->data(), code->size());
        o += code->size();
        *o++ = ' ';
      } else {
        *o++ = FoldPunctuation(unit);
      }
      i += 2;
    }
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

}  // namespace corvane
