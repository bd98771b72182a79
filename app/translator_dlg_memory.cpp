// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Memory at the main window's commands: a load or paste is measured against
// what the process can get before it starts, and a command that runs out of
// memory all the same is undone, both panes as they were before it.
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

#include <new>
#include <tuple>

#include "app/pane_edit.h"
#include "app/pane_memory.h"
#include "app/pane_mirror.h"
#include "app/translator_dlg.h"
#include "translate/live_translation.h"

CTranslatorDlg::PanesBefore CTranslatorDlg::TakePanes() {
  return {HanziEdit->Text(),         CodeEdit->Text(),         HanziEdit->Format(), CodeEdit->Format(),
          HanziEdit->CurrentView(), CodeEdit->CurrentView(), lastChanged_};
}

void CTranslatorDlg::RestorePanes(PanesBefore& before) {
  // Both panes are emptied before either gets its text back, so that all
  // the failed command left is free for them.
  HanziEdit->RestoreText(QString(), HanziEdit->Format());
  CodeEdit->RestoreText(QString(), CodeEdit->Format());
  for (auto [pane, text, format, view] :
       {std::tuple(HanziEdit, &before.hanzi, &before.hanziFormat, &before.hanziView),
        std::tuple(CodeEdit, &before.code, &before.codeFormat, &before.codeView)}) {
    try {
      pane->RestoreText(*text, *format);
    } catch (const std::bad_alloc&) {
      pane->RestoreText(QString(), *format);  // empty rather than a part
    }
    *text = QString();
    pane->RestoreView(*view);
  }
  hanziMirror_->Invalidate();
  codeMirror_->Invalidate();
  lastChanged_ = before.lastChanged;
  live_.reset();
  inSync_ = false;
  wholeRequested_ = false;
}

bool CTranslatorDlg::RoomFor(const corvane::MemorySize& need, std::uint64_t size, const QString& what) {
  // The panes' present text is held aside while the command runs.
  const auto held = static_cast<std::uint64_t>(HanziEdit->document()->characterCount() +
                                                CodeEdit->document()->characterCount()) * 2;
  const corvane::MemorySize total{need.resident + held, need.addressSpace + held};
  const corvane::MemorySize room = corvane::MemoryRoom();
  if (corvane::FitsIn(total, room)) return true;
  const QString text = what + QString::fromUtf8("两个窗口的内容保持不变。\n\n") +
                       corvane::NeedAndRoomText(size, total, room);
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Corvane"), text, QMessageBox::Ok, this);
  box.exec();
  return false;
}

void CTranslatorDlg::ShowOutOfMemory() {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), QString::fromUtf8("内存不足。"),
                  QMessageBox::Ok, this);
  box.setInformativeText(QString::fromUtf8("操作已撤销，两个窗口的内容与操作前相同。"));
  box.exec();
}

void CTranslatorDlg::Paste(corvane::PaneEdit* pane, QStringView text, const std::function<void()>& insert) {
  const corvane::TextExtent extent = corvane::PastedTextExtent(text);
  const corvane::Direction direction =
      pane == HanziEdit ? corvane::Direction::kTextToCodes : corvane::Direction::kCodesToText;
  if (!RoomFor(corvane::PaneTextNeed(direction, extent.bytes, extent.lines), extent.bytes,
               QString::fromUtf8("剪贴板中的文本太大，可用内存不够，没有粘贴。")))
    return;
  RunCommand(
      [&] {
        corvane::EnsureRoom(corvane::PaneInsertNeed(static_cast<std::uint64_t>(text.size()), extent.lines));
        insert();
      },
      true);
}
