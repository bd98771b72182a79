// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/pane_snapshot.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "app/pane_edit.h"

namespace corvane {

PaneSnapshot::PaneSnapshot(PaneEdit* edit) : edit_(edit) {
  text_.reserve(edit->document()->characterCount());
  connect(edit->document(), &QTextDocument::contentsChange, this, &PaneSnapshot::OnContentsChange);
}

void PaneSnapshot::OnContentsChange(int position, int /*removed*/, int /*added*/) {
  // What lies before the change is as it was read.
  if (position < text_.size()) text_.truncate(position);
}

bool PaneSnapshot::Step() {
  // The document ends with a paragraph separator that is no part of its text.
  const int end = edit_->document()->characterCount() - 1;
  const auto from = static_cast<int>(text_.size());
  if (from >= end) return true;
  QTextCursor cursor(edit_->document());
  cursor.setPosition(from);
  cursor.setPosition(std::min(end, from + kChunk), QTextCursor::KeepAnchor);
  text_ += cursor.selectedText();
  return text_.size() >= end;
}

}  // namespace corvane
