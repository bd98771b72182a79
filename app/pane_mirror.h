// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A pane's text as code page 936 bytes, kept beside the pane so that a
// keystroke costs a few lines of conversion instead of the whole text.
//
// The user's changes are only noted as they come (which characters may
// differ from Bytes()); TakeChanges folds them into the bytes when the live
// translation is ready for them, which may be after a running translation
// has ended. Each CR LF of the bytes is a line break of the pane; a pane
// whose bytes do not keep to that is read whole instead.

#include <QObject>
#include <QString>
#include <QTextBlock>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "translate/live_translation.h"

namespace corvane {

class PaneEdit;

class PaneMirror : public QObject {
  Q_OBJECT
 public:
  explicit PaneMirror(PaneEdit* pane);

  PaneEdit* Pane() const { return pane_; }
  const std::string& Bytes() const { return bytes_; }
  // The user changed the pane since the last TakeChanges.
  bool HasChanges() const { return changedFrom_ >= 0; }

  // Old bytes [begin, begin + removed) became [begin, begin + added).
  struct Splice {
    std::size_t begin = 0;
    std::size_t removed = 0;
    std::size_t added = 0;
  };
  // Where line k of Bytes() starts (CR LF pairs before it), or npos.
  using LineStart = std::function<std::size_t(std::size_t line)>;
  // Folds the pending changes into Bytes() and says which bytes changed.
  // A long change is read with the pump between blocks of lines.
  Splice TakeChanges(const LineStart& lineStart, const Pump& pump = {});

  // Writes a patch of Bytes() into the pane; a long one a block of lines at
  // a time with the pump between. False when the pane cannot hold the
  // patched bytes exactly; Bytes() then holds what it reads back. When
  // memory runs out part way, the pane gets back what it held, the mirror
  // is invalidated and std::bad_alloc goes on to the caller.
  bool Write(LiveTranslation::Patch patch, const Pump& pump = {});

  // Forgets the bytes: the next TakeChanges reads the pane whole. For a
  // translation that ran out of memory part way through the mirror.
  void Invalidate();

  // How many bytes go into a pane at a time.
  static constexpr std::size_t kChunkBytes = 1 << 17;

 private:
  // Write's work; oldText is what the pane holds in the patched lines.
  bool WritePatch(LiveTranslation::Patch patch, const Pump& pump, const QTextBlock& first, const QTextBlock& last,
                  bool ranged, const QString& oldText);
  void OnContentsChange(int position, int removed, int added);
  int Length() const;
  void Reload();
  bool LinesMatchBlocks() const;

  PaneEdit* pane_;
  std::string bytes_;
  std::size_t lineBreaks_ = 0;  // CR LF pairs in bytes_
  int blocks_ = 1;              // block count of the document that bytes_ holds
  // Characters before changedFrom_ and the last unchangedTail_ ones are as
  // bytes_ holds them; changedFrom_ < 0: no change.
  int changedFrom_ = -1;
  int unchangedTail_ = 0;
  bool writing_ = false;
};

}  // namespace corvane
