// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Keeping the panes' state for the next start (StateKeeper), and closing.
// Closing never asks while the state is kept; when it cannot be (a full or
// read-only disk, a folder refused), the hint line says so from the first
// failed copy on, and closing asks first: keep the window open, save the
// panes elsewhere, or close anyway. A start brings back the newest copy of
// a window gone and opens a window for each other one.
#include <QAction>
#include <QCoreApplication>
#include <QDataStream>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "app/kept_panes.h"
#include "app/pane_memory.h"
#include "app/translator_dlg.h"
#include "desktop/memory_room.h"
#include "desktop/quit_signals.h"
#include "desktop/state_keeper.h"

namespace {

QPushButton* AddButton(QMessageBox& box, const QString& text, QMessageBox::ButtonRole role, const char* id,
                       const QString& name) {
  QPushButton* button = box.addButton(text, role);
  button->setObjectName(QString::fromUtf8(id));
  button->setAccessibleName(name);
  return button;
}

}  // namespace

void CTranslatorDlg::AddKeepItem() {
  keepOnClose_ = systemMenu_->addAction(tr("关闭时保留内容"));
  keepOnClose_->setObjectName(QStringLiteral("IDM_KEEP_ON_CLOSE"));
  keepOnClose_->setCheckable(true);
  keepOnClose_->setChecked(corvane::SavedKeepOnClose());
  connect(keepOnClose_, &QAction::triggered, this, &CTranslatorDlg::OnKeepOnClose);
}

void CTranslatorDlg::OnKeepOnClose(bool on) {
  // Copies no window has shown are not deleted unsaid.
  if (!on && !MayRemoveOthers(keeper_->OthersKept())) {
    keepOnClose_->setChecked(true);
    return;
  }
  keepOnClose_->setChecked(on);
  corvane::SaveKeepOnClose(on);
  keeper_->SetEnabled(on);
  if (!on) keeper_->RemoveOthers();
  ShowKeepTrouble();
}

bool CTranslatorDlg::MayRemoveOthers(int others) {
  if (others == 0) return true;
  QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                  tr("关闭时将不再保留内容，已保留的内容会被删除，其中有 %n 份其他窗口的内容，还没有在任何窗口中打开过。", "",
                     others),
                  QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("IDD_REMOVE_KEPT"));
  QPushButton* remove = AddButton(box, tr("删除(&D)"), QMessageBox::DestructiveRole, "IDC_REMOVE_KEPT",
                                  tr("删除保留的内容"));
  box.setDefaultButton(QMessageBox::Cancel);
  box.exec();
  return box.clickedButton() == remove;
}

corvane::StateKeeper::Job CTranslatorDlg::TakeState() const {
  // An empty window keeps nothing.
  if (PanesEmpty()) return {};
  return StateJob({HanziEdit->Text()}, hanzi_->Keep(QString()), {CodeEdit->Text()}, code_->Keep(QString()));
}

bool CTranslatorDlg::PanesEmpty() const { return HanziEdit->document()->isEmpty() && CodeEdit->document()->isEmpty(); }

void CTranslatorDlg::PrepareState(std::function<void(corvane::StateKeeper::Job)> ready) {
  stateReady_ = std::move(ready);
  hanziSnapshot_ = std::make_unique<corvane::PaneSnapshot>(HanziEdit);
  codeSnapshot_ = std::make_unique<corvane::PaneSnapshot>(CodeEdit);
  if (stateStep_ == nullptr) {
    stateStep_ = new QTimer(this);
    stateStep_->setObjectName(QStringLiteral("keepStep"));
    stateStep_->setInterval(0);
    connect(stateStep_, &QTimer::timeout, this, &CTranslatorDlg::StepState);
  }
  stateStep_->start();
}

void CTranslatorDlg::StepState() {
  // Both whole in the same turn: the copies are the panes as they are now.
  if (!hanziSnapshot_->Step() || !codeSnapshot_->Step()) return;
  stateStep_->stop();
  std::vector<QString> hanzi = hanziSnapshot_->Take();
  std::vector<QString> code = codeSnapshot_->Take();
  hanziSnapshot_.reset();
  codeSnapshot_.reset();
  const auto empty = [](const std::vector<QString>& pieces) {
    return std::all_of(pieces.begin(), pieces.end(), [](const QString& piece) { return piece.isEmpty(); });
  };
  corvane::StateKeeper::Job job;
  if (!empty(hanzi) || !empty(code))
    job = StateJob(std::move(hanzi), hanzi_->Keep(QString()), std::move(code), code_->Keep(QString()));
  // The keeper may ask again from here.
  std::exchange(stateReady_, nullptr)(std::move(job));
}

