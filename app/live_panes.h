// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The live translation between the two panes: every change the user makes
// to one is translated into the other, as far as the change can reach
// (LiveTranslation), and patched into it. The pane's mirror notes a change
// and folds it into its bytes; the translation reaches what it can, and the
// other pane's mirror writes the patch into that pane. A translation runs on
// this thread and keeps the window alive through the event pump, so the
// user may go on editing either pane; when it ends, whatever changed
// meanwhile is translated in turn, from the pane changed last, and a result
// is never written over a pane edited since.
// It also keeps the window's busy state, from the start of a command or a
// translation to the end of the outermost one (BusyStarted, BusyEnded).

#include <QObject>

#include <memory>

namespace corvane {

class LiveTranslation;
class Pane;
class PaneEdit;
class TelegraphTable;

class LivePanes : public QObject {
  Q_OBJECT
 public:
  // busy: the window's count of running translations, which users of the
  // window read. table: the table in use; it must not be replaced while
  // busy, since the running translation reads it.
  LivePanes(Pane* hanzi, Pane* code, const TelegraphTable& table, int& busy);
  ~LivePanes() override;

  // Translates from pane, or from the pane changed last when changes came
  // meanwhile. During a translation, the running one takes it up when it
  // ends.
  void Translate(Pane* from);
  // Translates again, as a whole, from the pane the user changed last (the
  // hanzi pane at first): for a change of the code table.
  void RetranslateFromLastChanged();
  // The user changed pane's document.
  void NoteChange(Pane* pane);
  Pane* LastChanged() const { return lastChanged_; }
  void SetLastChanged(Pane* pane) { lastChanged_ = pane; }
  // Both panes were given their text afresh (a command undone, a kept
  // state put back): the next translation is whole.
  void Forget();

  // A translation is running (the window's Busy).
  bool Translating() const { return busy_ != 0; }

  void BeginBusy();
  void EndBusy();
  bool BusyShown() const { return busyShown_; }

 signals:
  void BusyStarted();
  void BusyEnded();
  // Memory ran out in a translation; both panes hold what they held.
  void OutOfMemory();
  // A translation has ended, with its result written or given up.
  void Ended();

 private:
  Pane& Other(const Pane& pane) const { return &pane == hanzi_ ? *code_ : *hanzi_; }
  // One translation from source into target: as a patch when the last one
  // went the same way, else whole. False when the target changed meanwhile.
  bool TranslateOnce(Pane& source, Pane& target);
  static void FollowView(PaneEdit* source, PaneEdit* target);

  Pane* hanzi_;
  Pane* code_;
  const TelegraphTable& table_;
  int& busy_;
  bool busyShown_ = false;
  // The pane the user changed last: translated again after a translation
  // that changes let through, and when the book changes.
  Pane* lastChanged_;
  // Its anchors hold while inSync_: the target pane is the translation of
  // the source pane as their mirrors hold them.
  std::unique_ptr<LiveTranslation> live_;
  bool inSync_ = false;
  bool wholeRequested_ = false;  // RetranslateFromLastChanged
};

}  // namespace corvane
