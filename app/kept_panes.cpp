// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/kept_panes.h"

namespace corvane {

void KeptPanes::Write(QDataStream& out, const std::vector<QString>& hanziText,
                      const std::vector<QString>& codeText) const {
  out << book << codeLast << loaded;
  Pane::Write(out, hanzi, hanziText);
  Pane::Write(out, code, codeText);
}

bool KeptPanes::Read(QDataStream& in) {
  in >> book >> codeLast >> loaded;
  // The && chain stops at the first failure, so a false result can leave members already
  // overwritten. book and loaded are checked only after both panes and the end of the stream pass.
  return Pane::Read(in, hanzi) && Pane::Read(in, code) && in.atEnd() && book >= 0 && book <= 1 && loaded >= 0 &&
         loaded <= 2;
}

}  // namespace corvane
