// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Fuzz target: recovery copies as a start reads them. The first byte picks
// the way in: with bit 0 clear, the rest is a copy file as found on disk;
// with it set, the rest is a payload wrapped as a whole copy (its size and
// hash right), so that the programs' readers of the payload are reached.
// With bit 1 set, the copy is also put in a state folder as a window gone
// left it and brought back through the keeper, which must read it or set
// it aside, never crash or keep it half. Each payload read as brannic's
// panes or morse's lines must write back to a payload that reads the same.
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/kept_panes.h"
#include "desktop/kept_copy.h"
#include "desktop/state_keeper.h"
#include "morse/window/kept_lines_payload.h"

namespace {

using corvane::KeptCopy;
using corvane::KeptLinesPayload;
using corvane::KeptPanes;
using corvane::StateKeeper;

QByteArray Written(const std::function<void(QDataStream&)>& write) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  StateKeeper::SetUp(out);
  write(out);
  return bytes;
}

// Read, written back, read again and written again: the same payload.
template <typename Read, typename Write>
void CheckRoundTrip(const QByteArray& payload, const char* what, Read read, Write write) {
  QDataStream in(payload);
  StateKeeper::SetUp(in);
  if (!read(in)) return;
  const QByteArray once = Written(write);
  QDataStream again(once);
  StateKeeper::SetUp(again);
  if (!read(again) || Written(write) != once) {
    std::fprintf(stderr, "%s read from a payload does not read back as itself\n", what);
    std::abort();
  }
}

void CheckPayload(const QByteArray& payload) {
  KeptPanes panes;
  CheckRoundTrip(
      payload, "brannic's panes", [&](QDataStream& in) { return panes.Read(in); },
      [&](QDataStream& out) { panes.Write(out, {panes.hanzi.text}, {panes.code.text}); });
  KeptLinesPayload lines;
  CheckRoundTrip(
      payload, "morse's lines", [&](QDataStream& in) { return lines.Read(in); },
      [&](QDataStream& out) { lines.Write(out); });
}

// The copy left by a window gone, brought back by a new window's keeper.
void CheckRestore(const QByteArray& copy) {
  static QTemporaryDir home;
  qputenv("XDG_STATE_HOME", QFile::encodeName(home.path()));
  const QString folder = StateKeeper::Folder();
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  QFile file(folder + QStringLiteral("/fuzz-1-gone-0.state"));
  if (!file.open(QIODevice::WriteOnly) || file.write(copy) != copy.size()) std::abort();
  file.close();
  StateKeeper keeper(QStringLiteral("fuzz"));
  bool read = false;
  const StateKeeper::Restored restored = keeper.Restore([&](QDataStream& in) {
    KeptPanes panes;
    read = panes.Read(in);
    return read;
  });
  const bool whole = KeptCopy::Check(copy).verdict == KeptCopy::Verdict::Whole;
  // Brought back exactly when it reads; set aside (and said) otherwise.
  if (restored.restored != (whole && read) || restored.restored == !restored.problems.empty() ||
      QFile::exists(file.fileName())) {
    std::fprintf(stderr, "the keeper brought back %d, found %zu problems, for a copy that %s\n", restored.restored,
                 restored.problems.size(), whole ? "checks" : "does not check");
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // An exactly sized copy, so that an over-read is a sanitizer error.
  const std::unique_ptr<char[]> rest(new char[size - 1]);
  std::copy(data + 1, data + size, rest.get());
  const QByteArrayView given(rest.get(), static_cast<qsizetype>(size - 1));
  const bool wrap = (data[0] & 1) != 0;
  const QByteArray copy = wrap ? KeptCopy::Of(given) : given.toByteArray();
  const KeptCopy::Checked checked = KeptCopy::Check(wrap ? QByteArrayView(copy) : given);
  if (checked.verdict == KeptCopy::Verdict::Whole) CheckPayload(checked.payload.toByteArray());
  if ((data[0] & 2) != 0) CheckRestore(copy);
  return 0;
}
