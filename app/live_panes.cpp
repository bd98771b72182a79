// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/live_panes.h"

#include <QScrollBar>
#include <QTimer>

#include <new>
#include <utility>

#include "app/pane.h"
#include "app/pane_edit.h"
#include "app/pane_mirror.h"
#include "app/pump.h"
#include "translate/live_translation.h"

namespace corvane {

LivePanes::LivePanes(Pane* hanzi, Pane* code, const TelegraphTable& table, int& busy)
    : hanzi_(hanzi), code_(code), table_(table), busy_(busy), lastChanged_(hanzi) {}

LivePanes::~LivePanes() = default;

void LivePanes::NoteChange(Pane* pane) {
  if (pane->Mirror()->HasChanges()) lastChanged_ = pane;
}

void LivePanes::Forget() {
  live_.reset();
  inSync_ = false;
  wholeRequested_ = false;
}

void LivePanes::RetranslateFromLastChanged() {
  // During a translation the running loop takes it up when it ends.
  wholeRequested_ = true;
  Translate(lastChanged_);
}

void LivePanes::BeginBusy() {
  if (busyShown_) return;
  busyShown_ = true;
  emit BusyStarted();
}

void LivePanes::EndBusy() {
  if (!busyShown_) return;
  busyShown_ = false;
  emit BusyEnded();
}

void LivePanes::Translate(Pane* from) {
  // A call of the load and help commands (or a textChanged the mirror
  // already holds) names the pane to translate from.
  if (from->Mirror()->HasChanges() || !inSync_ || wholeRequested_ || live_ == nullptr ||
      live_->GetDirection() != from->TranslatesTo()) {
    lastChanged_ = from;
  } else if (!hanzi_->Mirror()->HasChanges() && !code_->Mirror()->HasChanges()) {
    return;  // nothing left to translate
  }
  // A change let through by the pump: the running translation's loop below
  // takes it when that translation ends.
  if (busy_ != 0) return;

  // Inside a command (a load, a paste) the command's edge ends the busy state.
  const bool ownBusy = !busyShown_;
  BeginBusy();
  busy_ = 1;
  RestartPumpClock();
  Pane* source = lastChanged_;
  try {
    for (;;) {
      source = lastChanged_;
      if (!TranslateOnce(*source, Other(*source))) continue;
      if (!hanzi_->Mirror()->HasChanges() && !code_->Mirror()->HasChanges() && !wholeRequested_) break;
    }
  } catch (const std::bad_alloc&) {
    // The target pane holds what it held (PaneMirror::Write); both mirrors
    // read their panes afresh, and the next change translates whole.
    hanzi_->Mirror()->Invalidate();
    code_->Mirror()->Invalidate();
    Forget();
    busy_ = 0;
    if (ownBusy) EndBusy();
    emit OutOfMemory();
    emit Ended();
    return;
  }
  busy_ = 0;
  if (ownBusy) EndBusy();
  FollowView(source->Edit(), Other(*source).Edit());
  emit Ended();
}

bool LivePanes::TranslateOnce(Pane& sourcePane, Pane& targetPane) {
  const Direction direction = sourcePane.TranslatesTo();
  PaneMirror& source = *sourcePane.Mirror();
  PaneMirror& target = *targetPane.Mirror();
  if (target.HasChanges() || wholeRequested_) inSync_ = false;
  wholeRequested_ = false;
  const bool patch = inSync_ && live_ != nullptr && live_->GetDirection() == direction;
  auto lineStart = [&](const PaneMirror& mirror) -> PaneMirror::LineStart {
    if (patch) {
      if (&mirror == &source) return [&](std::size_t line) { return live_->SourceLineStart(mirror.Bytes(), line); };
      return [&](std::size_t line) { return live_->TargetLineStart(mirror.Bytes(), line); };
    }
    return [&](std::size_t line) { return SkipLineBreaks(mirror.Bytes(), 0, line); };
  };
  PaneMirror::Splice splice;
  {
    const ProgressSpan reading(0, 0.2);
    target.TakeChanges(lineStart(target));
    splice = source.TakeChanges(lineStart(source), PumpPendingMessages);
  }

  LiveTranslation::Patch result;
  {
    const ProgressSpan translating(0.2, 0.6);
    if (!patch) {
      live_ = std::make_unique<LiveTranslation>(table_, direction);
      inSync_ = false;
    }
    live_->SetProgress([](std::size_t done, std::size_t total) { ReportProgress(done, total); });
    if (patch) {
      result = live_->Update(source.Bytes(), target.Bytes(), splice.begin, splice.removed, splice.added,
                             PumpPendingMessages);
    } else {
      result = DiffLines(target.Bytes(), live_->Translate(source.Bytes(), PumpPendingMessages));
    }
  }
  // The user edited the target meanwhile: that edit wins over the result.
  if (target.HasChanges()) {
    inSync_ = false;
    return false;
  }
  const ProgressSpan writing(0.6, 1);
  inSync_ = target.Write(std::move(result), PumpPendingMessages);
  return true;
}

void LivePanes::FollowView(PaneEdit* source, PaneEdit* target) {
  // Once the source pane has scrolled to the edit, line k of it stands
  // beside line k of the other pane.
  QTimer::singleShot(0, target, [source, target] {
    target->verticalScrollBar()->setValue(source->verticalScrollBar()->value());
  });
}

}  // namespace corvane
