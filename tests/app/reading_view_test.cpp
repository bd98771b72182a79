// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The reading view on the shipped data: the rows of a twelve-code
// telegram, the gloss column on request, following the text, and the
// table copied, saved as CSV and HTML (read back by Python's own parsers)
// and as PDF (read back by pdftotext).

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/reading_export.h"
#include "app/reading_view.h"
#include "files/byte_file.h"
#include "files/data_files.h"
#include "hover_texts.h"
#include "translate/book_facts.h"
#include "translate/telegraph_table.h"

using corvane::CodeBook;

namespace {

// 父母亲病重速回勿念陈大文 in the mainland book.
const QString kTelegram = QStringLiteral("3637 3018 6024 4016 6850 6643 0932 0543 1819 7115 1129 2429");

// The fields of each row as Python's csv and html.parser read the file.
QList<QStringList> ParsedByPython(const QString& path, bool html) {
  // The script takes the path and the kind and prints the rows as one JSON array of arrays. For
  // CSV, utf-8-sig drops a leading byte order mark, and newline="" leaves line breaks inside
  // quoted fields to the csv reader. For HTML, text counts only between the start and end of a td
  // or th, so headings outside the table and the white space between tags are left out, and the
  // parser turns character references back into characters.
  static const char* const kScript = R"(
import csv, json, sys
from html.parser import HTMLParser
path, kind = sys.argv[1], sys.argv[2]
rows = []
if kind == "csv":
    with open(path, newline="", encoding="utf-8-sig") as f:
        rows = [row for row in csv.reader(f)]
else:
    class Cells(HTMLParser):
        def __init__(self):
            super().__init__()
            self.cell = None
        def handle_starttag(self, tag, attrs):
            if tag == "tr": rows.append([])
            if tag in ("td", "th"): self.cell = ""
        def handle_endtag(self, tag):
            if tag in ("td", "th"):
                rows[-1].append(self.cell)
                self.cell = None
        def handle_data(self, data):
            if self.cell is not None: self.cell += data
    with open(path, encoding="utf-8") as f:
        Cells().feed(f.read())
print(json.dumps(rows, ensure_ascii=False))
)";
  QProcess python;
  // With -c the script's own arguments start at sys.argv[1], so the path comes first and the kind
  // second.
  python.start(QStringLiteral(CORVANE_PYTHON), {QStringLiteral("-c"), QString::fromUtf8(kScript), path,
                                                html ? QStringLiteral("html") : QStringLiteral("csv")});
  // A failed or overlong run gives no rows at all. That cannot pass for a good result, because
  // Expected holds at least the headings row.
  if (!python.waitForFinished(30000) || python.exitCode() != 0) {
    qWarning("python: %s", python.readAllStandardError().constData());
    return {};
  }
  QList<QStringList> rows;
  for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
    QStringList fields;
    for (const QJsonValue& f : row.toArray()) fields << f.toString();
    rows << fields;
  }
  return rows;
}

// The headings count as row 0, since both kinds of file are expected to start with them. One
// comparison then covers headings, order and every field.
QList<QStringList> Expected(const corvane::ReadingTable& table) {
  QList<QStringList> rows = {table.headings};
  for (const QStringList& row : table.rows) rows << row;
  return rows;
}

}  // namespace

// The view under test reads text_, book_, table_ and facts_ through callbacks. A test changes
// these members and then calls the view, instead of handing it new values.
class ReadingViewTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void twelveCodeTelegram();
  void followsTheTextAndTheBook();
  void csvAndHtmlReadBackByParsers();
  void savedFilesAndPdfHoldTheRows();

 private:
  // The callbacks of the view hold this object's address, so a view must not outlive the test
  // object.
  std::unique_ptr<corvane::ReadingView> View();

  std::unique_ptr<ShippedData> data_;
  // The view is given the address of this member, so assigning another table here is enough to
  // change what it reads.
  corvane::TelegraphTable table_;
  corvane::BookFacts facts_;
  // Has to name the book that table_ was loaded from; a test that changes one changes the other
  // too.
  CodeBook book_ = CodeBook::Mainland;
  QString text_;
};

// Everything is set again for each test, because followsTheTextAndTheBook leaves another text,
// book and table behind.
void ReadingViewTest::init() {
  data_ = std::make_unique<ShippedData>();
  table_ = corvane::TelegraphTable(corvane::ByteFile::Read(QStringLiteral(CORVANE_DATA_DIR "/telex.dat")));
  facts_ = *corvane::BookFacts::Parse(corvane::ByteFile::Read(QStringLiteral(CORVANE_DATA_DIR "/telex-books.tsv")));
  book_ = CodeBook::Mainland;
  // Twelve characters, in the order of the twelve codes in kTelegram.
  text_ = QStringLiteral("父母亲病重速回勿念陈大文");
}

