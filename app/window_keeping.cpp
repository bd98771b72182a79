// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/window_keeping.h"

#include <QAction>
#include <QDataStream>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <new>
#include <utility>

#include "app/code_book.h"
#include "app/kept_panes.h"
#include "app/pane_edit.h"
#include "app/pane_memory.h"
#include "app/pane_snapshot.h"
#include "desktop/close_unkept_box.h"
#include "desktop/memory_room.h"
#include "desktop/quit_signals.h"

namespace corvane {

// Saves what the two panes hold so that a later start can put it back, and decides whether the
// window may close without that. Restore builds the keeper and gives it two sources of state:
// TakeState, which copies both texts at once, and PrepareState, which copies them step by step on
// a timer. Both end in StateJob, whose result writes the copies to a stream; ReadKept is the way
// back into the panes. AddKeepItem has to run before Restore, which reads the menu switch, and
// Restore before the switch can be triggered, as its handler uses the keeper.
WindowKeeping::WindowKeeping(QWidget* window, Pane* hanzi, Pane* code, KeptWindow& kept)
    : window_(window), hanzi_(hanzi), code_(code), kept_(kept) {}

// Defaulted here and not in the header, where PaneSnapshot is only declared: unique_ptr needs the
// complete type to delete it.
WindowKeeping::~WindowKeeping() = default;

void WindowKeeping::AddKeepItem(QMenu* menu) {
  keepOnClose_ = menu->addAction(tr("关闭时保留内容"));
  keepOnClose_->setObjectName(QStringLiteral("IDM_KEEP_ON_CLOSE"));
  keepOnClose_->setCheckable(true);
  keepOnClose_->setChecked(SavedKeepOnClose());
  // Unlike toggled, triggered is not emitted by setChecked, so OnKeepOnClose can set the check
  // mark without calling itself.
  QObject::connect(keepOnClose_, &QAction::triggered, &context_, [this](bool on) { OnKeepOnClose(on); });
}

void WindowKeeping::NoteChange() {
  // Changes made before Restore has built the keeper are not noted.
  if (keeper_ != nullptr) keeper_->NoteChange();
}

void WindowKeeping::OnKeepOnClose(bool on) {
  // Copies no window has shown are not deleted unsaid.
  if (!on && !MayRemoveOthers(keeper_->OthersKept())) {
    // The click has already cleared the mark: set it again, and leave the saved setting and the
    // keeper as they were.
    keepOnClose_->setChecked(true);
    return;
  }
  keepOnClose_->setChecked(on);
  SaveKeepOnClose(on);
  keeper_->SetEnabled(on);
  if (!on) keeper_->RemoveOthers();
  kept_.KeepTroubleChanged();
}

bool WindowKeeping::MayRemoveOthers(int others) {
  if (others == 0) return true;
  QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                  tr("关闭时将不再保留内容，已保留的内容会被删除，其中有 %n 份其他窗口的内容，还没有在任何窗口中打开过。", "",
                     others),
                  QMessageBox::Cancel, window_);
  box.setObjectName(QStringLiteral("IDD_REMOVE_KEPT"));
  QPushButton* remove = AddBoxButton(box, tr("删除(&D)"), QMessageBox::DestructiveRole, "IDC_REMOVE_KEPT",
                                  tr("删除保留的内容"));
  box.setDefaultButton(QMessageBox::Cancel);
  box.exec();
  // Any other way out of the box, Escape included, counts as a refusal.
  return box.clickedButton() == remove;
}

StateKeeper::Job WindowKeeping::TakeState() const {
  // An empty window keeps nothing.
  if (PanesEmpty()) return {};
  // Each text goes in as a single piece; Keep gets an empty string because the text travels beside
  // its result.
  return StateJob({hanzi_->Edit()->Text()}, hanzi_->Keep(QString()), {code_->Edit()->Text()}, code_->Keep(QString()));
}

bool WindowKeeping::PanesEmpty() const {
  return hanzi_->Edit()->document()->isEmpty() && code_->Edit()->document()->isEmpty();
}

