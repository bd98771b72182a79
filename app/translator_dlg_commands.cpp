// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The main window's commands: the pane commands, which leave each pane's
// own part to its Pane, and the print commands. A load or paste is measured
// against the memory the process can get before it starts, and a command
// that runs out of memory all the same is undone, both panes as they were
// before it.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <ctime>
#include <new>
#include <optional>

#include "edge/byte_file.h"
#include "app/encoding_choice.h"
#include "edge/file_exception.h"
#include "app/pane_edit.h"
#include "app/pane_mirror.h"
#include "app/pane_memory.h"
#include "app/pump.h"
#include "app/translator_dlg.h"
#include "edge/data_files.h"
#include "edge/qt_translations.h"
#include "edge/text_file.h"
#include "print/pdf_pages.h"
#include "print/print_request.h"
#include "print/print_worker.h"

namespace {

QString Utf8SaveHint(corvane::TextEncoding loaded) {
  if (loaded == corvane::TextEncoding::Cp936)
    return CTranslatorDlg::tr("提示：文本中有代码页936（GBK）所没有的字符，已按UTF-8编码存盘。");
  return CTranslatorDlg::tr("提示：文本中有%1所没有的字符，已按UTF-8编码存盘。")
      .arg(QString::fromUtf8(corvane::EncodingName(loaded)));
}

// The instructions in the window's language: HELP.TXT in code page 936,
// as it has always been, and its translations beside it in UTF-8.
corvane::TextFile HelpText() {
  switch (corvane::InstalledLanguage()) {
    case corvane::Language::Simplified:
      break;
    case corvane::Language::Traditional:
      return corvane::DecodeTextFileAs(
          corvane::ByteFile::Read(corvane::LocateDataFile(QStringLiteral("HELP-zh_TW.TXT"))),
          corvane::TextEncoding::Utf8);
    case corvane::Language::English:
      return corvane::DecodeTextFileAs(corvane::ByteFile::Read(corvane::LocateDataFile(QStringLiteral("HELP-en.TXT"))),
                                       corvane::TextEncoding::Utf8);
  }
  return corvane::DecodeCp936TextFile(corvane::ByteFile::Read(corvane::LocateDataFile(QStringLiteral("HELP.TXT"))));
}

// Where a user keeps files, not the folder the program happened to start in.
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace

void CTranslatorDlg::RunCommand(const std::function<void()>& command, bool changesPanes) {
  // A paste let through by a running translation's pump is part of that
  // work: its failure is only shown, and undoing is left to the outermost.
  const bool outermost = commandDepth_ == 0 && Busy == 0;
  std::optional<PanesBefore> before;
  bool failed = false;
  const bool hold = changesPanes && outermost;
  if (hold) typingHold_.Hold();
  try {
    if (hold) before = TakePanes();
    ++commandDepth_;
    try {
      command();
    } catch (...) {
      --commandDepth_;
      throw;
    }
    --commandDepth_;
  } catch (const corvane::FileException& error) {
    if (outermost) EndBusy();
    ShowFileError(error);
    if (hold) typingHold_.Release();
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
  if (outermost) EndBusy();
  if (failed) ShowOutOfMemory();
  // Typed into the panes as they are now, undone or not.
  if (hold) typingHold_.Release();
}

void CTranslatorDlg::ShowFileError(const corvane::FileException& error) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), error.ErrorMessage(),
                  QMessageBox::Ok, this);
  box.exec();
}