void ReadingViewTest::cleanup() { data_.reset(); }

std::unique_ptr<corvane::ReadingView> ReadingViewTest::View() {
  corvane::ReadingView::Panes panes;
  panes.text = [this] { return text_; };
  // The sources are put together at each call, so the view gets the book as it is at that moment.
  panes.sources = [this] {
    corvane::ReadingSources s;
    s.table = &table_;
    s.facts = &facts_;
    s.book = book_;
    return s;
  };
  auto view = std::make_unique<corvane::ReadingView>(panes);
  view->show();
  return view;
}

// Goes from the text to the rows: each character gives one row, and the codes read down the first
// column must make up the telegram again.
void ReadingViewTest::twelveCodeTelegram() {
  auto view = View();
  auto* table = view->findChild<QTableWidget*>(QStringLiteral("IDC_READING_TABLE"));
  auto* gloss = view->findChild<QCheckBox*>(QStringLiteral("IDC_READING_GLOSS"));
  QVERIFY(table && gloss);
  QCOMPARE(view->windowTitle(), QStringLiteral("电报读法（大陆码本）"));
  // Readers of Chinese see the reading; the gloss is theirs on request.
  QVERIFY(!gloss->isChecked());
  // Code, character, the other book's reading and Mandarin. The gloss comes as a fifth column
  // after these, so the first four keep their places.
  QCOMPARE(table->columnCount(), 4);
  gloss->click();
  QCOMPARE(table->columnCount(), 5);
  QCOMPARE(table->rowCount(), 12);
  QStringList codes;
  for (int r = 0; r < 12; ++r) codes << table->item(r, 0)->text();
  // Joining the codes checks their number and order as well as their values.
  QCOMPARE(codes.join(QLatin1Char(' ')), kTelegram);
  const auto row = [&](int r) {
    QStringList fields;
    for (int c = 0; c < table->columnCount(); ++c) fields << table->item(r, c)->text();
    return fields;
  };
  // The third field stays empty for 父, while the rows for 亲 and 陈 below have a traditional form
  // there.
  QCOMPARE(row(0), (QStringList{QStringLiteral("3637"), QStringLiteral("父"), QString(), QStringLiteral("fù"),
                                QStringLiteral("father; Kangxi radical 88")}));
  // The Taiwan book reads the code as the traditional form.
  QCOMPARE(row(2).mid(0, 4), (QStringList{QStringLiteral("6024"), QStringLiteral("亲"), QStringLiteral("親"),
                                          QStringLiteral("qīn")}));
  // Row 9 is the tenth code, counted from 0. Taking four fields leaves the wording of the gloss
  // out of the comparison.
  QCOMPARE(row(9).mid(0, 4), (QStringList{QStringLiteral("7115"), QStringLiteral("陈"), QStringLiteral("陳"),
                                          QStringLiteral("chén")}));
  QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("台湾码本读作"));
}

void ReadingViewTest::followsTheTextAndTheBook() {
  auto view = View();
  auto* table = view->findChild<QTableWidget*>(QStringLiteral("IDC_READING_TABLE"));
  // 偷 is 0262 in the mainland book, which the Taiwan book reads as 傔;
  // spaces, line breaks and ASCII make no rows.
  text_ = QStringLiteral("偷 \nab1872年");
  // Of the text above only 偷 and 年 make rows. The digits 1872 are not taken as a code, although
  // there are four of them. The new rows may come a little later, hence the wait on the count.
  view->PanesChanged();
  QTRY_COMPARE(table->rowCount(), 2);
  QCOMPARE(table->item(0, 0)->text(), QStringLiteral("0262"));
  QCOMPARE(table->item(0, 2)->text(), QStringLiteral("傔"));
  QCOMPARE(table->item(1, 1)->text(), QStringLiteral("年"));
  // Book and table are both changed before Refresh, so the view never reads one book's table under
  // the other book's name.
  book_ = CodeBook::Taiwan;
  table_ = corvane::TelegraphTable(corvane::ByteFile::Read(QStringLiteral(CORVANE_DATA_DIR "/telex-tw.dat")));
  // Nothing waits after this call: the title, headings and rows must be up to date when it
  // returns.
  view->Refresh();
  QCOMPARE(view->windowTitle(), QStringLiteral("电报读法（台湾码本）"));
  QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("大陆码本读作"));
  // The Taiwan book files 偷 under another code.
  QVERIFY(table->item(0, 0)->text() != QStringLiteral("0262"));
  // The character column still shows the text itself; the change of book only changes how it is
  // coded.
  QCOMPARE(table->item(0, 1)->text(), QStringLiteral("偷"));
}