corvane::StateKeeper::Job CTranslatorDlg::StateJob(std::vector<QString> hanziText, corvane::Pane::Kept hanzi,
                                                   std::vector<QString> codeText, corvane::Pane::Kept code) const {
  // The texts are copies of the panes' already: all that is left, the
  // encoding, hashing and writing, runs on the writing thread.
  corvane::KeptPanes kept;
  kept.book = static_cast<qint32>(book_);
  kept.codeLast = lastChanged_ == code_;
  kept.loaded = lastLoaded_ == nullptr ? 0 : lastLoaded_ == hanzi_ ? 1 : 2;
  kept.hanzi = std::move(hanzi);
  kept.code = std::move(code);
  return [kept = std::move(kept), hanziText = std::move(hanziText), codeText = std::move(codeText)](QDataStream& out) {
    kept.Write(out, hanziText, codeText);
  };
}

void CTranslatorDlg::RestoreKept() {
  keeper_ = std::make_unique<corvane::StateKeeper>(QStringLiteral("brannic"));
  keeper_->Take = [this] { return TakeState(); };
  keeper_->Prepare = [this](std::function<void(corvane::StateKeeper::Job)> ready) {
    PrepareState(std::move(ready));
  };
  keeper_->SetEnabled(keepOnClose_->isChecked());
  connect(keeper_.get(), &corvane::StateKeeper::TroubleChanged, this, &CTranslatorDlg::ShowKeepTrouble);
  corvane::OnQuitSignals(this, [this] { OnQuitSignal(); });
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    // Logging out: the session may end the program without closing it.
    connect(gui, &QGuiApplication::commitDataRequest, this, &CTranslatorDlg::OnCommitData);
    connect(gui, &QGuiApplication::saveStateRequest, this, [this] { keeper_->WriteNow(); });
  }

  using Trouble = corvane::StateKeeper::Trouble;
  const Trouble trouble = keeper_->Problem();
  if (trouble.what == Trouble::What::NotOwned || trouble.what == Trouble::What::NotAFolder) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    corvane::StateKeeper::TroubleText(trouble), QMessageBox::Ok, this);
    box.setInformativeText(tr("两个窗口的内容不会保留。关闭窗口前，会先询问是否另存。"));
    box.exec();
  }

  const corvane::StateKeeper::Restored restored = keeper_->Restore([this](QDataStream& in) { return ReadKept(in); });
  using What = corvane::StateKeeper::Found::What;
  for (const corvane::StateKeeper::Found& found : restored.problems) {
    QString text;
    switch (found.what) {
      case What::Newer:
        text = tr("上次关闭时保留的内容无法读取：它来自较新的版本，已移到\n%1").arg(found.path);
        break;
      case What::Damaged:
        text = tr("上次关闭时保留的内容无法读取：它已损坏，已移到\n%1").arg(found.path);
        break;
      case What::TooBig:
        text = tr("上次关闭时保留的内容太大（%1），可用内存不够，没有读取。它仍在\n%2\n下次启动时会再读取。")
                   .arg(corvane::FormatBytes(static_cast<std::uint64_t>(found.size)), found.path);
        break;
    }
    if (!restored.restored) text += QLatin1Char('\n') + tr("窗口从空白开始。");
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
    box.exec();
  }
  // Each window gone comes back, in a window of its own.
  if (corvane::StateKeeper::OpenWindowFor)
    for (const QString& copy : restored.others) corvane::StateKeeper::OpenWindowFor(copy);
  if (restored.restored) Hint->setText(tr(kRestoredHint));
  if (keeper_->Failing()) ShowKeepTrouble();
}

