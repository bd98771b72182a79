// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// How a text file is written: its encoding, byte order mark and line
// breaks, told from its bytes alone (no Qt here).

#include <cstddef>
#include <string_view>

namespace corvane {

// Cp936 reads GB18030's four-byte sequences too but writes none; Gb18030
// is code page 936 with them, for a file that holds one.
enum class TextEncoding { Cp936, Utf8, Utf16Le, Utf16Be, Gb18030, Big5, Big5Hkscs };
enum class LineBreak { CrLf, Lf, Cr };

struct TextFormat {
  TextEncoding encoding = TextEncoding::Cp936;
  // Only a Unicode encoding has one; UTF-16 is only ever told by its mark.
  bool bom = false;
  LineBreak lineBreak = LineBreak::CrLf;
  bool operator==(const TextFormat&) const = default;
};

// The byte order mark that a file in this format starts with ("" for none).
std::string_view ByteOrderMark(const TextFormat& format);
// The bytes of one line break in this format.
std::string_view LineBreakBytes(const TextFormat& format);

// How many bytes of a well-formed UTF-8 sequence start at bytes[0] (no
// overlong form, no surrogate, nothing above U+10FFFF), or 0 when none does.
std::size_t Utf8SequenceLength(std::string_view bytes);
// True when every byte belongs to a well-formed UTF-8 sequence.
bool IsValidUtf8(std::string_view bytes);

// A byte order mark of UTF-8 or UTF-16 decides; otherwise well-formed UTF-8
// with at least one non-ASCII byte is UTF-8, and anything else code page
// 936 (which legacy_detect.h then tells apart from Big5). The line break is left at CR LF: it is told from the decoded text.
TextFormat DetectEncoding(std::string_view bytes);

// The encoding's usual name ("GBK", "Big5-HKSCS", "UTF-16LE", ...).
const char* EncodingName(TextEncoding encoding);

}  // namespace corvane
