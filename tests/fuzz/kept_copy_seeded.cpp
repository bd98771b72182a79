// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Runs the recovery copy fuzz target without libFuzzer: over the files of
// the given folders, then over copies made from seeded random panes and
// lines and damaged as a disk or a hostile hand would (bytes changed, cut
// short, lengthened, the size or the version changed, a string's length
// made huge), each as found and with its hash made right again.
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "app/kept_panes.h"
#include "desktop/kept_copy.h"
#include "desktop/state_keeper.h"
#include "morse/window/kept_lines_payload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using corvane::KeptCopy;

void Run(std::uint8_t way, const QByteArray& bytes) {
  std::vector<std::uint8_t> input(static_cast<std::size_t>(bytes.size()) + 1);
  input[0] = way;
  std::copy(bytes.begin(), bytes.end(), input.begin() + 1);
  LLVMFuzzerTestOneInput(input.data(), input.size());
}

QString RandomText(std::mt19937& random) {
  static const QString alphabet = QString::fromUtf8("中一丁七 0123\r\n\u2029") + QChar(0xE081) + QChar(0xD83D);
  QString text;
  const int length = static_cast<int>(random() % 40);
  for (int i = 0; i < length; ++i) text += alphabet.at(static_cast<qsizetype>(random() % alphabet.size()));
  return text;
}

QByteArray RandomPayload(std::mt19937& random) {
  QByteArray payload;
  QDataStream out(&payload, QIODevice::WriteOnly);
  corvane::StateKeeper::SetUp(out);
  if (random() % 2 == 0) {
    corvane::KeptPanes panes;
    panes.book = static_cast<qint32>(random() % 2);
    panes.codeLast = random() % 2 == 0;
    panes.loaded = static_cast<qint32>(random() % 3);
    for (corvane::Pane::Kept* pane : {&panes.hanzi, &panes.code}) {
      pane->fileName = RandomText(random);
      pane->format.bom = random() % 2 == 0;
      pane->view = {static_cast<int>(random() % 9), static_cast<int>(random() % 9), 0, static_cast<int>(random() % 9)};
    }
    panes.Write(out, {RandomText(random)}, {RandomText(random), RandomText(random)});
  } else {
    corvane::KeptLinesPayload{RandomText(random), RandomText(random), static_cast<qint32>(random() % 5), 0}.Write(out);
  }
  return payload;
}

// Damaged as found (lengths begins where the payload does).
QByteArray Damaged(QByteArray copy, std::mt19937& random, qsizetype lengths) {
  switch (random() % 6) {
    case 0:
      for (int n = 1 + static_cast<int>(random() % 4); n > 0 && !copy.isEmpty(); --n)
        copy[static_cast<qsizetype>(random() % copy.size())] = static_cast<char>(random());
      break;
    case 1: copy.truncate(static_cast<qsizetype>(random() % (copy.size() + 1))); break;
    case 2: copy.append(static_cast<char>(random())); break;
    case 3:
      if (copy.size() >= KeptCopy::kHeaderSize) copy[KeptCopy::kSizeOffset + static_cast<qsizetype>(random() % 8)] ^= 0x40;
      break;
    case 4:
      if (copy.size() > KeptCopy::kSizeOffset) copy[KeptCopy::kSizeOffset - 1] = static_cast<char>(random() % 4);
      break;
    default: {
      // A string's length of nearly 4 GB over a few bytes: morse's first
      // or brannic's, after the book and two flags.
      const qsizetype at = lengths + (random() % 2 == 0 ? 0 : 9);
      if (copy.size() >= at + 4) copy.replace(at, 4, "\xfe\xff\xff\xff", 4);
    }
  }
  return copy;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t count = 0;
  for (int i = 1; i < argc; ++i) {
    const QDir folder(QFile::decodeName(argv[i]));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty()) {
      std::fprintf(stderr, "no inputs in %s\n", argv[i]);
      return 2;
    }
    for (const QString& name : names) {
      QFile file(folder.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) return 2;
      const QByteArray bytes = file.readAll();
      if (bytes.isEmpty()) continue;
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
      ++count;
    }
  }
  std::mt19937 random(34);
  for (int round = 0; round < 3000; ++round) {
    const QByteArray payload = RandomPayload(random);
    const QByteArray copy = KeptCopy::Of(payload);
    const auto disk = static_cast<std::uint8_t>(round % 8 == 0 ? 2 : 0);
    Run(disk, copy);
    Run(disk, Damaged(copy, random, KeptCopy::kHeaderSize));
    // The payload damaged under a right hash reaches the programs' readers.
    Run(static_cast<std::uint8_t>(disk | 1), Damaged(payload, random, 0));
    count += 3;
  }
  std::printf("%zu inputs read or refused as they should be\n", count);
  return 0;
}
