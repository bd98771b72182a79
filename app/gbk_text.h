// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The one place where pane text meets code page 936 bytes. Panes hold
// paragraphs; as bytes their line breaks are CR LF.

#include <QString>

#include <string>
#include <string_view>

namespace corvane {

class GbkText {
 public:
  // Text as a text document holds it (paragraph or line separators, or
  // '\n') to code page 936 bytes with CR LF line breaks. A character that
  // code page 936 lacks becomes '?'.
  static std::string ToBytes(QStringView text);
  // Code page 936 bytes to text with '\n' line breaks: CR LF, a lone CR and
  // a lone LF each make one line break.
  static QString FromBytes(std::string_view bytes);
  // The same line break rule for text that is already decoded (a paste).
  static QString NormalizeLineBreaks(QStringView text);
};

}  // namespace corvane
