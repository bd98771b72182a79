// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/pane_commands.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTextDocument>
#include <QWidget>

#include <new>
#include <utility>

#include "app/encoding_choice.h"
#include "app/live_panes.h"
#include "app/pane_edit.h"
#include "app/pane_memory.h"
#include "app/pump.h"
#include "app/typing_hold.h"
#include "desktop/memory_room.h"
#include "desktop/qt_translations.h"
#include "files/byte_file.h"
#include "files/data_files.h"
#include "files/file_exception.h"
#include "files/text_file.h"

namespace corvane {

namespace {

QString Utf8SaveHint(TextEncoding loaded) {
  if (loaded == TextEncoding::Cp936)
    return PaneCommands::tr("提示：文本中有代码页936（GBK）所没有的字符，已按UTF-8编码存盘。");
  return PaneCommands::tr("提示：文本中有%1所没有的字符，已按UTF-8编码存盘。")
      .arg(QString::fromUtf8(EncodingName(loaded)));
}

// The instructions in the window's language: HELP.TXT in code page 936,
// as it has always been, and its translations beside it in UTF-8.
TextFile HelpText() {
  switch (InstalledLanguage()) {
    case Language::Simplified:
      break;
    case Language::Traditional:
      return DecodeTextFileAs(ByteFile::Read(LocateDataFile(QStringLiteral("HELP-zh_TW.TXT"))), TextEncoding::Utf8);
    case Language::English:
      return DecodeTextFileAs(ByteFile::Read(LocateDataFile(QStringLiteral("HELP-en.TXT"))), TextEncoding::Utf8);
  }
  return DecodeCp936TextFile(ByteFile::Read(LocateDataFile(QStringLiteral("HELP.TXT"))));
}

}  // namespace

PaneCommands::PaneCommands(Parts parts) : parts_(std::move(parts)) {}

void PaneCommands::RunCommand(const std::function<void()>& command, bool changesPanes) {
  // A paste let through by a running translation's pump is part of that
  // work: its failure is only shown, and undoing is left to the outermost.
  const bool outermost = depth_ == 0 && !parts_.live->Translating();
  std::optional<PanesBefore> before;
  bool failed = false;
  const bool hold = changesPanes && outermost;
  if (hold) parts_.typingHold->Hold();
  try {
    if (hold) before = TakePanes();
    ++depth_;
    try {
      command();
    } catch (...) {
      --depth_;
      throw;
    }
    --depth_;
  } catch (const FileException& error) {
    if (outermost) parts_.live->EndBusy();
    ShowFileError(error);
    if (hold) parts_.typingHold->Release();
    return;
  } catch (const std::bad_alloc&) {
    failed = true;
  }
  if (outermost && outOfMemory_) {
    outOfMemory_ = false;
    failed = true;
  }
  if (failed && before) RestorePanes(*before);
  before.reset();
  if (outermost) parts_.live->EndBusy();
  if (failed) ShowOutOfMemory();
  // Typed into the panes as they are now, undone or not.
  if (hold) parts_.typingHold->Release();
}

void PaneCommands::OnTranslationOutOfMemory() {
  if (depth_ > 0) {
    outOfMemory_ = true;
  } else {
    ShowOutOfMemory();
  }
}

void PaneCommands::ShowFileError(const FileException& error) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), error.ErrorMessage(),
                  QMessageBox::Ok, parts_.window);
  box.exec();
}

void PaneCommands::Load(Pane* pane) {
  const QString path = parts_.chooseOpenPath();
  if (path.isEmpty()) return;
  const std::optional<TextEncoding> chosen = parts_.openEncoding();
  // The file dialog is gone and the window says it is busy before a long
  // read begins, instead of showing the dialog's picture frozen.
  parts_.live->BeginBusy();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  parts_.window->repaint();
  const QString tooBig = tr("文件“%1”太大，可用内存不够，没有载入。").arg(QFileInfo(path).fileName());
  std::optional<TextEncoding> shown;
  RunCommand(
      [&] {
        const auto roomFor = [&](const MemorySize& need, std::uint64_t size) { return RoomFor(need, size, tooBig); };
        if (!pane->Load(path, chosen, roomFor)) return;
        shown = TranslateLoaded(pane);
        SetLastLoaded(pane);
      },
      true);
  ShowEncodingHint(shown);
}

TextEncoding PaneCommands::TranslateLoaded(Pane* pane) {
  const ProgressSpan translating(0.3, 1);
  parts_.live->Translate(pane);
  return pane->Format().encoding;
}

void PaneCommands::ShowEncodingHint(std::optional<TextEncoding> encoding) {
  // After the busy hint is gone, so that the standing hint does not hide it.
  if (encoding && *encoding != TextEncoding::Cp936) parts_.hint->setText(LoadedEncodingHint(*encoding));
}

