// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/qt_utf8.h"

#include "encoding/text_format.h"

namespace corvane {

namespace {

// Both public functions share one walk that splits bytes into well-formed sequences and stray
// bytes, so the code points from one and the UTF-8 from the other match character for character.
constexpr std::string_view kBom("\xEF\xBB\xBF", 3);
constexpr std::string_view kReplacement("\xEF\xBF\xBD", 3);

// Calls each(sequence) for every well-formed sequence of bytes, and
// bad(byte) for every other byte.
template <class Each, class Bad>
void Walk(std::string_view bytes, Each&& each, Bad&& bad) {
  if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
  while (!bytes.empty()) {
    const std::size_t n = Utf8SequenceLength(bytes);
    if (n == 0) {
      bad();
      // Dropping a single byte lets the ones after a bad lead be tried afresh: E4 B8 41 gives two
      // replacements, then A.
      bytes.remove_prefix(1);
      continue;
    }
    each(bytes.substr(0, n));
    bytes.remove_prefix(n);
  }
}

}  // namespace

std::u32string DecodeUtf8AsQt(std::string_view bytes) {
  std::u32string out;
  Walk(
      bytes,
      [&](std::string_view s) {
        const auto b = static_cast<unsigned char>(s[0]);
        // The shift leaves just the lead byte's payload bits, 0x0F for three bytes: E4 B8 AD goes
        // 4, 0x138, 0x4E2D.
        char32_t c = s.size() == 1 ? b : b & (0x7F >> s.size());
        for (std::size_t k = 1; k < s.size(); ++k) c = c << 6 | (static_cast<unsigned char>(s[k]) & 0x3F);
        out += c;
      },
      [&] { out += U'\uFFFD'; });
  return out;
}

std::string Utf8AsQt(std::string_view bytes) {
  std::string out;
  Walk(
      bytes, [&](std::string_view s) { out += s; }, [&] { out += kReplacement; });
  return out;
}

}  // namespace corvane
