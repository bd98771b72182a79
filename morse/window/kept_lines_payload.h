// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// What the morse dialog keeps for the next start, as the payload of a
// recovery copy (StateKeeper): both lines and where their cursors were.

#include <QDataStream>
#include <QString>

namespace corvane {

struct KeptLinesPayload {
  QString plain;
  QString morse;
  qint32 plainAt = 0;
  qint32 morseAt = 0;

  void Write(QDataStream& out) const { out << plain << morse << plainAt << morseAt; }
  // False when the stream holds no such lines, or more.
  bool Read(QDataStream& in) {
    in >> plain >> morse >> plainAt >> morseAt;
    return in.status() == QDataStream::Ok && in.atEnd();
  }
};

}  // namespace corvane
