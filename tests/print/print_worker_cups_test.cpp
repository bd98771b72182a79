// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The print worker against a real CUPS queue that writes PDFs: what is on
// the page, where it is, the job name, more pages for long documents, wide
// lines broken, and the cases that print nothing.
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringDecoder>
#include <QTest>

#include <memory>
#include <string>

#include "cups_pdf_queue.h"
#include "print/print_queue.h"
#include "print/print_worker.h"

using namespace Qt::Literals::StringLiterals;
using corvane::PrintQueue;
using corvane::test::CupsPdfQueue;
using corvane::test::Gbk;
using corvane::test::PdfLine;

namespace {

// Where the printer puts things, in points from the page's top-left corner.
struct Geometry {
  double left = 0;  // of the lines: 1300 twips into the printable area
  double printable_top = 0;
  double printable_bottom = 0;
  double printable_right = 0;
  double step = 0;
};

Geometry Expected() {
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
  QFont font(u"宋体"_s);
  font.setPointSizeF(11);
  const QFontMetricsF metrics(font, &printer);
  const double to_points = 72.0 / printer.resolution();
  return {area.left() + 1300.0 / 20, area.top(), area.bottom(), area.right(),
          (metrics.height() + std::max(0.0, metrics.leading())) * to_points};
}

QString Texts(const std::vector<PdfLine>& lines) {
  QStringList texts;
  for (const PdfLine& line : lines) texts << line.text;
  return texts.join(u'|');
}

}  // namespace

class PrintWorkerCupsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QFont::insertSubstitution(u"宋体"_s, u"AR PL UMing CN"_s); }
  void init() {
    QVERIFY(CupsPdfQueue::Idle());
    CupsPdfQueue::ClearOutput();
  }

  void printsFramedTextAtTheGivenPlaces() {
    QVERIFY(!QPrinterInfo::defaultPrinter().isNull());
    auto queue = std::make_shared<PrintQueue>();
    queue->PushRequest(Gbk(u"你好\r\n世界"_s), "2003-05-09 14:07 TEXT.36");
    corvane::PrintWorker(queue);
    QCOMPARE(queue->Count(), 0u);
    QVERIFY(CupsPdfQueue::WaitForPdfs(1));

    const QString pdf = CupsPdfQueue::Pdfs().front();
    // cups-pdf names the file after the job.
    QVERIFY2(QFileInfo(pdf).fileName().startsWith(u"Corvane-job_"_s), qPrintable(pdf));
    QCOMPARE(CupsPdfQueue::PageCount(pdf), 1);

    const std::vector<PdfLine> lines = CupsPdfQueue::Lines(pdf);
    QCOMPARE(Texts(lines), u"2003-05-0914:07TEXT.36|你好|世界|-------------"_s);

    // Lines 1, 3, 4 and 7 carry text (2, 5 and 6 are blank), one step apart,
    // 1300 twips from the printable area's left edge, with one step of space
    // above the first. The Latin and the Chinese glyphs come in two embedded
    // fonts whose boxes start at different heights above the baseline, so
    // exact distances are taken within one font.
    const Geometry expected = Expected();
    for (const PdfLine& line : lines)
      QVERIFY2(std::abs(line.left - expected.left) < 0.5,
               qPrintable(u"%1 at x %2, expected %3"_s.arg(line.text).arg(line.left).arg(expected.left)));
    auto below = [&](int a, int b) { return lines[b].top - lines[a].top; };
    // The glyph box starts a little below the line's top, by less than a
    // quarter step; a line off by whole steps shows.
    QVERIFY2(std::abs(lines[0].top - expected.printable_top - expected.step) < expected.step / 4,
             qPrintable(u"title at %1, printable top %2, step %3"_s.arg(lines[0].top)
                            .arg(expected.printable_top).arg(expected.step)));
    QVERIFY2(std::abs(below(0, 3) - 6 * expected.step) < 0.3, qPrintable(QString::number(below(0, 3))));
    QVERIFY2(std::abs(below(1, 2) - expected.step) < 0.3, qPrintable(QString::number(below(1, 2))));
    QVERIFY2(std::abs(below(0, 1) - 2 * expected.step) < 2, qPrintable(QString::number(below(0, 1))));
  }

  void longDocumentContinuesOnFurtherPages() {
    QStringList numbered;
    for (int i = 1; i <= 150; ++i) numbered << u"line %1"_s.arg(i, 3, 10, QChar(u'0'));
    auto queue = std::make_shared<PrintQueue>();
    queue->PushRequest(Gbk(numbered.join(u"\r\n"_s)), "title");
    corvane::PrintWorker(queue);
    QVERIFY(CupsPdfQueue::WaitForPdfs(1));

    const QString pdf = CupsPdfQueue::Pdfs().front();
    const int pages = CupsPdfQueue::PageCount(pdf);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    const std::vector<PdfLine> lines = CupsPdfQueue::Lines(pdf);
    QCOMPARE(Texts(lines), (QStringList{u"title"_s} + numbered + QStringList{u"-------------"_s})
                               .join(u'|')
                               .remove(u' '));

    // Every page starts where the first did and keeps the same step; the
    // last line of a page stays inside the printable area.
    const Geometry expected = Expected();
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const PdfLine& line = lines[i];
      QVERIFY(std::abs(line.left - expected.left) < 0.5);
      if (line.page != lines[i - 1].page) {
        QCOMPARE(line.page, lines[i - 1].page + 1);
        QVERIFY2(std::abs(line.top - lines[0].top) < 0.3, qPrintable(line.text));
        QVERIFY(lines[i - 1].top + expected.step < expected.printable_bottom);
      } else {
        // One blank line after the title, two before the rule.
        const int steps = i == 1 ? 2 : i + 1 == lines.size() ? 3 : 1;
        QVERIFY2(std::abs(line.top - lines[i - 1].top - steps * expected.step) < 0.3,
                 qPrintable(line.text));
      }
    }
    QCOMPARE(lines.back().page, pages);
  }

  void wideLineContinuesOnTheNextLine() {
    QString wide;
    for (int i = 0; i < 12; ++i) wide += u"天地玄黄宇宙洪荒日月盈昃辰宿列张abc"_s;
    auto queue = std::make_shared<PrintQueue>();
    queue->PushRequest(Gbk(wide), "title");
    corvane::PrintWorker(queue);
    QVERIFY(CupsPdfQueue::WaitForPdfs(1));

    std::vector<PdfLine> lines = CupsPdfQueue::Lines(CupsPdfQueue::Pdfs().front());
    QVERIFY(lines.size() >= 4);  // title, two or more pieces, rule
    QCOMPARE(lines.front().text, u"title"_s);
    QCOMPARE(lines.back().text, u"-------------"_s);
    const Geometry expected = Expected();
    QString joined;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
      QVERIFY(std::abs(lines[i].left - expected.left) < 0.5);
      QVERIFY2(lines[i].right <= expected.printable_right + 0.5,
               qPrintable(u"%1 > %2"_s.arg(lines[i].right).arg(expected.printable_right)));
      if (i > 1) QVERIFY(std::abs(lines[i].top - lines[i - 1].top - expected.step) < 0.3);
      joined += lines[i].text;
    }
    QVERIFY(lines.size() - 2 >= 2);
    QCOMPARE(joined, wide);
  }

  void twoWaitingRequestsPrintNewerFirst() {
    auto queue = std::make_shared<PrintQueue>();
    queue->PushRequest("older", "first title");
    queue->PushRequest("newer", "second title");
    corvane::PrintWorker(queue);
    corvane::PrintWorker(queue);
    QCOMPARE(queue->Count(), 0u);
    QVERIFY(CupsPdfQueue::WaitForPdfs(2));
    const QStringList pdfs = CupsPdfQueue::Pdfs();
    QCOMPARE(Texts(CupsPdfQueue::Lines(pdfs[0])), u"secondtitle|newer|-------------"_s);
    QCOMPARE(Texts(CupsPdfQueue::Lines(pdfs[1])), u"firsttitle|older|-------------"_s);
  }

  void workersOnTheirOwnThreadsPrintEveryRequest() {
    auto queue = std::make_shared<PrintQueue>();
    QStringList expected;
    for (int i = 1; i <= 3; ++i) {
      queue->PushRequest("text " + std::to_string(i), "title " + std::to_string(i));
      QVERIFY(corvane::StartPrintWorker(queue));
      expected << u"title%1|text%1|-------------"_s.arg(i);
    }
    QTRY_COMPARE_WITH_TIMEOUT(queue->Count(), 0u, 30000);
    QVERIFY(CupsPdfQueue::WaitForPdfs(3));
    QStringList printed;
    for (const QString& pdf : CupsPdfQueue::Pdfs()) printed << Texts(CupsPdfQueue::Lines(pdf));
    printed.sort();
    QCOMPARE(printed, expected);
  }

  void emptyTextPrintsNothing() {
    const QStringList jobs = CupsPdfQueue::Jobs();
    auto queue = std::make_shared<PrintQueue>();
    queue->PushRequest("", "title");
    corvane::PrintWorker(queue);
    QCOMPARE(queue->Count(), 0u);
    // The worker hands its job over before it returns: none means none.
    QCOMPARE(CupsPdfQueue::Jobs(), jobs);
    QVERIFY(CupsPdfQueue::Pdfs().isEmpty());
  }

  // Run with PRINTER naming no queue: then there is no default printer while
  // the test queue still exists for a careless worker to fall back on.
  void noDefaultPrinterPrintsNothing() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is set");
    QVERIFY(!QPrinterInfo::availablePrinterNames().isEmpty());
    const QStringList jobs = CupsPdfQueue::Jobs();
    auto queue = std::make_shared<PrintQueue>();
    queue->PushRequest("text", "title");
    corvane::PrintWorker(queue);
    QCOMPARE(queue->Count(), 0u);
    QCOMPARE(CupsPdfQueue::Jobs(), jobs);
    QVERIFY(CupsPdfQueue::Pdfs().isEmpty());
  }
};

QTEST_MAIN(PrintWorkerCupsTest)
#include "print_worker_cups_test.moc"