QString CTranslatorDlg::DefaultChoosePath(bool save) {
  const QString textFilter = tr("Text file(*.txt)");
  const QString allFilter = tr("All files(*.*)");
  QFileDialog dialog(this);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDirectory(QFileInfo(lastFileFolder_).isDir() ? lastFileFolder_ : DocumentsFolder());
  dialog.setNameFilters({textFilter, allFilter});
  dialog.selectNameFilter(textFilter);
  if (save) {
    if (!saveTitle_.isEmpty()) dialog.setWindowTitle(saveTitle_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a missing file is let through; the open then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  QComboBox* encodingBox =
      save ? corvane::AddSaveEncodingBox(dialog, savedEncoding_) : corvane::AddEncodingBox(dialog);
  // "*.*" means every file here, not only names with a dot as a glob would.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, allFilter](const QString& filter) {
    if (filter != allFilter) return;
    if (auto* model = dialog.findChild<QFileSystemModel*>()) model->setNameFilters({QStringLiteral("*")});
  });
  if (dialog.exec() != QDialog::Accepted) return {};
  (save ? SaveEncoding : OpenEncoding) = corvane::ChosenEncoding(encodingBox);
  const QString chosen = dialog.selectedFiles().value(0);
  lastFileFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

void CTranslatorDlg::Load(corvane::Pane* pane) {
  const QString path = ChooseOpenPath();
  if (path.isEmpty()) return;
  const std::optional<corvane::TextEncoding> chosen = OpenEncoding;
  // The file dialog is gone and the window says it is busy before a long
  // read begins, instead of showing the dialog's picture frozen.
  BeginBusy();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  repaint();
  const QString tooBig =
      tr("文件“%1”太大，可用内存不够，没有载入。").arg(QFileInfo(path).fileName());
  std::optional<corvane::TextEncoding> shown;
  RunCommand(
      [&] {
        const auto roomFor = [&](const corvane::MemorySize& need, std::uint64_t size) {
          return RoomFor(need, size, tooBig);
        };
        if (!pane->Load(path, chosen, roomFor)) return;
        shown = TranslateLoaded(pane);
        lastLoaded_ = pane;
        if (reloadMenu_ != nullptr) reloadMenu_->setEnabled(true);
      },
      true);
  ShowEncodingHint(shown);
}

corvane::TextEncoding CTranslatorDlg::TranslateLoaded(corvane::Pane* pane) {
  const corvane::ProgressSpan translating(0.3, 1);
  Translate(pane);
  return pane->Format().encoding;
}

void CTranslatorDlg::ShowEncodingHint(std::optional<corvane::TextEncoding> encoding) {
  // After the busy hint is gone, so that the standing hint does not hide it.
  if (encoding && *encoding != corvane::TextEncoding::Cp936) Hint->setText(corvane::LoadedEncodingHint(*encoding));
}

void CTranslatorDlg::ReloadAs(corvane::TextEncoding encoding) {
  if (lastLoaded_ == nullptr || Busy != 0) return;
  BeginBusy();
  std::optional<corvane::TextEncoding> shown;
  RunCommand(
      [&] {
        const QString path = lastLoaded_->FileName();
        lastLoaded_->ShowFile(corvane::DecodeTextFileAs(corvane::ByteFile::Read(path), encoding), path);
        shown = TranslateLoaded(lastLoaded_);
      },
      true);
  ShowEncodingHint(shown);
}

void CTranslatorDlg::AddReloadMenu() {
  // Until a file is loaded there is nothing to read again.
  reloadMenu_ = systemMenu_->addMenu(tr("按其他编码重新读入(&R)"));
  reloadMenu_->setObjectName(QStringLiteral("IDM_RELOAD"));
  reloadMenu_->setEnabled(false);
  for (const corvane::EncodingChoice& choice : corvane::EncodingChoices()) {
    if (!choice.encoding) continue;
    QAction* item = reloadMenu_->addAction(corvane::EncodingLabel(choice));
    item->setObjectName(QString::fromUtf8(choice.id));
    const corvane::TextEncoding encoding = *choice.encoding;
    connect(item, &QAction::triggered, this, [this, encoding] { ReloadAs(encoding); });
  }
}

bool CTranslatorDlg::Save(corvane::Pane* pane) {
  bool saved = false;
  RunCommand([&] {
    savedEncoding_ = pane->Format().encoding;
    SaveEncoding.reset();
    const QString path = ChooseSavePath();
    if (path.isEmpty()) return;
    const corvane::Pane::FileBytes file = pane->SaveBytes(SaveEncoding);
    const corvane::TextEncoding wanted = SaveEncoding.value_or(pane->Format().encoding);
    corvane::ByteFile::Save(path, file.bytes);
    saved = true;
    if (file.format.encoding != corvane::SaveFormatFor(pane->Format(), wanted).encoding) Hint->setText(Utf8SaveHint(wanted));
  });
  return saved;
}

void CTranslatorDlg::OnHanziLoad() { Load(hanzi_); }
void CTranslatorDlg::OnCodeLoad() { Load(code_); }
void CTranslatorDlg::OnHanziSave() { Save(hanzi_); }
void CTranslatorDlg::OnCodeSave() { Save(code_); }
void CTranslatorDlg::OnHanziCopy() { hanzi_->Copy(); }
void CTranslatorDlg::OnCodeCopy() { code_->Copy(); }
// The pane's own paste raises textChanged, which starts the translation.
void CTranslatorDlg::OnHanziPaste() { hanzi_->Paste(); }
void CTranslatorDlg::OnCodePaste() { code_->Paste(); }

CTranslatorDlg::PanesBefore CTranslatorDlg::TakePanes() { return {hanzi_->Keep(), code_->Keep(), lastChanged_}; }

void CTranslatorDlg::RestorePanes(PanesBefore& before) {
  // Both panes are emptied before either gets its text back, so that all
  // the failed command left is free for them.
  hanzi_->Clear();
  code_->Clear();
  hanzi_->Restore(before.hanzi);
  before.hanzi.text = QString();
  code_->Restore(before.code);
  before.code.text = QString();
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
  const QString text = what + tr("两个窗口的内容保持不变。") + QStringLiteral("\n\n") +
                       corvane::NeedAndRoomText(size, total, room);
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Corvane"), text, QMessageBox::Ok, this);
  box.exec();
  return false;
}

void CTranslatorDlg::ShowOutOfMemory() {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), tr("内存不足。"),
                  QMessageBox::Ok, this);
  box.setInformativeText(tr("操作已撤销，两个窗口的内容与操作前相同。"));
  box.exec();
}

