// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "encoding/qt_utf8.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QString>

#include <string>

namespace corvane {
namespace {

// Every string of up to four bytes from those that start, continue, bound
// or break a sequence (and make a byte order mark) reads as Qt reads it.
TEST(QtUtf8, ReadsEveryShortByteStringAsQtDoes) {
  const unsigned char alphabet[] = {0x00, 'a',  0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xAD, 0xB8, 0xBB, 0xBF,
                                    0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE4, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
  const std::size_t n = std::size(alphabet);
  int failures = 0;
  for (std::size_t length = 0; length <= 4 && failures < 8; ++length) {
    std::size_t count = 1;
    for (std::size_t k = 0; k < length; ++k) count *= n;
    for (std::size_t index = 0; index < count && failures < 8; ++index) {
      std::string bytes;
      for (std::size_t k = 0, rest = index; k < length; ++k, rest /= n) bytes += static_cast<char>(alphabet[rest % n]);
      const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
      const QList<uint> ucs4 = QString::fromUtf8(raw).toUcs4();
      const std::u32string expected(ucs4.begin(), ucs4.end());
      const QByteArray name = QFile::encodeName(QFile::decodeName(raw));
      const bool same = DecodeUtf8AsQt(bytes) == expected &&
                        Utf8AsQt(bytes) == std::string(name.constData(), static_cast<std::size_t>(name.size()));
      if (!same) ADD_FAILURE() << "bytes " << raw.toHex(' ').constData() << (++failures, "");
    }
  }
}

}  // namespace
}  // namespace corvane