// A second call before the first has finished starts the copying over: the new snapshots and
// callback replace the old ones, and the earlier callback is not called.
void WindowKeeping::PrepareState(std::function<void(StateKeeper::Job)> ready) {
  stateReady_ = std::move(ready);
  hanziSnapshot_ = std::make_unique<PaneSnapshot>(hanzi_->Edit());
  codeSnapshot_ = std::make_unique<PaneSnapshot>(code_->Edit());
  if (stateStep_ == nullptr) {
    // The window's, as its other timers are.
    stateStep_ = new QTimer(window_);
    stateStep_->setObjectName(QStringLiteral("keepStep"));
    // With an interval of 0 the timer fires once the pending events are handled, so typing gets
    // its turn between two steps.
    stateStep_->setInterval(0);
    QObject::connect(stateStep_, &QTimer::timeout, &context_, [this] { StepState(); });
  }
  stateStep_->start();
}

// The code pane is stepped only in turns where the hanzi pane's Step returns true. If that first
// happens on its third call, and the code pane needs two calls, the code pane starts in turn 3 and
// the job is made in turn 4, provided the hanzi pane's Step returns true again then.
void WindowKeeping::StepState() {
  // Both whole in the same turn: the copies are the panes as they are now.
  if (!hanziSnapshot_->Step() || !codeSnapshot_->Step()) return;
  // The timer is stopped and the snapshots are dropped before the callback runs. A request made
  // from the callback fills the same members and restarts the timer, which a later cleanup here
  // would undo.
  stateStep_->stop();
  std::vector<QString> hanzi = hanziSnapshot_->Take();
  std::vector<QString> code = codeSnapshot_->Take();
  hanziSnapshot_.reset();
  codeSnapshot_.reset();
  const auto empty = [](const std::vector<QString>& pieces) {
    return std::all_of(pieces.begin(), pieces.end(), [](const QString& piece) { return piece.isEmpty(); });
  };
  // Stays empty when neither pane has text, as in TakeState; the callback is called all the same.
  StateKeeper::Job job;
  if (!empty(hanzi) || !empty(code))
    job = StateJob(std::move(hanzi), hanzi_->Keep(QString()), std::move(code), code_->Keep(QString()));
  // The keeper may ask again from here.
  std::exchange(stateReady_, nullptr)(std::move(job));
}

StateKeeper::Job WindowKeeping::StateJob(std::vector<QString> hanziText, Pane::Kept hanzi,
                                         std::vector<QString> codeText, Pane::Kept code) const {
  // The texts are copies of the panes' already: all that is left, the
  // encoding, hashing and writing, runs on the writing thread.
  KeptPanes kept;
  // Asked for now, on the calling thread: the job must not reach back to the window or the panes,
  // so it owns all it writes.
  kept_.DescribeKept(kept);
  kept.hanzi = std::move(hanzi);
  kept.code = std::move(code);
  return [kept = std::move(kept), hanziText = std::move(hanziText), codeText = std::move(codeText)](QDataStream& out) {
    kept.Write(out, hanziText, codeText);
  };
}

bool WindowKeeping::Restore() {
  keeper_ = std::make_unique<StateKeeper>(QStringLiteral("brannic"));
  // Both sources are in place before the keeper is enabled or asked to restore.
  keeper_->Take = [this] { return TakeState(); };
  keeper_->Prepare = [this](std::function<void(StateKeeper::Job)> ready) { PrepareState(std::move(ready)); };
  keeper_->SetEnabled(keepOnClose_->isChecked());
  QObject::connect(keeper_.get(), &StateKeeper::TroubleChanged, &context_, [this] { kept_.KeepTroubleChanged(); });
  OnQuitSignals(&context_, [this] { OnQuitSignal(); });
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    // Logging out: the session may end the program without closing it.
    QObject::connect(gui, &QGuiApplication::commitDataRequest, &context_,
                     [this](QSessionManager& manager) { OnCommitData(manager); });
    QObject::connect(gui, &QGuiApplication::saveStateRequest, &context_, [this] { keeper_->WriteNow(); });
  }

  using Trouble = StateKeeper::Trouble;
  // Asked for directly, since a problem found while the keeper was constructed came before the
  // connection above.
  const Trouble trouble = keeper_->Problem();
  if (trouble.what == Trouble::What::NotOwned || trouble.what == Trouble::What::NotAFolder) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), StateKeeper::TroubleText(trouble),
                    QMessageBox::Ok, window_);
    box.setInformativeText(tr("两个窗口的内容不会保留。关闭窗口前，会先询问是否另存。"));
    box.exec();
  }

  const StateKeeper::Restored restored = keeper_->Restore([this](QDataStream& in) { return ReadKept(in); });
  for (const StateKeeper::Found& found : restored.problems) {
    QString text = StateKeeper::FoundText(found);
    if (!restored.restored) text += QLatin1Char('\n') + tr("窗口从空白开始。");
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, window_);
    box.exec();
  }
  // Each window gone comes back, in a window of its own.
  if (StateKeeper::OpenWindowFor)
    for (const QString& copy : restored.others) StateKeeper::OpenWindowFor(copy);
  return restored.restored;
}