bool CTranslatorDlg::ReadKept(QDataStream& in) {
  corvane::KeptPanes kept;
  if (!kept.Read(in)) return false;
  // Room for both panes' text before either changes: a copy too big waits
  // on disk for a start with more memory.
  const auto need = [](const QString& text) {
    const corvane::TextExtent extent = corvane::PastedTextExtent(text);
    return corvane::PaneInsertNeed(static_cast<std::uint64_t>(text.size()), extent.lines);
  };
  const corvane::MemorySize hanziNeed = need(kept.hanzi.text);
  const corvane::MemorySize codeNeed = need(kept.code.text);
  corvane::EnsureRoom({hanziNeed.resident + codeNeed.resident, hanziNeed.addressSpace + codeNeed.addressSpace});
  hanzi_->Restore(kept.hanzi);
  code_->Restore(kept.code);
  // A pane that could not take its text is left empty: then neither keeps
  // any, and the copy stays where it is.
  if ((!kept.hanzi.text.isEmpty() && HanziEdit->document()->isEmpty()) ||
      (!kept.code.text.isEmpty() && CodeEdit->document()->isEmpty())) {
    hanzi_->Clear();
    code_->Clear();
    throw std::bad_alloc();
  }
  // The book the panes were translated with, if its table can be read.
  const auto keptBook = static_cast<corvane::CodeBook>(kept.book);
  if (keptBook != book_ && ReadTable(corvane::CodeBookFile(keptBook))) {
    book_ = keptBook;
    CheckBookItem(book_);
  }
  lastChanged_ = kept.codeLast ? code_ : hanzi_;
  if (kept.loaded != 0) {
    lastLoaded_ = kept.loaded == 1 ? hanzi_ : code_;
    reloadMenu_->setEnabled(true);
  }
  live_.reset();
  inSync_ = false;
  return true;
}

QString CTranslatorDlg::IdleHint() const {
  if (keeper_ != nullptr && keeper_->Failing()) return corvane::StateKeeper::TroubleText(keeper_->Problem());
  return StandingHint();
}

void CTranslatorDlg::ShowKeepTrouble() {
  // While busy, the hint comes back when the work ends.
  if (!busyShown_) Hint->setText(IdleHint());
}

void CTranslatorDlg::Close() {
  if (keeper_ != nullptr) {
    keeper_->WriteNow();
    if (!closingAnyway_ && keeper_->Failing() && !PanesEmpty() && !MayCloseUnkept()) return;
  }
  QDialog::reject();
}

bool CTranslatorDlg::MayCloseUnkept() {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                  tr("两个窗口的内容没有保留下来，关闭后将会丢失。"), QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("IDD_CLOSE_UNKEPT"));
  box.setInformativeText(corvane::StateKeeper::TroubleText(keeper_->Problem()));
  QPushButton* keepOpen =
      AddButton(box, tr("不关闭(&K)"), QMessageBox::RejectRole, "IDC_KEEP_OPEN", tr("不关闭窗口"));
  QPushButton* save = AddButton(box, tr("另存为(&S)..."), QMessageBox::AcceptRole, "IDC_SAVE_ELSEWHERE",
                                tr("把两个窗口的内容另存为文件"));
  QPushButton* close = AddButton(box, tr("仍然关闭(&C)"), QMessageBox::DestructiveRole, "IDC_CLOSE_ANYWAY",
                                 tr("不保留内容，仍然关闭窗口"));
  box.setDefaultButton(keepOpen);
  box.setEscapeButton(keepOpen);
  box.exec();
  if (box.clickedButton() == close) return true;
  return box.clickedButton() == save && SavePanesElsewhere();
}

bool CTranslatorDlg::SavePanesElsewhere() {
  const std::pair<corvane::Pane*, QString> panes[] = {
      {hanzi_, tr("保存汉字码窗口的内容")},
      {code_, tr("保存电报码窗口的内容")},
  };
  for (const auto& [pane, title] : panes) {
    if (pane->Edit()->document()->isEmpty()) continue;
    saveTitle_ = title;
    const bool saved = Save(pane);
    saveTitle_.clear();
    if (!saved) return false;
  }
  return true;
}

void CTranslatorDlg::OnCommitData(QSessionManager& manager) {
  keeper_->WriteNow();
  if (!keeper_->Failing() || PanesEmpty() || !manager.allowsInteraction()) return;
  // Keeping the window open keeps the session too.
  if (!MayCloseUnkept()) manager.cancel();
  manager.release();
}

void CTranslatorDlg::OnQuitSignal() {
  // A signal cannot ask: the best that can be kept is written, and the
  // window closes.
  closingAnyway_ = true;
  keeper_->WriteNow();
  // Still starting, behind a box: that box and the window's own loop, when
  // it comes, end at once.
  if (!isVisible()) QCoreApplication::exit(0);
  // Closes at once, or when a running translation has written its result.
  reject();
}
