// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The file of a recovery copy: a magic line, a version (32 bits), the
// payload's size (64 bits), both big-endian, the payload (the program's own
// encoding of its state) and the payload's BLAKE2b-256. A copy is read only
// when every part checks; one of a newer version is told apart, so that it
// can be set aside for that version instead of called damaged.

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace corvane {

class KeptCopy {
 public:
  static constexpr quint32 kVersion = 1;
  static constexpr qsizetype kHeaderSize = 19 + 4 + 8;
  static constexpr qsizetype kHashSize = 32;

  enum class Verdict { Whole, Damaged, Newer };
  struct Checked {
    Verdict verdict = Verdict::Damaged;
    QByteArrayView payload;  // of a Whole copy: a view into the bytes checked
  };
  static Checked Check(QByteArrayView bytes);

  // The header of a copy whose payload has size bytes.
  static QByteArray Header(quint64 size);
  // Where in the header the size goes, once the payload is written.
  static constexpr qsizetype kSizeOffset = 19 + 4;
  static QByteArray Hash(QByteArrayView payload);
  // A whole copy of payload (tests, and small copies).
  static QByteArray Of(QByteArrayView payload);
};

}  // namespace corvane
