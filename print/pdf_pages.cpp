// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "pdf_pages.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "page_painter.h"
#include "print_worker.h"

using namespace Qt::Literals::StringLiterals;

namespace corvane {

std::string PdfPages(const std::string& title, const std::string& text) {
  // Qt's PDF printer writes only to a named file; the caller saves the bytes
  // where the user chose, with the checks and safe replacement of any save.
  QTemporaryDir folder;
  if (!folder.isValid()) return {};
  const QString path = folder.filePath(u"pages.pdf"_s);
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (!PaintPages(printer, DocumentLines(title, text))) return {};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), bytes.size());
}

}  // namespace corvane
