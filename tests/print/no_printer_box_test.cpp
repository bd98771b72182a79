// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The print buttons of the real main window when no default printer is set
// (run with PRINTER naming no queue, while the test queue exists): each
// shows the box, and nothing is queued or printed.
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "cups_pdf_queue.h"
#include "print/print_worker.h"
#include "tests/app/box_watcher.h"

using namespace Qt::Literals::StringLiterals;
using corvane::test::CupsPdfQueue;

class NoPrinterBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void eachPrintButtonShowsTheBox_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("hanzi pane") << u"IDC_HANZI_PRINT"_s;
    QTest::newRow("code pane") << u"IDC_CODE_PRINT"_s;
    QTest::newRow("both panes") << u"IDC_PRINT_BOTH"_s;
  }

  void eachPrintButtonShowsTheBox() {
    QFETCH(QString, button);
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is set");
    QVERIFY(!QPrinterInfo::availablePrinterNames().isEmpty());
    const QStringList jobs = CupsPdfQueue::Jobs();

    CTranslatorDlg dlg;
    dlg.show();
    dlg.HanziEdit->SetBytes("\xD6\xD0");
    dlg.CodeEdit->SetBytes("0022 ");
    BoxWatcher box;
    dlg.findChild<QPushButton*>(button)->click();
    QVERIFY(box.seen);
    QCOMPARE(box.title, u"Corvane"_s);
    QCOMPARE(box.text, u"没有设置默认打印机!"_s);
    QCOMPARE(box.buttons, 1);
    QCOMPARE(box.ownedBy, static_cast<QWidget*>(&dlg));
    QCOMPARE(dlg.PrintQueue->Count(), 0u);
    QCOMPARE(corvane::RunningPrintWorkers(), 0);
    QCOMPARE(CupsPdfQueue::Jobs(), jobs);
  }
};

QTEST_MAIN(NoPrinterBoxTest)
#include "no_printer_box_test.moc"
