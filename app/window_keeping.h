// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Keeping what the window holds for the next start (StateKeeper), and
// whether it may close. Closing never asks while the state is kept; when it
// cannot be (a full or read-only disk, a folder refused), the hint line says
// so from the first failed copy on, and closing asks first: keep the window
// open, save the panes elsewhere, or close anyway. A start brings back the
// newest copy of a window gone and opens a window for each other one.
// The state is written in the background while the user types: the panes'
// texts are copied a block per turn of the event loop (PaneSnapshot), and
// the writing thread encodes them.

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/pane.h"
#include "desktop/state_keeper.h"

class QAction;
class QDataStream;
class QMenu;
class QSessionManager;
class QTimer;
class QWidget;

namespace corvane {

class PaneSnapshot;
struct KeptPanes;

// What keeping asks of the window whose panes it keeps.
class KeptWindow {
 public:
  // The code book, the pane changed last and the pane loaded last.
  virtual void DescribeKept(KeptPanes& kept) const = 0;
  // Puts those of a kept state back, the panes already holding its text.
  virtual void PutBackKept(const KeptPanes& kept) = 0;
  // Saves pane with the save command, its dialog titled so; false when
  // cancelled or failed.
  virtual bool SaveElsewhere(Pane* pane, const QString& title) = 0;
  // Keeping started or stopped failing, or was switched on or off.
  virtual void KeepTroubleChanged() = 0;
  // SIGTERM or SIGHUP: the state is written; the window closes at once,
  // or when a running translation has written its result.
  virtual void CloseForQuitSignal() = 0;

 protected:
  ~KeptWindow() = default;
};

class WindowKeeping {
  // The main window's texts.
  Q_DECLARE_TR_FUNCTIONS(CTranslatorDlg)

 public:
  // window: the boxes' parent, and the one that closes.
  WindowKeeping(QWidget* window, Pane* hanzi, Pane* code, KeptWindow& kept);
  ~WindowKeeping();
  WindowKeeping(const WindowKeeping&) = delete;
  WindowKeeping& operator=(const WindowKeeping&) = delete;

  // The window menu's switch (IDM_KEEP_ON_CLOSE), kept for the next start.
  void AddKeepItem(QMenu* menu);
  // Starts keeping, and puts back the state kept by a window no longer
  // running, if any; opens a window for each other such state. True when
  // one was put back.
  bool Restore();
  // Null before Restore.
  StateKeeper* Keeper() const { return keeper_.get(); }
  void NoteChange();
  // Why the panes are not kept, while they are not.
  std::optional<QString> Trouble() const;
  // Writes the state now; when it cannot be kept, asks first
  // (MayCloseUnkept), unless closing anyway. True to close.
  bool MayClose();

 private:
  void OnKeepOnClose(bool on);
  // Asks before the off switch deletes copies of other windows, if any.
  bool MayRemoveOthers(int others);
  // Puts a kept state into the panes (StateKeeper::Reader).
  bool ReadKept(QDataStream& in);
  bool PanesEmpty() const;
  // The state as the writing thread encodes it from copies taken here;
  // empty when the window holds nothing to keep. At once, or (for the
  // background writes) a block of text per turn of the event loop.
  StateKeeper::Job TakeState() const;
  void PrepareState(std::function<void(StateKeeper::Job)> ready);
  void StepState();
  // Each pane's text in pieces and the rest of what Keep gives (its text
  // left empty).
  StateKeeper::Job StateJob(std::vector<QString> hanziText, Pane::Kept hanzi, std::vector<QString> codeText,
                            Pane::Kept code) const;
  // True to close: the user chose so, or saved the panes elsewhere.
  bool MayCloseUnkept();
  // Saves each pane that holds text, with the save command; false when one
  // is cancelled or fails.
  bool SavePanesElsewhere();
  // Logging out: a window whose state cannot be kept asks, where the
  // session lets it.
  void OnCommitData(QSessionManager& manager);
  // Writes the state now and ends the program: SIGTERM, SIGHUP.
  void OnQuitSignal();

  QWidget* window_;
  Pane* hanzi_;
  Pane* code_;
  KeptWindow& kept_;
  // Ends the connections to the keeper, the timer and the session with this.
  QObject context_;
  QAction* keepOnClose_ = nullptr;
  bool closingAnyway_ = false;  // a signal: nobody to ask
  std::unique_ptr<StateKeeper> keeper_;
  std::unique_ptr<PaneSnapshot> hanziSnapshot_;
  std::unique_ptr<PaneSnapshot> codeSnapshot_;
  std::function<void(StateKeeper::Job)> stateReady_;
  QTimer* stateStep_ = nullptr;
};

}  // namespace corvane
