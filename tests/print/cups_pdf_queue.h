// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The CUPS PDF queue that cups_start.sh sets up as the default printer: its
// jobs, the PDFs it writes and the text lines on their pages, read with
// poppler's pdftotext.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace corvane::test {

// One printed line: words sharing a top edge, in points from the page's
// top-left corner.
struct PdfLine {
  int page = 0;  // from 1
  double left = 0;
  double top = 0;
  double right = 0;
  QString text;  // the words joined without spaces
};

class CupsPdfQueue {
 public:
  static constexpr char16_t kQueue[] = u"corvane-test";

  // Where the queue writes its PDFs (set by the build).
  static QString OutputDir();
  // Removes the PDFs of earlier tests.
  static void ClearOutput();
  // The queue's jobs so far, completed or not, as lpstat lists them.
  static QStringList Jobs();
  // True when no job waits or prints.
  static bool Idle();
  // The finished PDFs, oldest job first; names end in "-job_N.pdf".
  static QStringList Pdfs();
  // Waits until the queue is idle and count PDFs are there.
  static bool WaitForPdfs(int count, int timeout_ms = 30000);

  static int PageCount(const QString& pdf);
  static QString Title(const QString& pdf);
  static double PageHeight(const QString& pdf);
  // Lines top to bottom, page by page.
  static std::vector<PdfLine> Lines(const QString& pdf);
};

// Text in code page 936, as the panes and the print queue hold it.
std::string Gbk(const QString& text);

}  // namespace corvane::test
