// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "print_request.h"

namespace corvane {

// Builds a print request's title and document as independent strings; the document's inputs are
// joined byte for byte, with no charset conversion.
std::string FormatPrintTitle(std::time_t when, const char* format) {
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return {};
  char buffer[128];
  std::size_t n = std::strftime(buffer, sizeof buffer, format, &local);
  // When strftime returns 0 the buffer's contents are unspecified, so the copy goes by n.
  return std::string(buffer, n);
}

std::string CombinedDocument(std::string_view hanzi, std::string_view code) {
  // "汉字内容：" and "电报码内容：" in code page 936.
  static constexpr std::string_view kHanziHeading = "\xBA\xBA\xD7\xD6\xC4\xDA\xC8\xDD\xA3\xBA\r\n";
  // The leading CR LF pairs end hanzi's last line and leave a blank one.
  static constexpr std::string_view kCodeHeading = "\r\n\r\n\xB5\xE7\xB1\xA8\xC2\xEB\xC4\xDA\xC8\xDD\xA3\xBA\r\n";
  std::string doc;
  doc.reserve(kHanziHeading.size() + hanzi.size() + kCodeHeading.size() + code.size());
  doc += kHanziHeading;
  doc += hanzi;
  doc += kCodeHeading;
  doc += code;
  return doc;
}

}  // namespace corvane
