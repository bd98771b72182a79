// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The three print buttons of the real main window, printing on the CUPS PDF
// queue: which pane, which title, the framing and the blank lines.
#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/pane_edit.h"
#include "app/song_font.h"
#include "app/translator_dlg.h"
#include "cups_pdf_queue.h"
#include "print/print_worker.h"

using namespace Qt::Literals::StringLiterals;
using corvane::test::CupsPdfQueue;
using corvane::test::Gbk;
using corvane::test::PdfLine;

namespace {

// Drives the real window: a row of test data fills both panes with GBK bytes, one button is
// clicked, and the test waits for the PDF and for the print workers to end before reading the page
// back as lines. Text is compared exactly, while blank lines are checked through position, as
// whole multiples of the line step worked out here from the default printer's font metrics. Each
// test starts on an idle queue with its output cleared, so the PDF it finds comes from its own
// click.
double LineStepPoints() {
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  QFont font(corvane::SongFamily());
  font.setPointSizeF(11);
  const QFontMetricsF metrics(font, &printer);
  // Metrics for a printer are in device dots, hence the scaling to points: at 1200 dpi a 200-dot
  // step is 12 pt. A negative leading counts as zero.
  return (metrics.height() + std::max(0.0, metrics.leading())) * 72.0 / printer.resolution();
}

}  // namespace

class PrintButtonsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    corvane::RegisterSongSubstitution();
    QVERIFY(!QPrinterInfo::defaultPrinter().isNull());
  }
  void init() {
    // Idle comes before clearing, since a job still running could drop its PDF into the emptied
    // output.
    QVERIFY(CupsPdfQueue::Idle());
    CupsPdfQueue::ClearOutput();
  }

  void printsPanes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hanzi");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");
    // Printed lines after the title and the line each is on (the title is
    // line 1); the rule closes every page.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("at");

    const QString hanzi = u"你好\r\n世界"_s;
    const QString code = u"0132 1170 \r\n0013 4544 "_s;
    QTest::newRow("hanzi pane") << u"IDC_HANZI_PRINT"_s << hanzi << code << u"TEXT"_s
                                << QStringList{u"你好"_s, u"世界"_s, u"-------------"_s}
                                << QList<int>{3, 4, 7};
    QTest::newRow("hanzi pane with final line break")
        << u"IDC_HANZI_PRINT"_s << hanzi + u"\r\n"_s << code << u"TEXT"_s
        << QStringList{u"你好"_s, u"世界"_s, u"-------------"_s} << QList<int>{3, 4, 8};
    QTest::newRow("code pane") << u"IDC_CODE_PRINT"_s << hanzi << code << u"TELEX"_s
                               << QStringList{u"01321170"_s, u"00134544"_s, u"-------------"_s}
                               << QList<int>{3, 4, 7};
    QTest::newRow("both panes")
        << u"IDC_PRINT_BOTH"_s << hanzi << code << u"TEXT"_s
        << QStringList{u"汉字内容："_s, u"你好"_s, u"世界"_s, u"电报码内容："_s, u"01321170"_s,
                       u"00134544"_s, u"-------------"_s}
        << QList<int>{3, 4, 5, 7, 8, 9, 12};
    QTest::newRow("both panes empty")
        << u"IDC_PRINT_BOTH"_s << QString() << QString() << u"TEXT"_s
        << QStringList{u"汉字内容："_s, u"电报码内容："_s, u"-------------"_s}
        << QList<int>{3, 6, 10};
  }

  void printsPanes() {
    QFETCH(QString, button);
    QFETCH(QString, hanzi);
    QFETCH(QString, code);
    QFETCH(QString, kind);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, at);

    CTranslatorDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.HanziEdit->SetBytes(Gbk(hanzi));
    dlg.CodeEdit->SetBytes(Gbk(code));

    // Titles carry whole minutes and seconds.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    QTest::mouseClick(dlg.findChild<QPushButton*>(button), Qt::LeftButton);
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(CupsPdfQueue::WaitForPdfs(1));
    QTRY_COMPARE(corvane::RunningPrintWorkers(), 0);
    QCOMPARE(dlg.PrintQueue->Count(), 0u);

    const QString pdf = CupsPdfQueue::Pdfs().front();
    QVERIFY2(QFileInfo(pdf).fileName().startsWith(u"Corvane-job_"_s), qPrintable(pdf));
    const std::vector<PdfLine> printed = CupsPdfQueue::Lines(pdf);
    // A wrong count ends the test here, which keeps the indexing of printed and at below in range.
    QCOMPARE(int(printed.size()), lines.size() + 1);

    // "2026-05-09 14:07 TEXT.36", read without its spaces.
    const QRegularExpression title(u"^(\\d{4}-\\d\\d-\\d\\d)(\\d\\d:\\d\\d)%1\\.(\\d\\d)$"_s.arg(kind));
    const auto match = title.match(printed[0].text);
    QVERIFY2(match.hasMatch(), qPrintable(printed[0].text));
    const QDateTime stamp = QDateTime::fromString(
        match.captured(1) + u' ' + match.captured(2) + u':' + match.captured(3), u"yyyy-MM-dd HH:mm:ss"_s);
    QVERIFY2(stamp >= before && stamp <= after, qPrintable(stamp.toString()));

    QStringList texts;
    for (std::size_t i = 1; i < printed.size(); ++i) texts << printed[i].text;
    QCOMPARE(texts, lines);
    // Blank lines show as whole steps; the Latin and Chinese glyph boxes sit
    // a point or two apart, far less than a step.
    const double step = LineStepPoints();
    for (int i = 0; i < lines.size(); ++i) {
      const double offset = printed[i + 1].top - printed[0].top;
      // A line expected at 4 lies three steps below the title, hence the minus one.
      QVERIFY2(std::abs(offset - (at[i] - 1) * step) < 2,
               qPrintable(u"%1: %2 pt below the title, expected line %3"_s.arg(lines[i]).arg(offset).arg(at[i])));
    }
  }

  void emptyHanziPanePrintsNothing() {
    const QStringList jobs = CupsPdfQueue::Jobs();
    CTranslatorDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::mouseClick(dlg.findChild<QPushButton*>(u"IDC_HANZI_PRINT"_s), Qt::LeftButton);
    // Workers must have ended before the job lists are compared, or one could still add a job
    // afterwards.
    QTRY_COMPARE(corvane::RunningPrintWorkers(), 0);
    QCOMPARE(dlg.PrintQueue->Count(), 0u);
    QCOMPARE(CupsPdfQueue::Jobs(), jobs);
  }
};

QTEST_MAIN(PrintButtonsTest)
#include "print_buttons_test.moc"