void PaneCommands::ReloadAs(TextEncoding encoding) {
  if (lastLoaded_ == nullptr || parts_.live->Translating()) return;
  parts_.live->BeginBusy();
  std::optional<TextEncoding> shown;
  RunCommand(
      [&] {
        const QString path = lastLoaded_->FileName();
        lastLoaded_->ShowFile(DecodeTextFileAs(ByteFile::Read(path), encoding), path);
        shown = TranslateLoaded(lastLoaded_);
      },
      true);
  ShowEncodingHint(shown);
}

void PaneCommands::AddReloadMenu(QMenu* menu) {
  // Until a file is loaded there is nothing to read again.
  reloadMenu_ = menu->addMenu(tr("按其他编码重新读入(&R)"));
  reloadMenu_->setObjectName(QStringLiteral("IDM_RELOAD"));
  reloadMenu_->setEnabled(false);
  for (const EncodingChoice& choice : EncodingChoices()) {
    if (!choice.encoding) continue;
    QAction* item = reloadMenu_->addAction(EncodingLabel(choice));
    item->setObjectName(QString::fromUtf8(choice.id));
    const TextEncoding encoding = *choice.encoding;
    QObject::connect(item, &QAction::triggered, parts_.window, [this, encoding] { ReloadAs(encoding); });
  }
}

void PaneCommands::SetLastLoaded(Pane* pane) {
  lastLoaded_ = pane;
  if (reloadMenu_ != nullptr) reloadMenu_->setEnabled(true);
}

bool PaneCommands::Save(Pane* pane) {
  bool saved = false;
  RunCommand([&] {
    const QString path = parts_.chooseSavePath(pane->Format().encoding);
    if (path.isEmpty()) return;
    const std::optional<TextEncoding> named = parts_.saveEncoding();
    const Pane::FileBytes file = pane->SaveBytes(named);
    const TextEncoding wanted = named.value_or(pane->Format().encoding);
    ByteFile::Save(path, file.bytes);
    saved = true;
    // Text the encoding lacks was saved as UTF-8: the hint says so.
    if (file.format.encoding != SaveFormatFor(pane->Format(), wanted).encoding) parts_.hint->setText(Utf8SaveHint(wanted));
  });
  return saved;
}

PaneCommands::PanesBefore PaneCommands::TakePanes() {
  return {parts_.hanzi->Keep(), parts_.code->Keep(), parts_.live->LastChanged()};
}

void PaneCommands::RestorePanes(PanesBefore& before) {
  // Both panes are emptied before either gets its text back, so that all
  // the failed command left is free for them.
  parts_.hanzi->Clear();
  parts_.code->Clear();
  parts_.hanzi->Restore(before.hanzi);
  before.hanzi.text = QString();
  parts_.code->Restore(before.code);
  before.code.text = QString();
  parts_.live->SetLastChanged(before.lastChanged);
  parts_.live->Forget();
}

bool PaneCommands::RoomFor(const MemorySize& need, std::uint64_t size, const QString& what) {
  // The panes' present text is held aside while the command runs.
  const auto held = static_cast<std::uint64_t>(parts_.hanzi->Edit()->document()->characterCount() +
                                                parts_.code->Edit()->document()->characterCount()) * 2;
  const MemorySize total{need.resident + held, need.addressSpace + held};
  const MemorySize room = MemoryRoom();
  if (FitsIn(total, room)) return true;
  const QString text =
      what + tr("两个窗口的内容保持不变。") + QStringLiteral("\n\n") + NeedAndRoomText(size, total, room);
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Corvane"), text, QMessageBox::Ok, parts_.window);
  box.exec();
  return false;
}

void PaneCommands::ShowOutOfMemory() {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), tr("内存不足。"), QMessageBox::Ok,
                  parts_.window);
  box.setInformativeText(tr("操作已撤销，两个窗口的内容与操作前相同。"));
  box.exec();
}

void PaneCommands::Paste(Pane* pane, QStringView text, const std::function<void()>& insert) {
  const TextExtent extent = PastedTextExtent(text);
  if (!RoomFor(PaneTextNeed(pane->TranslatesTo(), extent.bytes, extent.lines), extent.bytes,
               tr("剪贴板中的文本太大，可用内存不够，没有粘贴。")))
    return;
  RunCommand(
      [&] {
        EnsureRoom(PaneInsertNeed(static_cast<std::uint64_t>(text.size()), extent.lines));
        insert();
      },
      true);
}

void PaneCommands::ShowHelpText() {
  RunCommand(
      [&] {
        parts_.hanzi->ShowFile(HelpText(), QString());
        parts_.live->Translate(parts_.hanzi);
      },
      true);
}

}  // namespace corvane
