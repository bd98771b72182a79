// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/pane_snapshot.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "app/pane_edit.h"

namespace corvane {

namespace {

// Characters in the document, without the paragraph separator that ends it
// and is no part of its text.
int Length(const QTextDocument* doc) { return doc->characterCount() - 1; }

}  // namespace

PaneSnapshot::PaneSnapshot(PaneEdit* edit) : edit_(edit) {
  connect(edit->document(), &QTextDocument::contentsChange, this, &PaneSnapshot::OnContentsChange);
}

QString PaneSnapshot::Read(int from, int to) const {
  QTextCursor cursor(edit_->document());
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  return cursor.selectedText();
}

void PaneSnapshot::CutBack(int position) {
  int start = read_;
  while (!pieces_.empty() && start - pieces_.back().size() >= position) {
    start -= static_cast<int>(pieces_.back().size());
    pieces_.pop_back();
  }
  if (!pieces_.empty() && start > position) pieces_.back().chop(start - position);
  read_ = std::min(read_, position);
}

void PaneSnapshot::OnContentsChange(int position, int removed, int added) {
  // Not read yet: read as it is later.
  if (position >= read_) return;
  // Old [position, position + removed) is new [position, position + added).
  // A short change within what was read goes into the copy at once: typing
  // in the middle of a long text would otherwise cut the copy back on each
  // key, and the copy might never be whole while the user types.
  if (removed > read_ - position || added > kChunk || position + added > Length(edit_->document())) {
    CutBack(position);
    return;
  }
  const QString text = added > 0 ? Read(position, position + added) : QString();
  // The piece that holds position, and where in it.
  std::size_t i = 0;
  int offset = position;
  while (offset >= pieces_[i].size()) offset -= static_cast<int>(pieces_[i++].size());
  pieces_[i].insert(offset, text);
  offset += static_cast<int>(text.size());
  for (int left = removed; left > 0;) {
    const int here = std::min(left, static_cast<int>(pieces_[i].size()) - offset);
    pieces_[i].remove(offset, here);
    left -= here;
    ++i;
    offset = 0;
  }
  read_ += added - removed;
}

bool PaneSnapshot::Step() {
  const int end = Length(edit_->document());
  if (read_ >= end) return true;
  const int to = std::min(end, read_ + kChunk);
  pieces_.push_back(Read(read_, to));
  read_ = to;
  return read_ >= end;
}

}  // namespace corvane
