// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The print buttons of the real main window when no default printer is set
// (run with PRINTER naming no queue, while the test queue exists): each
// shows the box, and nothing is queued or printed; the box saves the same
// pages as a PDF file instead.
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "cups_pdf_queue.h"
#include "print/print_worker.h"
#include "tests/app/box_watcher.h"

using namespace Qt::Literals::StringLiterals;
using corvane::test::CupsPdfQueue;
using corvane::test::Gbk;
using corvane::test::PdfLine;

namespace {

// Presses the box's PDF button, then picks target in the save dialog,
// noting where the dialog opened and the name it offered.
class PdfSaver : public QObject {
 public:
  explicit PdfSaver(QString target) : target_(std::move(target)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (auto* save = box->findChild<QPushButton*>(u"IDC_SAVE_PDF"_s)) {
          pressed = true;
          save->click();
        }
      } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        timer_.stop();
        folder = dialog->directory().absolutePath();
        offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        // Typed into the name field, as a user does: selectFile() is undone
        // when the folder's listing arrives, which on a fast run is later.
        auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        QVERIFY(name);
        name->setText(target_);
        static_cast<QDialog*>(dialog)->accept();  // as its Save button does
      }
    });
    timer_.start();
  }

  bool pressed = false;
  QString folder;
  QString offered;

 private:
  QString target_;
  QTimer timer_;
};

// How many lines a page of Qt's PDF printer holds: the first at one line
// step from the top of the printable area, the others while they end on it.
int LinesPerPage() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  QFont font(u"宋体"_s);
  font.setPointSizeF(11);
  const QFontMetricsF metrics(font, &printer);
  const double step = metrics.height() + std::max(0.0, metrics.leading());
  return std::max(1, int(std::floor((printer.height() - metrics.height()) / step)));
}

}  // namespace

class NoPrinterBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QFont::insertSubstitution(u"宋体"_s, u"AR PL UMing CN"_s);
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    QVERIFY(QDir(home_.path()).mkpath(u"Documents"_s));
  }

  void eachPrintButtonShowsTheBox_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("empty");
    QTest::newRow("hanzi pane") << u"IDC_HANZI_PRINT"_s << false;
    QTest::newRow("code pane") << u"IDC_CODE_PRINT"_s << false;
    QTest::newRow("both panes") << u"IDC_PRINT_BOTH"_s << false;
    // Nothing would be printed, so no PDF is offered either.
    QTest::newRow("empty hanzi pane") << u"IDC_HANZI_PRINT"_s << true;
    QTest::newRow("empty code pane") << u"IDC_CODE_PRINT"_s << true;
  }

  void eachPrintButtonShowsTheBox() {
    QFETCH(QString, button);
    QFETCH(bool, empty);
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is set");
    QVERIFY(!QPrinterInfo::availablePrinterNames().isEmpty());
    const QStringList jobs = CupsPdfQueue::Jobs();

    CTranslatorDlg dlg;
    dlg.show();
    if (!empty) {
      dlg.HanziEdit->SetBytes("\xD6\xD0");
      dlg.CodeEdit->SetBytes("0022 ");
    }
    BoxWatcher box;
    dlg.findChild<QPushButton*>(button)->click();
    QVERIFY(box.seen);
    QCOMPARE(box.title, u"Corvane"_s);
    QCOMPARE(box.text, u"没有设置默认打印机!"_s);
    QCOMPARE(box.buttons, empty ? 1 : 2);
    QCOMPARE(box.ownedBy, static_cast<QWidget*>(&dlg));
    QCOMPARE(dlg.PrintQueue->Count(), 0u);
    QCOMPARE(corvane::RunningPrintWorkers(), 0);
    QCOMPARE(CupsPdfQueue::Jobs(), jobs);
  }

  // The pane's lines, under the title and over the closing rule, on the
  // pages the print routine breaks them into; the queue gets nothing.
  void boxSavesThePagesAsPdf() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is set");
    QVERIFY(!QPrinterInfo::availablePrinterNames().isEmpty());
    const QStringList jobs = CupsPdfQueue::Jobs();
    const int per_page = LinesPerPage();
    const int count = per_page * 2 + 5;  // three pages
    QStringList pane;
    for (int n = 1; n <= count; ++n) pane << u"第%1行"_s.arg(n, 3, 10, QChar(u'0'));

    CTranslatorDlg dlg;
    dlg.show();
    dlg.HanziEdit->SetBytes(Gbk(pane.join(u"\r\n"_s)));
    const QString documents = QDir(home_.path()).filePath(u"Documents"_s);
    const QString target = QDir(documents).filePath(u"pages.pdf"_s);
    PdfSaver saver(target);
    dlg.findChild<QPushButton*>(u"IDC_HANZI_PRINT"_s)->click();
    QVERIFY(saver.pressed);
    QCOMPARE(saver.folder, documents);
    QCOMPARE(saver.offered, u"汉字内容.pdf"_s);
    QVERIFY(QFileInfo::exists(target));
    QCOMPARE(CupsPdfQueue::Jobs(), jobs);

    // Document lines: the title, a blank line, the pane, two blank lines and
    // the rule; blank lines take their place but show no text.
    const int document_lines = 2 + count + 3;
    const int pages = (document_lines + per_page - 1) / per_page;
    QCOMPARE(CupsPdfQueue::PageCount(target), pages);
    const std::vector<PdfLine> lines = CupsPdfQueue::Lines(target);
    QCOMPARE(int(lines.size()), 1 + count + 1);
    QVERIFY2(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\d\\d\\d:\\d\\dTEXT\\.\\d\\d$"_s).match(lines.front().text).hasMatch(),
             qPrintable(lines.front().text));
    QCOMPARE(lines.front().page, 1);
    for (int n = 1; n <= count; ++n) {
      const PdfLine& line = lines[n];
      QCOMPARE(line.text, pane[n - 1]);
      QCOMPARE(line.page, (2 + n - 1) / per_page + 1);
    }
    QCOMPARE(lines.back().text, u"-------------"_s);
    QCOMPARE(lines.back().page, pages);
  }

 private:
  QTemporaryDir home_;
};

QTEST_MAIN(NoPrinterBoxTest)
#include "no_printer_box_test.moc"
