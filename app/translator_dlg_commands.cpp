// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The pane commands and print commands of the main window.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

#include <ctime>

#include "app/byte_file.h"
#include "app/file_exception.h"
#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "edge/data_files.h"
#include "edge/text_file.h"
#include "print/pdf_pages.h"
#include "print/print_request.h"
#include "print/print_worker.h"

namespace {

QString Utf8SaveHint() {
  return QString::fromUtf8("提示：文本中有代码页936（GBK）所没有的字符，已按UTF-8编码存盘。");
}

// Where a user keeps files, not the folder the program happened to start in.
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace

void CTranslatorDlg::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const corvane::FileException& error) {
    ShowFileError(error);
  }
}

void CTranslatorDlg::ShowFileError(const corvane::FileException& error) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), error.ErrorMessage(),
                  QMessageBox::Ok, this);
  box.exec();
}

QString CTranslatorDlg::DefaultChoosePath(bool save) {
  const QString textFilter = QStringLiteral("Text file(*.txt)");
  const QString allFilter = QStringLiteral("All files(*.*)");
  QFileDialog dialog(this);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDirectory(QFileInfo(lastFileFolder_).isDir() ? lastFileFolder_ : DocumentsFolder());
  dialog.setNameFilters({textFilter, allFilter});
  dialog.selectNameFilter(textFilter);
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a missing file is let through; the open then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  // "*.*" means every file here, not only names with a dot as a glob would.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, allFilter](const QString& filter) {
    if (filter != allFilter) return;
    if (auto* model = dialog.findChild<QFileSystemModel*>()) model->setNameFilters({QStringLiteral("*")});
  });
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString chosen = dialog.selectedFiles().value(0);
  lastFileFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

void CTranslatorDlg::Load(corvane::PaneEdit* pane, void (CTranslatorDlg::*onChange)()) {
  RunCommand([&] {
    const QString path = ChooseOpenPath();
    if (path.isEmpty()) return;
    pane->ReplaceText(corvane::DecodeTextFile(corvane::ByteFile::Read(path)));
    (this->*onChange)();
  });
}

void CTranslatorDlg::Save(corvane::PaneEdit* pane) {
  RunCommand([&] {
    // Saved as it was loaded; new text as code page 936 unless that would
    // lose a character, which no '?' may stand for in a file.
    const QString text = pane->Text();
    const corvane::TextFormat format = corvane::SaveFormat(text, pane->Format());
    const std::string bytes = corvane::EncodeTextFile(text, format);
    const QString path = ChooseSavePath();
    if (path.isEmpty()) return;
    corvane::ByteFile::Save(path, bytes);
    if (format.encoding != pane->Format().encoding) Hint->setText(Utf8SaveHint());
  });
}

void CTranslatorDlg::Copy(corvane::PaneEdit* pane) {
  pane->selectAll();
  pane->ensureCursorVisible();
  pane->copy();
}

void CTranslatorDlg::OnHanziLoad() { Load(HanziEdit, &CTranslatorDlg::OnHanziChange); }
void CTranslatorDlg::OnCodeLoad() { Load(CodeEdit, &CTranslatorDlg::OnCodeChange); }
void CTranslatorDlg::OnHanziSave() { Save(HanziEdit); }
void CTranslatorDlg::OnCodeSave() { Save(CodeEdit); }
void CTranslatorDlg::OnHanziCopy() { Copy(HanziEdit); }
void CTranslatorDlg::OnCodeCopy() { Copy(CodeEdit); }
// The pane's own paste raises textChanged, which starts the translation.
void CTranslatorDlg::OnHanziPaste() { HanziEdit->paste(); }
void CTranslatorDlg::OnCodePaste() { CodeEdit->paste(); }

void CTranslatorDlg::OnHelpText() {
  RunCommand([&] {
    HanziEdit->ReplaceText(
        corvane::DecodeCp936TextFile(corvane::ByteFile::Read(corvane::LocateDataFile(QStringLiteral("HELP.TXT")))));
    OnHanziChange();
  });
}

void CTranslatorDlg::OnExit() { reject(); }

void CTranslatorDlg::Print(std::string text, const char* titleFormat, const char* pdfName) {
  if (QPrinterInfo::defaultPrinter().isNull()) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Corvane"), QString::fromUtf8("没有设置默认打印机!"),
                    QMessageBox::Ok, this);
    // The pages are not lost for want of a printer; an empty pane would
    // print nothing, so it offers nothing either.
    QPushButton* savePdf = nullptr;
    if (!text.empty()) {
      savePdf = box.addButton(QString::fromUtf8("存为PDF文件(&S)..."), QMessageBox::ActionRole);
      savePdf->setObjectName(QStringLiteral("IDC_SAVE_PDF"));
      savePdf->setAccessibleName(QString::fromUtf8("存为PDF文件"));
      savePdf->setAccessibleDescription(QString::fromUtf8("把要打印的页面存为PDF文件"));
    }
    box.exec();
    if (savePdf != nullptr && box.clickedButton() == savePdf) {
      SavePdf(text, corvane::FormatPrintTitle(std::time(nullptr), titleFormat), QString::fromUtf8(pdfName));
    }
    return;
  }
  PrintQueue->PushRequest(std::move(text), corvane::FormatPrintTitle(std::time(nullptr), titleFormat));
  if (!corvane::StartPrintWorker(PrintQueue)) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Corvane"), QString::fromUtf8("创建打印进程错误!"),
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
      QMessageBox box(QMessageBox::Critical, QStringLiteral("Corvane"), QString::fromUtf8("生成PDF文件错误!"),
                      QMessageBox::Ok, this);
      box.exec();
      return;
    }
    corvane::ByteFile::Save(path, pdf);
  });
}

QString CTranslatorDlg::DefaultChoosePdfPath(const QString& name) {
  const QString pdfFilter = QStringLiteral("PDF file(*.pdf)");
  QFileDialog dialog(this);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDirectory(QFileInfo(lastFileFolder_).isDir() ? lastFileFolder_ : DocumentsFolder());
  dialog.setNameFilters({pdfFilter, QStringLiteral("All files(*.*)")});
  dialog.selectNameFilter(pdfFilter);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(name);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString chosen = dialog.selectedFiles().value(0);
  lastFileFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

void CTranslatorDlg::OnHanziPrint() { Print(HanziEdit->Bytes(), corvane::kTextTitleFormat, "汉字内容.pdf"); }
void CTranslatorDlg::OnCodePrint() { Print(CodeEdit->Bytes(), corvane::kTelexTitleFormat, "电报码内容.pdf"); }
void CTranslatorDlg::OnPrintBoth() {
  const std::string hanzi = HanziEdit->Bytes();
  const std::string code = CodeEdit->Bytes();
  Print(corvane::CombinedDocument(hanzi, code), corvane::kTextTitleFormat, "译报结果.pdf");
}