// Works on a table made by hand, with no window, so that fields can hold characters a real gloss
// might not.
void ReadingViewTest::csvAndHtmlReadBackByParsers() {
  // Fields that need quoting or escaping, beside a real row.
  corvane::ReadingTable table;
  table.title = QStringLiteral("电报读法 <&>");
  table.headings = QStringList{QStringLiteral("电码"), QStringLiteral("汉字"), QStringLiteral("英文释义")};
  // The second row has a comma, quotes, a line break and markup characters. The third starts and
  // ends with an empty field, which must not be dropped, and its character lies outside the basic
  // plane, so it takes two QChars.
  table.rows = {QStringList{QStringLiteral("3637"), QStringLiteral("父"), QStringLiteral("father; Kangxi radical 88")},
                QStringList{QStringLiteral("0001"), QStringLiteral("a,b"), QStringLiteral("say \"hi\"\nnext <line> & more")},
                QStringList{QString(), QStringLiteral("𠮷"), QString()}};
  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("t.csv")), html = dir.filePath(QStringLiteral("t.html"));
  const QByteArray csvBytes = corvane::ReadingAsCsv(table);
  // The mark and the line ends are looked for in the bytes, because Python would read the file
  // just as well without the mark or with plain LF.
  QVERIFY(csvBytes.startsWith("\xEF\xBB\xBF"));
  QVERIFY(csvBytes.contains("\r\n"));
  corvane::ByteFile::Save(csv, csvBytes.toStdString());
  corvane::ByteFile::Save(html, corvane::ReadingAsHtml(table).toStdString());
  QCOMPARE(ParsedByPython(csv, false), Expected(table));
  QCOMPARE(ParsedByPython(html, true), Expected(table));
  // The parser above gathers table cells only, so the escaped title needs a check of its own.
  QVERIFY(corvane::ReadingAsHtml(table).contains("<h1>电报读法 &lt;&amp;&gt;</h1>"));
  // The clipboard's text: tabs between fields, a line break inside one
  // made a space.
  QCOMPARE(corvane::ReadingAsTabs(table).split(QLatin1Char('\n')).at(2),
           QStringLiteral("0001\ta,b\tsay \"hi\" next <line> & more"));
}

void ReadingViewTest::savedFilesAndPdfHoldTheRows() {
  auto view = View();
  // The files are saved with the gloss column switched on.
  view->findChild<QCheckBox*>(QStringLiteral("IDC_READING_GLOSS"))->click();
  QTemporaryDir dir;
  for (const QString& name : {QStringLiteral("reading.csv"), QStringLiteral("reading.html")}) {
    // Stands in for the save dialog. Between the two rounds only the file name differs, so its
    // ending must decide whether CSV or HTML is written.
    view->ChooseSavePath = [&] { return dir.filePath(name); };
    view->OnSave();
    QCOMPARE(ParsedByPython(dir.filePath(name), name.endsWith(QLatin1String("html"))), Expected(view->Table()));
  }
  view->OnCopy();
  QCOMPARE(QApplication::clipboard()->text(), corvane::ReadingAsTabs(view->Table()));

  const QString pdf = dir.filePath(QStringLiteral("reading.pdf"));
  view->ChoosePdfPath = [&] { return pdf; };
  view->OnSavePdf();
  QProcess text;
  // The -layout option keeps the fields of a row side by side on one line, which the search below
  // relies on, and the last argument sends the text to standard output.
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  // Also fails when pdftotext could not be started, so the test needs that program installed.
  QVERIFY(text.waitForFinished(30000));
  QCOMPARE(text.exitCode(), 0);
  const QString pages = QString::fromUtf8(text.readAllStandardOutput());
  QVERIFY2(pages.contains(QStringLiteral("电报读法（大陆码本）")), qPrintable(pages));
  // Each row on a line of its own, its fields in order.
  const QStringList lines = pages.split(QLatin1Char('\n'));
  // The other book's reading, field 2, is left out because it may be empty.
  for (const QStringList& row : view->Table().rows) {
    const QString code = row.at(0), character = row.at(1), mandarin = row.at(3);
    // Looks for one line with the code, then the character, then the Mandarin to the right of it,
    // such as 3637, 父, fù. A field that is not on the line has index -1 and so fails the
    // comparison.
    const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
      const qsizetype c = line.indexOf(code), h = line.indexOf(character), m = line.indexOf(mandarin);
      return c >= 0 && h > c && m > h;
    });
    QVERIFY2(found, qPrintable(code + QLatin1Char(' ') + character + QLatin1Char('\n') + pages));
  }
}

QTEST_MAIN(ReadingViewTest)
#include "reading_view_test.moc"