// Returns false, with the panes untouched, when the stream cannot be read; lack of memory leaves
// as bad_alloc instead.
bool WindowKeeping::ReadKept(QDataStream& in) {
  KeptPanes kept;
  if (!kept.Read(in)) return false;
  // Room for both panes' text before either changes: a copy too big waits
  // on disk for a start with more memory.
  const auto need = [](const QString& text) {
    const TextExtent extent = PastedTextExtent(text);
    return PaneInsertNeed(static_cast<std::uint64_t>(text.size()), extent.lines);
  };
  const MemorySize hanziNeed = need(kept.hanzi.text);
  const MemorySize codeNeed = need(kept.code.text);
  // The needs are added because both texts are held together: 30 MB and 20 MB have to find 50 MB,
  // even if each would fit alone.
  EnsureRoom({hanziNeed.resident + codeNeed.resident, hanziNeed.addressSpace + codeNeed.addressSpace});
  hanzi_->Restore(kept.hanzi);
  code_->Restore(kept.code);
  // A pane that could not take its text is left empty: then neither keeps
  // any, and the copy stays where it is.
  if ((!kept.hanzi.text.isEmpty() && hanzi_->Edit()->document()->isEmpty()) ||
      (!kept.code.text.isEmpty() && code_->Edit()->document()->isEmpty())) {
    hanzi_->Clear();
    code_->Clear();
    throw std::bad_alloc();
  }
  kept_.PutBackKept(kept);
  return true;
}

std::optional<QString> WindowKeeping::Trouble() const {
  if (keeper_ != nullptr && keeper_->Failing()) return StateKeeper::TroubleText(keeper_->Problem());
  return std::nullopt;
}

bool WindowKeeping::MayClose() {
  if (keeper_ == nullptr) return true;
  // Written before the checks below, so that they judge the present text. The question comes last,
  // reached only when keeping fails, a pane holds text and no quit signal came.
  keeper_->WriteNow();
  return closingAnyway_ || !keeper_->Failing() || PanesEmpty() || MayCloseUnkept();
}

bool WindowKeeping::MayCloseUnkept() {
  switch (AskCloseUnkept(window_, QCoreApplication::applicationName(), tr("两个窗口的内容没有保留下来，关闭后将会丢失。"),
                         StateKeeper::TroubleText(keeper_->Problem()), tr("把两个窗口的内容另存为文件"))) {
    case UnkeptChoice::CloseAnyway:
      return true;
    case UnkeptChoice::SaveElsewhere:
      return SavePanesElsewhere();
    case UnkeptChoice::KeepOpen:
      break;
  }
  return false;
}

// The first cancelled or failed save ends the round and leaves the window open; a pane saved
// before it keeps its file.
bool WindowKeeping::SavePanesElsewhere() {
  const std::pair<Pane*, QString> panes[] = {
      {hanzi_, tr("保存汉字码窗口的内容")},
      {code_, tr("保存电报码窗口的内容")},
  };
  for (const auto& [pane, title] : panes) {
    if (pane->Edit()->document()->isEmpty()) continue;
    if (!kept_.SaveElsewhere(pane, title)) return false;
  }
  return true;
}

void WindowKeeping::OnCommitData(QSessionManager& manager) {
  keeper_->WriteNow();
  // allowsInteraction comes last because it asks the session manager for leave to show a box,
  // which is needed only if there is something to ask.
  if (!keeper_->Failing() || PanesEmpty() || !manager.allowsInteraction()) return;
  // Keeping the window open keeps the session too.
  if (!MayCloseUnkept()) manager.cancel();
  // Ends the interaction granted above, whatever the answer, so that other programs can have their
  // turn.
  manager.release();
}

void WindowKeeping::OnQuitSignal() {
  // A signal cannot ask: the best that can be kept is written, and the
  // window closes.
  closingAnyway_ = true;
  // Written at once, as the close below may have to wait for a running translation.
  keeper_->WriteNow();
  kept_.CloseForQuitSignal();
}

}  // namespace corvane
