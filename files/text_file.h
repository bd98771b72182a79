// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A text file as a pane shows it, and back. The text has '\n' for a line
// break of the file's own kind; writing it counts U+2028 and U+2029 (which a
// text document makes of line breaks) as line breaks too. Whatever a pane
// would not give back as the same bytes is held as byte escapes: a byte that
// is no character, a zero byte, a line break of another kind than the
// file's, a character that a text document turns into a line break or that
// looks like a byte escape. So a file decoded and encoded unedited comes
// back byte for byte, whatever it holds.

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

#include "encoding/pane_keeps.h"
#include "encoding/text_format.h"

namespace corvane {

struct TextFile {
  QString text;
  TextFormat format;
};

// A file the user chose: its encoding as DetectEncoding tells, its line
// break the kind it uses most (CR LF on a tie or when it has none).
TextFile DecodeTextFile(std::string_view bytes);
// A file read in the encoding the user chose. "GBK/GB18030" is one choice
// (Cp936 or Gb18030 alike; the format says Gb18030 when the file holds a
// four-byte sequence). A byte order mark of the chosen Unicode encoding is
// kept; UTF-16 without one is read little-endian.
TextFile DecodeTextFileAs(std::string_view bytes, TextEncoding encoding);
// A file that is code page 936 whatever it holds (the instructions).
TextFile DecodeCp936TextFile(std::string_view bytes);

// The file's bytes: the format's byte order mark, its line breaks, byte
// escapes as their bytes. Code page 936 text folds or replaces a character
// the code page lacks as EncodeCp936 does; SaveFormat avoids that.
std::string EncodeTextFile(QStringView text, const TextFormat& format);

// The format to save text in: the one it was loaded with, but UTF-8 (without
// a mark, same line breaks) when that is a legacy Chinese encoding and the
// text holds a character the encoding lacks.
TextFormat SaveFormat(QStringView text, const TextFormat& loaded);

}  // namespace corvane