void CTranslatorDlg::Paste(corvane::Pane* pane, QStringView text, const std::function<void()>& insert) {
  const corvane::TextExtent extent = corvane::PastedTextExtent(text);
  if (!RoomFor(corvane::PaneTextNeed(pane->TranslatesTo(), extent.bytes, extent.lines), extent.bytes,
               tr("剪贴板中的文本太大，可用内存不够，没有粘贴。")))
    return;
  RunCommand(
      [&] {
        corvane::EnsureRoom(corvane::PaneInsertNeed(static_cast<std::uint64_t>(text.size()), extent.lines));
        insert();
      },
      true);
}

void CTranslatorDlg::OnHelpText() {
  RunCommand(
      [&] {
        hanzi_->ShowFile(HelpText(), QString());
        OnHanziChange();
      },
      true);
}

void CTranslatorDlg::OnExit() { reject(); }

void CTranslatorDlg::Print(std::string text, const char* titleFormat, const char* pdfName) {
  if (QPrinterInfo::defaultPrinter().isNull()) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Corvane"), tr("没有设置默认打印机!"),
                    QMessageBox::Ok, this);
    // The pages are not lost for want of a printer; an empty pane would
    // print nothing, so it offers nothing either.
    QPushButton* savePdf = nullptr;
    if (!text.empty()) {
      savePdf = box.addButton(tr("存为PDF文件(&S)..."), QMessageBox::ActionRole);
      savePdf->setObjectName(QStringLiteral("IDC_SAVE_PDF"));
      savePdf->setAccessibleName(tr("存为PDF文件"));
      savePdf->setAccessibleDescription(tr("把要打印的页面存为PDF文件"));
    }
    box.exec();
    if (savePdf != nullptr && box.clickedButton() == savePdf) {
      SavePdf(text, corvane::FormatPrintTitle(std::time(nullptr), titleFormat), tr(pdfName));
    }
    return;
  }
  PrintQueue->PushRequest(std::move(text), corvane::FormatPrintTitle(std::time(nullptr), titleFormat));
  if (!corvane::StartPrintWorker(PrintQueue)) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Corvane"), tr("创建打印进程错误!"),
                    QMessageBox::Ok, this);
    box.exec();
  }
}

void CTranslatorDlg::SavePdf(const std::string& text, const std::string& title, const QString& name) {
  RunCommand([&] {
    const QString path = DefaultChoosePdfPath(name);
    if (path.isEmpty()) return;
    const std::string pdf = corvane::PdfPages(title, text);
    if (pdf.empty()) {
      QMessageBox box(QMessageBox::Critical, QStringLiteral("Corvane"), tr("生成PDF文件错误!"),
                      QMessageBox::Ok, this);
      box.exec();
      return;
    }
    corvane::ByteFile::Save(path, pdf);
  });
}

QString CTranslatorDlg::DefaultChoosePdfPath(const QString& name) {
  const QString pdfFilter = tr("PDF file(*.pdf)");
  QFileDialog dialog(this);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDirectory(QFileInfo(lastFileFolder_).isDir() ? lastFileFolder_ : DocumentsFolder());
  dialog.setNameFilters({pdfFilter, tr("All files(*.*)")});
  dialog.selectNameFilter(pdfFilter);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(name);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString chosen = dialog.selectedFiles().value(0);
  lastFileFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

void CTranslatorDlg::OnHanziPrint() {
  RunCommand([&] { Print(HanziEdit->Bytes(), corvane::kTextTitleFormat, QT_TRANSLATE_NOOP("CTranslatorDlg", "汉字内容.pdf")); });
}
void CTranslatorDlg::OnCodePrint() {
  RunCommand([&] { Print(CodeEdit->Bytes(), corvane::kTelexTitleFormat, QT_TRANSLATE_NOOP("CTranslatorDlg", "电报码内容.pdf")); });
}
void CTranslatorDlg::OnPrintBoth() {
  RunCommand([&] {
    const std::string hanzi = HanziEdit->Bytes();
    const std::string code = CodeEdit->Bytes();
    Print(corvane::CombinedDocument(hanzi, code), corvane::kTextTitleFormat, QT_TRANSLATE_NOOP("CTranslatorDlg", "译报结果.pdf"));
  });
}
