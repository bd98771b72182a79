// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Live translation between the panes of the main window.
//
// A change is noted by the pane's mirror and handled here: the mirror
// folds it into its bytes, LiveTranslation translates what it can reach,
// and the other pane's mirror writes the patch into that pane. While a
// translation runs, the pump lets the user go on editing either pane; when
// it ends, whatever changed meanwhile is translated in turn, from the pane
// changed last, and a result is never written over a pane edited since.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <new>

#include "app/pane_edit.h"
#include "app/pane_mirror.h"
#include "app/pump.h"
#include "app/translator_dlg.h"
#include "translate/live_translation.h"

void CTranslatorDlg::OnHanziChange() { Translate(hanziMirror_); }

void CTranslatorDlg::OnCodeChange() { Translate(codeMirror_); }

void CTranslatorDlg::RetranslateFromLastChanged() {
  // During a translation the running loop takes it up when it ends.
  wholeRequested_ = true;
  Translate(lastChanged_);
}

void CTranslatorDlg::OnLongPaste() {
  // The paste itself takes a while before the change arrives: say so first.
  if (Busy != 0) return;
  BeginBusy();
  Hint->repaint();
}

void CTranslatorDlg::BeginBusy() {
  if (busyShown_) return;
  busyShown_ = true;
  Hint->setText(BusyHint());
  DisableCommands();
  corvane::RestartProgress();
}

void CTranslatorDlg::EndBusy() {
  if (!busyShown_) return;
  busyShown_ = false;
  Hint->setText(StandingHint());
  EnableCommands();
}

void CTranslatorDlg::Translate(corvane::PaneMirror* from) {
  // A call of the load and help commands (or a textChanged the mirror
  // already holds) names the pane to translate from.
  if (from->HasChanges() || !inSync_ || wholeRequested_ || live_ == nullptr ||
      (live_->GetDirection() == corvane::Direction::kTextToCodes) != (from == hanziMirror_)) {
    lastChanged_ = from;
  } else if (!hanziMirror_->HasChanges() && !codeMirror_->HasChanges()) {
    return;  // nothing left to translate
  }
  // A change let through by the pump: the running translation's loop below
  // takes it when that translation ends.
  if (Busy != 0) return;

  // Inside a command (a load, a paste) the command's edge ends the busy state.
  const bool ownBusy = !busyShown_;
  BeginBusy();
  Busy = 1;
  corvane::RestartPumpClock();
  corvane::PaneMirror* source = lastChanged_;
  try {
    for (;;) {
      source = lastChanged_;
      corvane::PaneMirror* target = source == hanziMirror_ ? codeMirror_ : hanziMirror_;
      if (!TranslateOnce(*source, *target)) continue;
      if (!hanziMirror_->HasChanges() && !codeMirror_->HasChanges() && !wholeRequested_) break;
    }
  } catch (const std::bad_alloc&) {
    // The target pane holds what it held (PaneMirror::Write); both mirrors
    // read their panes afresh, and the next change translates whole.
    hanziMirror_->Invalidate();
    codeMirror_->Invalidate();
    live_.reset();
    inSync_ = false;
    wholeRequested_ = false;
    Busy = 0;
    if (ownBusy) EndBusy();
    if (commandDepth_ > 0) {
      outOfMemory_ = true;
    } else {
      ShowOutOfMemory();
    }
    if (closeRequested_) {
      closeRequested_ = false;
      QDialog::reject();
    }
    return;
  }
  Busy = 0;
  if (ownBusy) EndBusy();
  FollowView(source->Pane(), source == hanziMirror_ ? CodeEdit : HanziEdit);
  if (closeRequested_) {
    closeRequested_ = false;
    QDialog::reject();
  }
}

bool CTranslatorDlg::TranslateOnce(corvane::PaneMirror& source, corvane::PaneMirror& target) {
  const corvane::Direction direction =
      &source == hanziMirror_ ? corvane::Direction::kTextToCodes : corvane::Direction::kCodesToText;
  if (target.HasChanges() || wholeRequested_) inSync_ = false;
  wholeRequested_ = false;
  const bool patch = inSync_ && live_ != nullptr && live_->GetDirection() == direction;
  auto lineStart = [&](const corvane::PaneMirror& mirror) -> corvane::PaneMirror::LineStart {
    if (patch) {
      if (&mirror == &source) return [&](std::size_t line) { return live_->SourceLineStart(mirror.Bytes(), line); };
      return [&](std::size_t line) { return live_->TargetLineStart(mirror.Bytes(), line); };
    }
    return [&](std::size_t line) { return corvane::SkipLineBreaks(mirror.Bytes(), 0, line); };
  };
  corvane::PaneMirror::Splice splice;
  {
    const corvane::ProgressSpan reading(0, 0.2);
    target.TakeChanges(lineStart(target));
    splice = source.TakeChanges(lineStart(source), corvane::PumpPendingMessages);
  }

  corvane::LiveTranslation::Patch result;
  {
    const corvane::ProgressSpan translating(0.2, 0.6);
    if (!patch) {
      live_ = std::make_unique<corvane::LiveTranslation>(TelegraphTable, direction);
      inSync_ = false;
    }
    live_->SetProgress([](std::size_t done, std::size_t total) { corvane::ReportProgress(done, total); });
    if (patch) {
      result = live_->Update(source.Bytes(), target.Bytes(), splice.begin, splice.removed, splice.added,
                             corvane::PumpPendingMessages);
    } else {
      result = corvane::DiffLines(target.Bytes(), live_->Translate(source.Bytes(), corvane::PumpPendingMessages));
    }
  }
  // The user edited the target meanwhile: that edit wins over the result.
  if (target.HasChanges()) {
    inSync_ = false;
    return false;
  }
  const corvane::ProgressSpan writing(0.6, 1);
  inSync_ = target.Write(std::move(result), corvane::PumpPendingMessages);
  return true;
}

void CTranslatorDlg::FollowView(corvane::PaneEdit* source, corvane::PaneEdit* target) {
  // Once the source pane has scrolled to the edit, line k of it stands
  // beside line k of the other pane.
  QTimer::singleShot(0, target, [source, target] {
    target->verticalScrollBar()->setValue(source->verticalScrollBar()->value());
  });
}
