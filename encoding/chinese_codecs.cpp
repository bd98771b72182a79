// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/chinese_codecs.h"

#include "encoding/code_page_936.h"

namespace corvane {

namespace {

// Looks characters up in the built-in tables of Big5, Big5-HKSCS and GB18030's four-byte
// sequences, and encodes single characters from them. The tables run from bytes to character; each
// object builds its reverse index when first asked for and is then only read.
// AppendLegacyCharacter picks the table by encoding, with code page 936 tried before the four-byte
// sequences.
constexpr std::uint32_t kFourByteAstralFirst = 189000;  // linear index of 0x90308130

// Reads the four bytes as digits in bases 126, 10, 126 and 10, the reverse of
// AppendFourByteSequence. No range is checked, so the bytes must already have the shape IsSequence
// tests. For 0x90308130: 15 * 10 * 126 * 10 = 189000.
std::uint32_t LinearIndex(const unsigned char* p) {
  return ((static_cast<std::uint32_t>(p[0] - 0x81) * 10 + (p[1] - 0x30)) * 126 + (p[2] - 0x81)) * 10 + (p[3] - 0x30);
}

}  // namespace

// The way back is made from the built-in way there, once, in the order a
// converter would be asked: the first pair of a character wins.
DoubleByteCode::DoubleByteCode(const Pairs& pairs) : pairs_(pairs), bmp_(65536, 0) {
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const char32_t c = pairs[i];
    if (c == 0) continue;
    // i = 192 gives 0x8241: lead 0x81 + 1, trail 0x40 + 1.
    const auto code = static_cast<std::uint16_t>((0x81 + i / kBig5Trails) << 8 | (0x40 + i % kBig5Trails));
    if (c < 0x10000) {
      if (bmp_[c] == 0) bmp_[c] = code;
    } else {
      astral_.emplace(c, code);
    }
  }
}

const DoubleByteCode& DoubleByteCode::Big5() {
  // Never deleted, so references stay good through program exit.
  static const DoubleByteCode* const code = new DoubleByteCode(kChineseCodecsTables.big5);
  return *code;
}

const DoubleByteCode& DoubleByteCode::Big5Hkscs() {
  static const DoubleByteCode* const code = new DoubleByteCode(kChineseCodecsTables.big5Hkscs);
  return *code;
}

std::uint16_t DoubleByteCode::Encode(char32_t c) const {
  if (c < 0x10000) return bmp_[c];
  const auto it = astral_.find(c);
  return it == astral_.end() ? 0 : it->second;
}

Gb18030FourByte::Gb18030FourByte() : bmp_(kChineseCodecsTables.gb18030FourByte), bmpIndex_(65536, 0) {
  for (std::uint32_t i = 0; i < kFourByteBmpCount; ++i) {
    // Stored one up so that 0 can mean none while index 0 stays usable; the largest, 39420, still
    // fits 16 bits.
    if (bmp_[i] != 0) bmpIndex_[bmp_[i]] = static_cast<std::uint16_t>(i + 1);
  }
}

const Gb18030FourByte& Gb18030FourByte::Get() {
  static const Gb18030FourByte* const table = new Gb18030FourByte();
  return *table;
}

char32_t Gb18030FourByte::Decode(const unsigned char* p) const {
  const std::uint32_t index = LinearIndex(p);
  if (index < kFourByteBmpCount) return bmp_[index];
  if (index < kFourByteAstralFirst) return 0;
  const std::uint32_t c = 0x10000 + (index - kFourByteAstralFirst);
  // 0xFE39FE39 has the right shape but lies past U+10FFFF.
  return c <= 0x10FFFF ? c : 0;
}

bool Gb18030FourByte::Append(char32_t c, std::string& out) const {
  if (c < 0x10000) {
    if (bmpIndex_[c] == 0) return false;
    AppendFourByteSequence(bmpIndex_[c] - 1u, out);
    return true;
  }
  if (c > 0x10FFFF) return false;
  AppendFourByteSequence(kFourByteAstralFirst + (c - 0x10000), out);
  return true;
}

bool IsLegacyChinese(TextEncoding encoding) {
  return encoding == TextEncoding::Cp936 || encoding == TextEncoding::Gb18030 || encoding == TextEncoding::Big5 ||
         encoding == TextEncoding::Big5Hkscs;
}

bool AppendLegacyCharacter(char32_t c, TextEncoding encoding, std::string& out) {
  // The Big5 tables hold no ASCII, and 0 from Encode means none, so ASCII, NUL included, has to be
  // answered here.
  if (c < 0x80) {
    out += static_cast<char>(c);
    return true;
  }
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if (encoding == TextEncoding::Big5 || encoding == TextEncoding::Big5Hkscs) {
    const std::uint16_t seq =
        (encoding == TextEncoding::Big5 ? DoubleByteCode::Big5() : DoubleByteCode::Big5Hkscs()).Encode(c);
    if (seq == 0) return false;
    out += static_cast<char>(seq >> 8);
    out += static_cast<char>(seq & 0xFF);
    return true;
  }
  const std::uint16_t seq = CodePage936::Get().Encode(c);
  if (seq == 0) return encoding == TextEncoding::Gb18030 && Gb18030FourByte::Get().Append(c, out);
  if (seq >= 0x100) out += static_cast<char>(seq >> 8);
  out += static_cast<char>(seq & 0xFF);
  return true;
}

}  // namespace corvane
