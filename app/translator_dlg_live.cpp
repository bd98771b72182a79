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
  Hint->setText(BusyHint());
  Hint->repaint();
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

  Hint->setText(BusyHint());
  DisableCommands();
  Busy = 1;
  corvane::RestartPumpClock();
  corvane::PaneMirror* source = lastChanged_;
  for (;;) {
    source = lastChanged_;
    corvane::PaneMirror* target = source == hanziMirror_ ? codeMirror_ : hanziMirror_;
    if (!TranslateOnce(*source, *target)) continue;
    if (!hanziMirror_->HasChanges() && !codeMirror_->HasChanges() && !wholeRequested_) break;
  }
  Busy = 0;
  Hint->setText(StandingHint());
  EnableCommands();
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
  target.TakeChanges(lineStart(target));
  const corvane::PaneMirror::Splice splice = source.TakeChanges(lineStart(source), corvane::PumpPendingMessages);

  corvane::LiveTranslation::Patch result;
  if (patch) {
    result = live_->Update(source.Bytes(), target.Bytes(), splice.begin, splice.removed, splice.added,
                           corvane::PumpPendingMessages);
  } else {
    live_ = std::make_unique<corvane::LiveTranslation>(TelegraphTable, direction);
    inSync_ = false;
    result = corvane::DiffLines(target.Bytes(), live_->Translate(source.Bytes(), corvane::PumpPendingMessages));
  }
  // The user edited the target meanwhile: that edit wins over the result.
  if (target.HasChanges()) {
    inSync_ = false;
    return false;
  }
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
