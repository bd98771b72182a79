// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/print_commands.h"

#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>

#include <ctime>
#include <utility>

#include "app/file_dialogs.h"
#include "app/pane_commands.h"
#include "app/pane_edit.h"
#include "files/byte_file.h"
#include "print/pdf_pages.h"
#include "print/print_request.h"
#include "print/print_worker.h"

namespace corvane {

// Turns the bytes of one pane, or of both joined into one document, into a print job or, where
// there is no default printer, a PDF file. The three public commands run inside RunCommand and
// meet in Print, which either queues the text and starts the worker or shows a box whose extra
// button leads to SavePdf. The queue, the pane commands and the dialogs are held by reference and
// must outlive this object; queue_ refers to the caller's shared_ptr itself and adds no owner.
PrintCommands::PrintCommands(QWidget* window, PaneEdit* hanzi, PaneEdit* code,
                             const std::shared_ptr<PrintQueue>& queue, PaneCommands& commands, FileDialogs& dialogs)
    : window_(window), hanzi_(hanzi), code_(code), queue_(queue), commands_(commands), dialogs_(dialogs) {}

void PrintCommands::PrintHanzi() {
  commands_.RunCommand([&] {
    Print(hanzi_->Bytes(), kTextTitleFormat, QT_TRANSLATE_NOOP("CTranslatorDlg", "汉字内容.pdf"));
  });
}

void PrintCommands::PrintCode() {
  commands_.RunCommand([&] {
    Print(code_->Bytes(), kTelexTitleFormat, QT_TRANSLATE_NOOP("CTranslatorDlg", "电报码内容.pdf"));
  });
}

void PrintCommands::PrintBoth() {
  commands_.RunCommand([&] {
    const std::string hanzi = hanzi_->Bytes();
    const std::string code = code_->Bytes();
    Print(CombinedDocument(hanzi, code), kTextTitleFormat, QT_TRANSLATE_NOOP("CTranslatorDlg", "译报结果.pdf"));
  });
}

void PrintCommands::Print(std::string text, const char* titleFormat, const char* pdfName) {
  // Asked afresh on each print, so a printer set up while the program runs is found the next time.
  if (QPrinterInfo::defaultPrinter().isNull()) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Corvane"), tr("没有设置默认打印机!"), QMessageBox::Ok,
                    window_);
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
    // clickedButton() can be null, and so is savePdf for an empty text; without the first test two
    // nulls would match and an empty document would go to SavePdf.
    if (savePdf != nullptr && box.clickedButton() == savePdf) {
      SavePdf(text, FormatPrintTitle(std::time(nullptr), titleFormat), tr(pdfName));
    }
    return;
  }
  // Queued before the worker is started, so that the worker has a request to find. The text is
  // moved away here and must not be used below.
  queue_->PushRequest(std::move(text), FormatPrintTitle(std::time(nullptr), titleFormat));
  if (!StartPrintWorker(queue_)) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Corvane"), tr("创建打印进程错误!"), QMessageBox::Ok,
                    window_);
    box.exec();
  }
}

void PrintCommands::SavePdf(const std::string& text, const std::string& title, const QString& name) {
  commands_.RunCommand([&] {
    const QString path = dialogs_.ChoosePdfPath(name);
    if (path.isEmpty()) return;
    const std::string pdf = PdfPages(title, text);
    // Tested before Save, so that a failed rendering leaves a file already at the path as it was.
    if (pdf.empty()) {
      QMessageBox box(QMessageBox::Critical, QStringLiteral("Corvane"), tr("生成PDF文件错误!"), QMessageBox::Ok,
                      window_);
      box.exec();
      return;
    }
    ByteFile::Save(path, pdf);
  });
}

}  // namespace corvane
