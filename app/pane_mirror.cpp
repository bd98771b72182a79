// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/pane_mirror.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <new>

#include "app/pane_edit.h"
#include "app/pane_memory.h"
#include "app/pump.h"

namespace corvane {

namespace {

constexpr std::size_t kNowhere = std::string::npos;

// CR LF pairs that a replacement of [begin, end) can make or break: those
// starting from begin - 1 to end - 1.
std::size_t BreaksAround(std::string_view bytes, std::size_t begin, std::size_t end) {
  const std::size_t from = begin > 0 ? begin - 1 : 0;
  const std::size_t to = std::min(bytes.size(), end + 1);
  return CountLineBreaks(bytes.substr(from, to - from));
}

QString WithParagraphBreaks(QString text) {
  text.replace(QLatin1Char('\n'), QChar(QChar::ParagraphSeparator));
  return text;
}

}  // namespace

PaneMirror::PaneMirror(PaneEdit* pane) : QObject(pane), pane_(pane) {
  connect(pane_->document(), &QTextDocument::contentsChange, this, &PaneMirror::OnContentsChange);
  Reload();
}

int PaneMirror::Length() const { return pane_->document()->characterCount() - 1; }

bool PaneMirror::LinesMatchBlocks() const { return lineBreaks_ + 1 == static_cast<std::size_t>(blocks_); }

void PaneMirror::OnContentsChange(int position, int, int added) {
  if (writing_) return;
  const int length = Length();
  const int end = std::min(position + added, length);
  const int tail = length - end;
  if (changedFrom_ < 0) {
    changedFrom_ = position;
    unchangedTail_ = tail;
  } else {
    changedFrom_ = std::min(changedFrom_, position);
    unchangedTail_ = std::min(unchangedTail_, tail);
  }
}

void PaneMirror::Reload() {
  bytes_ = pane_->Bytes();
  lineBreaks_ = CountLineBreaks(bytes_);
  blocks_ = pane_->document()->blockCount();
  changedFrom_ = -1;
}

PaneMirror::Splice PaneMirror::TakeChanges(const LineStart& lineStart, const Pump& pump) {
  if (!HasChanges()) return {bytes_.size(), 0, 0};
  QTextDocument* doc = pane_->document();
  const int length = Length();
  const int from = std::min(changedFrom_, length);
  const int to = std::max(from, length - unchangedTail_);
  const std::size_t oldSize = bytes_.size();
  auto whole = [&] {
    Reload();
    return Splice{0, oldSize, bytes_.size()};
  };
  if (!LinesMatchBlocks()) return whole();

  // Lines before the first changed character and after the last one are
  // those of the old bytes; their numbers locate the change in them.
  const QTextBlock first = doc->findBlock(from);
  const QTextBlock last = doc->findBlock(to);
  const int linesAfter = doc->blockCount() - 1 - last.blockNumber();
  const int oldLastLine = blocks_ - 1 - linesAfter;
  if (oldLastLine < first.blockNumber()) return whole();
  const std::size_t firstStart = lineStart(static_cast<std::size_t>(first.blockNumber()));
  const std::size_t lastEnd = oldLastLine + 1 < blocks_ ? lineStart(static_cast<std::size_t>(oldLastLine) + 1) : oldSize + 2;
  if (firstStart == kNowhere || lastEnd == kNowhere || lastEnd < 2) return whole();
  const QString firstText = first.text();
  const QString lastText = last.text();
  const std::size_t begin =
      firstStart + PaneEdit::ByteSize(QStringView(firstText).left(from - first.position()));
  const std::size_t tailBytes = PaneEdit::ByteSize(QStringView(lastText).mid(to - last.position()));
  if (lastEnd - 2 < tailBytes || lastEnd - 2 - tailBytes < begin || lastEnd - 2 > oldSize) return whole();
  const std::size_t end = lastEnd - 2 - tailBytes;

  changedFrom_ = -1;
  std::string added = pane_->BytesOf(from, to, pump);
  // A change made while a long range was read moves what is left to read:
  // read the pane whole instead.
  if (HasChanges()) return whole();
  const std::size_t addedSize = added.size();
  if (begin == 0 && end == oldSize) {
    bytes_ = std::move(added);  // a whole new text, as after a paste over everything
    lineBreaks_ = CountLineBreaks(bytes_);
  } else {
    const std::size_t breaksBefore = BreaksAround(bytes_, begin, end);
    bytes_.replace(begin, end - begin, added);
    lineBreaks_ = lineBreaks_ - breaksBefore + BreaksAround(bytes_, begin, begin + addedSize);
  }
  blocks_ = doc->blockCount();
  if (!LinesMatchBlocks()) return whole();
  return {begin, end - begin, addedSize};
}

void PaneMirror::Invalidate() {
  changedFrom_ = 0;
  unchangedTail_ = 0;
  blocks_ = -1;  // no line count matches: the next read is whole
}

bool PaneMirror::Write(LiveTranslation::Patch patch, const Pump& pump) {
  QTextDocument* doc = pane_->document();
  const QTextBlock first = doc->findBlockByNumber(static_cast<int>(patch.beginLine));
  const QTextBlock last = patch.endLine == LiveTranslation::kToEnd
                              ? QTextBlock()
                              : doc->findBlockByNumber(static_cast<int>(patch.endLine));
  const bool ranged = LinesMatchBlocks() && first.isValid() && (patch.endLine == LiveTranslation::kToEnd || last.isValid());
  const int from = ranged ? first.position() : 0;
  const int to = ranged && last.isValid() ? last.position() : Length();
  // What the pane holds there now, put back should memory run out part way:
  // no half-written translation stays in a pane.
  QString before;
  if (from < to) {
    QTextCursor cursor(doc);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    before = cursor.selectedText();
  }
  const int tail = Length() - to;
  // A long translation goes into the pane only when there is room for it.
  if (patch.bytes.size() > kChunkBytes)
    EnsureRoom(PaneInsertNeed(patch.bytes.size(), CountLineBreaks(patch.bytes)));
  try {
    return WritePatch(std::move(patch), pump, first, last, ranged, before);
  } catch (const std::bad_alloc&) {
    writing_ = true;
    try {
      pane_->PatchText(from, std::max(from, Length() - tail), before);
    } catch (const std::bad_alloc&) {
      pane_->PatchText(0, Length(), QString());  // an empty pane, never a part
    }
    writing_ = false;
    Invalidate();
    throw;
  }
}

bool PaneMirror::WritePatch(LiveTranslation::Patch patch, const Pump& pump, const QTextBlock& first,
                            const QTextBlock& last, bool ranged, const QString& oldText) {
  QTextDocument* doc = pane_->document();
  const std::size_t breaksBefore = BreaksAround(bytes_, patch.begin, patch.end);
  const std::size_t length = patch.bytes.size();
  if (patch.begin == 0 && patch.end == bytes_.size()) {
    bytes_ = std::move(patch.bytes);
  } else {
    bytes_.replace(patch.begin, patch.end - patch.begin, patch.bytes);
    patch.bytes = std::string();
  }
  lineBreaks_ = lineBreaks_ - breaksBefore + BreaksAround(bytes_, patch.begin, patch.begin + length);
  const std::string_view written(bytes_.data() + patch.begin, length);

  bool exact = true;
  if (!ranged) {
    writing_ = true;
    pane_->SetBytes(bytes_);
    writing_ = false;
    exact = false;
  } else if (length <= kChunkBytes) {
    const int from = first.position();
    const int to = last.isValid() ? last.position() : Length();
    const QString text = WithParagraphBreaks(PaneEdit::TextOf(written));
    exact = PaneEdit::TextBytes(text) == written;
    // Only the characters that differ are replaced, so the pane's cursor and
    // selection stay put wherever the translation did not change.
    const qsizetype shorter = std::min(text.size(), oldText.size());
    qsizetype head = 0;
    while (head < shorter && text[head] == oldText[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && text[text.size() - 1 - tail] == oldText[oldText.size() - 1 - tail]) ++tail;
    if (head < text.size() || head < oldText.size()) {
      writing_ = true;
      pane_->PatchText(from + static_cast<int>(head), to - static_cast<int>(tail),
                         text.mid(head, text.size() - head - tail));
      writing_ = false;
    }
  } else {
    // A long translation goes in a block of lines at a time, with the
    // window's events handled between blocks. The user may edit the pane
    // meanwhile: that is noted as any change is, and wins afterwards.
    // Where the lines go is taken before they are removed: the removal can
    // take the first block with it, and its position then points elsewhere
    // (a few characters into an earlier line).
    const int start = first.position();
    writing_ = true;
    pane_->PatchText(start, last.isValid() ? last.position() : Length(), QString());
    writing_ = false;
    QTextCursor at(doc);
    at.setPosition(start);
    std::size_t pos = 0;
    while (pos < length) {
      std::size_t end = length;
      if (length - pos > kChunkBytes) {
        const std::size_t lf = written.find('\n', pos + kChunkBytes);
        if (lf != std::string_view::npos && written[lf - 1] == '\r') end = lf + 1;
      }
      const std::string_view chunk = written.substr(pos, end - pos);
      const QString text = WithParagraphBreaks(PaneEdit::TextOf(chunk));
      exact = exact && PaneEdit::TextBytes(text) == chunk;
      writing_ = true;
      pane_->PatchText(at.position(), at.position(), text);
      writing_ = false;
      pos = end;
      ReportProgress(pos, length);
      if (pump && pos < length) pump();
    }
  }
  blocks_ = doc->blockCount();
  if (!exact || !LinesMatchBlocks()) {
    // The pane holds something else than the bytes: read what it holds, and
    // keep a change the user made meanwhile a change.
    const bool changed = HasChanges();
    Reload();
    if (changed) {
      changedFrom_ = 0;
      unchangedTail_ = 0;
    }
    return false;
  }
  return true;
}

}  // namespace corvane
