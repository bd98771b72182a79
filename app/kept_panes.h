// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// What brannic keeps of its window for the next start, as the payload of a
// recovery copy (StateKeeper): the code book, which pane the user changed
// last, which pane a file was loaded into last, and both panes.

#include <QDataStream>

#include <vector>

#include "app/pane.h"

namespace corvane {

struct KeptPanes {
  qint32 book = 0;      // CodeBook
  bool codeLast = false;
  qint32 loaded = 0;    // 0 none, 1 the hanzi pane, 2 the code pane
  Pane::Kept hanzi;
  Pane::Kept code;

  // Each pane's text in pieces in place of its Kept's (PaneSnapshot).
  void Write(QDataStream& out, const std::vector<QString>& hanziText, const std::vector<QString>& codeText) const;
  // False when the stream holds no such state, or more.
  bool Read(QDataStream& in);
};

}  // namespace corvane
