// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "cups_pdf_queue.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QThread>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace corvane::test {

namespace {

// Drives the queue's command-line tools and parses what they print: lpstat for jobs, pdfinfo for
// document fields, pdftotext for words and their places. Run() is the one way out to them and
// returns only standard output; a tool that can't start yields an empty string, which the PDF
// readers turn into 0, an empty title or no lines. A printing test clears the output folder,
// prints, waits for its PDFs and then reads them.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// "x-job_12.pdf" gives 12; a name without the suffix captures nothing and gives 0, so it sorts
// first.
int JobNumber(const QString& name) {
  static const QRegularExpression job(u"-job_(\\d+)\\.pdf$"_s);
  return job.match(name).captured(1).toInt();
}

// Takes the first line that starts with the field and its colon: "Pages:   3" gives "3". The colon
// keeps a field from matching a longer one that begins alike.
QString PdfInfoField(const QString& pdf, const QString& field) {
  const QStringList lines = Run(u"pdfinfo"_s, {pdf}).split(u'\n');
  for (const QString& line : lines)
    if (line.startsWith(field + u':')) return line.mid(field.size() + 1).trimmed();
  return {};
}

}  // namespace

QString CupsPdfQueue::OutputDir() { return QStringLiteral(CORVANE_PDF_DIR); }

// Needed before a counted wait: WaitForPdfs() counts every PDF in the folder, so one left over
// would make the total wrong.
void CupsPdfQueue::ClearOutput() {
  QDir dir(OutputDir());
  for (const QString& name : dir.entryList({u"*.pdf"_s}, QDir::Files)) dir.remove(name);
}

QStringList CupsPdfQueue::Jobs() {
  return Run(u"lpstat"_s, {u"-W"_s, u"all"_s, u"-o"_s, QString::fromUtf16(kQueue)})
      .split(u'\n', Qt::SkipEmptyParts);
}

bool CupsPdfQueue::Idle() {
  return Run(u"lpstat"_s, {u"-W"_s, u"not-completed"_s, u"-o"_s, QString::fromUtf16(kQueue)})
      .trimmed()
      .isEmpty();
}

QStringList CupsPdfQueue::Pdfs() {
  QStringList names = QDir(OutputDir()).entryList({u"*.pdf"_s}, QDir::Files);
  // Sorted by number because name order would put job_10 before job_9.
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return JobNumber(a) < JobNumber(b); });
  for (QString& name : names) name = OutputDir() + u'/' + name;
  return names;
}

// Too few PDFs keep it polling until the deadline. Too many end it at once with false: two files
// for a count of 1 pass the >= but not the ==.
bool CupsPdfQueue::WaitForPdfs(int count, int timeout_ms) {
  QDeadlineTimer deadline(timeout_ms);
  while (!deadline.hasExpired()) {
    // The file shows up before it is complete: the job's end says it is.
    if (Idle() && Pdfs().size() >= count) return Pdfs().size() == count;
    QThread::msleep(50);
  }
  return false;
}

int CupsPdfQueue::PageCount(const QString& pdf) {
  return PdfInfoField(pdf, u"Pages"_s).toInt();
}

QString CupsPdfQueue::Title(const QString& pdf) { return PdfInfoField(pdf, u"Title"_s); }

double CupsPdfQueue::PageHeight(const QString& pdf) {
  // "Page size:      595.28 x 841.89 pts (A4)"
  const QStringList parts = PdfInfoField(pdf, u"Page size"_s).split(u' ', Qt::SkipEmptyParts);
  // Splitting gives "595.28", "x", "841.89", "pts", "(A4)", so the height is the third part; a
  // missing field gives 0.
  return parts.size() >= 3 ? parts[2].toDouble() : 0;
}

std::vector<PdfLine> CupsPdfQueue::Lines(const QString& pdf) {
  QXmlStreamReader xml(Run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s}));
  std::vector<PdfLine> lines;
  int page = 0;
  // atEnd() is also true after a parse error, so the lines gathered up to there are returned.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"page") {
      ++page;
    } else if (xml.name() == u"word") {
      // Attributes are taken before readElementText(), which moves the reader on to the word's end
      // tag.
      const auto attributes = xml.attributes();
      const double left = attributes.value(QLatin1StringView("xMin")).toDouble();
      const double top = attributes.value(QLatin1StringView("yMin")).toDouble();
      const double right = attributes.value(QLatin1StringView("xMax")).toDouble();
      const QString text = xml.readElementText();
      auto same = std::find_if(lines.begin(), lines.end(), [&](const PdfLine& line) {
        // Tops are compared with the line's first word: 72.0 and 72.3 share a line, 72.0 and 72.6
        // don't. The page is checked too, since lines of all pages are in one list.
        return line.page == page && std::abs(line.top - top) < 0.5;
      });
      if (same == lines.end()) {
        lines.push_back({page, left, top, right, text});
      } else {
        same->left = std::min(same->left, left);
        same->right = std::max(same->right, right);
        same->text += text;  // words come left to right
      }
    }
  }
  std::stable_sort(lines.begin(), lines.end(), [](const PdfLine& a, const PdfLine& b) {
    return a.page != b.page ? a.page < b.page : a.top < b.top;
  });
  return lines;
}

// A Chinese character becomes two bytes, 中 giving D6 D0, while ASCII such as "\r\n" stays one byte
// each.
std::string Gbk(const QString& text) {
  QStringEncoder encoder("windows-936");
  return QByteArray(encoder.encode(text)).toStdString();
}

}  // namespace corvane::test
