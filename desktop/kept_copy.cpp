// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "desktop/kept_copy.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <cstring>

namespace corvane {
namespace {

// Lays out and verifies the bytes of a kept copy. Of joins Header, payload and Hash in memory; a
// writer that streams instead starts with Header and fills in the size at kSizeOffset afterwards.
// Check goes through the same layout and hands out the payload only after the hash agrees.
constexpr char kMagic[] = "CORVANE KEPT STATE\n";
// Without the terminating null: 20 - 1 = 19 bytes.
constexpr qsizetype kMagicSize = sizeof kMagic - 1;
static_assert(kMagicSize + 4 + 8 == KeptCopy::kHeaderSize);

}  // namespace

KeptCopy::Checked KeptCopy::Check(QByteArrayView bytes) {
  Checked checked;
  // At least 31 + 32 = 63 bytes, an empty payload included; the reads and the subtraction below
  // rely on it.
  if (bytes.size() < kHeaderSize + kHashSize || !bytes.startsWith(QByteArrayView(kMagic, kMagicSize))) return checked;
  const auto version = qFromBigEndian<quint32>(bytes.data() + kMagicSize);
  const auto size = qFromBigEndian<quint64>(bytes.data() + kSizeOffset);
  // Decided before size and hash, which a newer layout may place differently.
  if (version > kVersion) {
    checked.verdict = Verdict::Newer;
    return checked;
  }
  // The size must match exactly: a file of 100 bytes has to state 37. This also rejects a copy cut
  // short or with bytes added.
  if (version == 0 || size != static_cast<quint64>(bytes.size() - kHeaderSize - kHashSize)) return checked;
  const QByteArrayView payload = bytes.sliced(kHeaderSize, static_cast<qsizetype>(size));
  if (Hash(payload) != bytes.last(kHashSize)) return checked;
  checked.verdict = Verdict::Whole;
  checked.payload = payload;
  return checked;
}

QByteArray KeptCopy::Header(quint64 size) {
  QByteArray header(kHeaderSize, '\0');
  std::memcpy(header.data(), kMagic, kMagicSize);
  qToBigEndian<quint32>(kVersion, header.data() + kMagicSize);
  qToBigEndian<quint64>(size, header.data() + kSizeOffset);
  return header;
}

QByteArray KeptCopy::Hash(QByteArrayView payload) {
  return QCryptographicHash::hash(payload, QCryptographicHash::Blake2b_256);
}

QByteArray KeptCopy::Of(QByteArrayView payload) {
  QByteArray copy = Header(static_cast<quint64>(payload.size()));
  copy.append(payload);
  return copy.append(Hash(payload));
}

}  // namespace corvane
