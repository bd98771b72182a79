// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Pane text as the translations and printing see it: code page 936 bytes
// with CR LF line breaks, over the shared code page 936 edge.

#include <QString>

#include <string>
#include <string_view>

namespace corvane {

class GbkText {
 public:
  // Text as a text document holds it (paragraph or line separators, or
  // '\n') to code page 936 bytes with CR LF line breaks. A character that
  // code page 936 lacks is folded to its compatibility form when that is
  // held, else it becomes '?'; a byte escape becomes its byte.
  static std::string ToBytes(QStringView text);
  // Code page 936 bytes to text with '\n' line breaks: CR LF, a lone CR and
  // a lone LF each make one line break. A byte that is no character (a zero
  // byte, a lone lead byte) becomes a byte escape.
  static QString FromBytes(std::string_view bytes);
  // The same line break rule for text that is already decoded (a paste).
  static QString NormalizeLineBreaks(QStringView text);

 private:
  static void NormalizeInPlace(QString& text);
};

}  // namespace corvane
