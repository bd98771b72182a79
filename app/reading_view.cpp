// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/reading_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "files/byte_file.h"
#include "files/data_files.h"
#include "files/file_exception.h"
#include "desktop/qt_translations.h"

namespace corvane {
namespace {

// Long enough that typing a code does not rebuild the table at each digit.
constexpr int kPauseMs = 150;

// Auto-default is switched off because a push button inside a QDialog has it on by default, and
// Enter pressed in the table or the check box would then click one of the buttons.
QPushButton* MakeButton(const QString& text, const char* id, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(id));
  button->setAccessibleName(name);
  button->setAutoDefault(false);
  return button;
}

// The readings and glosses, read once for every view.
const Glosses* SharedGlosses() {
  // The lambda runs at the first call only, and its result is kept either way: after a failed read
  // every later call returns null without trying the file again. The object is never deleted, so
  // views may hold the pointer until the program ends.
  static const Glosses* const glosses = []() -> const Glosses* {
    try {
      auto parsed = Glosses::Parse(ByteFile::Read(LocateDataFile(QStringLiteral("glosses-en.tsv"))));
      if (parsed) return new Glosses(std::move(*parsed));
    } catch (const FileException& error) {
      qWarning("glosses-en.tsv: %s", qUtf8Printable(error.ErrorMessage()));
    }
    return nullptr;
  }();
  return glosses;
}

}  // namespace

// Builds the widgets, wires them and fills the table before returning. The last step already calls
// both functions in panes, so they must be callable, and whatever they read must be ready, when
// the view is made.
ReadingView::ReadingView(Panes panes, QWidget* parent) : QDialog(parent), panes_(std::move(panes)) {
  setObjectName(QStringLiteral("IDD_READING"));
  setSizeGripEnabled(true);

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("IDC_READING_NOTE"));
  note_->setAccessibleName(tr("读法说明"));
  gloss_ = new QCheckBox(tr("显示英文释义(&G)"), this);
  gloss_->setObjectName(QStringLiteral("IDC_READING_GLOSS"));
  gloss_->setAccessibleName(tr("显示英文释义"));
  // Readers of English read the glosses; readers of Chinese ask for them.
  gloss_->setChecked(InstalledLanguage() == Language::English);

  table_ = new QTableWidget(this);
  table_->setObjectName(QStringLiteral("IDC_READING_TABLE"));
  table_->setAccessibleName(tr("电报读法表"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setWordWrap(false);
  table_->verticalHeader()->setVisible(false);
  // Rows as high as a line of text, not the style's roomy default.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setStretchLastSection(true);

  auto* copy = MakeButton(tr("复制(&C)"), "IDC_READING_COPY", tr("复制读法"), this);
  auto* save = MakeButton(tr("保存(&S)..."), "IDC_READING_SAVE", tr("保存读法为 CSV 或 HTML 文件"), this);
  auto* print = MakeButton(tr("打印(&P)"), "IDC_READING_PRINT", tr("打印读法"), this);
  auto* pdf = MakeButton(tr("存为PDF文件(&D)..."), "IDC_READING_PDF", tr("把读法存为PDF文件"), this);
  auto* close = MakeButton(tr("关闭"), "IDC_READING_CLOSE", tr("关闭读法窗口"), this);

  auto* top = new QHBoxLayout;
  // The stretch of 1 gives the note all the spare width and so keeps the check box at the right
  // edge.
  top->addWidget(note_, 1);
  top->addWidget(gloss_);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {copy, save, print, pdf}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  resize(640, 420);

  refresh_ = new QTimer(this);
  // Each start() of a running timer begins the pause anew. Changes at 0, 100 and 200 ms therefore
  // give a single refresh at 350 ms.
  refresh_->setSingleShot(true);
  refresh_->setInterval(kPauseMs);
  connect(refresh_, &QTimer::timeout, this, &ReadingView::Refresh);
  // Connected after the box got its first state, so that setting it did not run Refresh while
  // table_ and refresh_ were still null.
  connect(gloss_, &QCheckBox::toggled, this, &ReadingView::Refresh);
  connect(copy, &QPushButton::clicked, this, &ReadingView::OnCopy);
  connect(save, &QPushButton::clicked, this, &ReadingView::OnSave);
  connect(print, &QPushButton::clicked, this, &ReadingView::OnPrint);
  connect(pdf, &QPushButton::clicked, this, &ReadingView::OnSavePdf);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  ChooseSavePath = [this] { return DefaultChoosePath(false); };
  ChoosePdfPath = [this] { return DefaultChoosePath(true); };
  Refresh();
}

// A hidden view does no work and does not remember that it missed a change, so whoever shows it
// again must call Refresh first.
void ReadingView::PanesChanged() {
  if (isVisible()) refresh_->start();
}

bool ReadingView::GlossShown() const { return gloss_->isChecked(); }

// Takes a snapshot of the panes in book_ and reading_, then fills the widgets from it. Copying,
// saving and printing use the same snapshot, so they give what the table shows, even if the panes
// changed within the last pause.
void ReadingView::Refresh() {
  // This run covers a refresh that is still waiting; without the stop the table would be rebuilt
  // twice.
  refresh_->stop();
  ReadingSources sources = panes_.sources();
  // The glosses are supplied here, whatever the owner's function put in that field, and are null
  // when their file could not be read.
  sources.glosses = SharedGlosses();
  book_ = sources.book;
  reading_ = ReadText(panes_.text(), sources, kMostRows);
  setWindowTitle(ReadingTitle(book_));
  const bool gloss = GlossShown();
  const QStringList headings = ReadingHeadings(book_, gloss);
  // clear() removes cells and headings but keeps the row and column counts, so both are set again
  // below. The column count comes before the labels because labels are given only to columns that
  // exist.
  table_->clear();
  table_->setColumnCount(static_cast<int>(headings.size()));
  table_->setHorizontalHeaderLabels(headings);
  table_->setRowCount(static_cast<int>(reading_.rows.size()));
  for (int r = 0; r < static_cast<int>(reading_.rows.size()); ++r) {
    const QStringList fields = ReadingFields(reading_.rows[static_cast<std::size_t>(r)], gloss);
    // The table owns the items: setItem takes each one over, and clear() deletes them at the next
    // refresh.
    for (int c = 0; c < fields.size(); ++c) table_->setItem(r, c, new QTableWidgetItem(fields.at(c)));
  }
  table_->resizeColumnsToContents();
  const int count = static_cast<int>(reading_.rows.size());
  // The cut case is tested first, since the number of rows shown would otherwise be announced as
  // the total.
  note_->setText(reading_.cut ? tr("只列出前 %1 个字。").arg(kMostRows)
                 : count == 0 ? tr("汉字窗口中没有汉字。")
                              : tr("共 %1 个字。").arg(count));
}

// Built from the snapshot rather than from the cells. Headings and rows use the same gloss value,
// so that their columns agree.
ReadingTable ReadingView::Table() const {
  ReadingTable table;
  table.title = ReadingTitle(book_);
  const bool gloss = GlossShown();
  table.headings = ReadingHeadings(book_, gloss);
  for (const ReadingRow& row : reading_.rows) table.rows.push_back(ReadingFields(row, gloss));
  return table;
}

void ReadingView::OnCopy() { QApplication::clipboard()->setText(ReadingAsTabs(Table())); }

// A file error ends here in a box and nothing is returned, so the callers do not learn whether the
// file was written. Exceptions of other types pass through.
void ReadingView::Write(const QString& path, const QByteArray& bytes) {
  try {
    ByteFile::Save(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const FileException& error) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Corvane"), error.ErrorMessage(), QMessageBox::Ok, this);
    box.exec();
  }
}

void ReadingView::OnSave() {
  const QString path = ChooseSavePath();
  if (path.isEmpty()) return;
  // The last suffix decides, in any letter case: "a.HTM" is written as HTML, "a.html.csv" and
  // "a.txt" as CSV.
  const QString suffix = QFileInfo(path).suffix().toLower();
  const bool html = suffix == QLatin1String("html") || suffix == QLatin1String("htm");
  Write(path, html ? ReadingAsHtml(Table()) : ReadingAsCsv(Table()));
}

void ReadingView::OnSavePdf() {
  const QString path = ChoosePdfPath();
  if (path.isEmpty()) return;
  Write(path, ReadingAsPdf(Table()));
}

void ReadingView::OnPrint() {
  // Prints straight to the default printer, with no print dialog in between.
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    // As the window's print buttons do: the pages are offered as a PDF file.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Corvane"), tr("没有设置默认打印机!"), QMessageBox::Ok, this);
    QPushButton* savePdf = box.addButton(tr("存为PDF文件(&S)..."), QMessageBox::ActionRole);
    savePdf->setObjectName(QStringLiteral("IDC_SAVE_PDF"));
    savePdf->setAccessibleName(tr("存为PDF文件"));
    box.exec();
    // Asked after the box has closed, so the file dialog does not open on top of it.
    if (box.clickedButton() == savePdf) OnSavePdf();
    return;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(ReadingTitle(book_));
  PrintReading(Table(), printer);
}

QString ReadingView::DefaultChoosePath(bool pdf) {
  const QString csv = tr("CSV 文件 (*.csv)"), html = tr("HTML 文件 (*.html *.htm)"), pdfFilter = tr("PDF file(*.pdf)");
  QFileDialog dialog(this);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // lastFolder_ is empty until a first path is chosen, and its folder may have been removed since;
  // in both cases the dialog starts in the documents folder.
  dialog.setDirectory(QFileInfo(lastFolder_).isDir()
                          ? lastFolder_
                          : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  dialog.setNameFilters(pdf ? QStringList{pdfFilter} : QStringList{csv, html});
  // The suffix is added to a name typed without one, and OnSave picks the format by it: "list"
  // becomes "list.csv" and is written as CSV.
  dialog.setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
  // The suffix follows the filter chosen.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, html](const QString& filter) {
    dialog.setDefaultSuffix(filter == html ? QStringLiteral("html") : QStringLiteral("csv"));
  });
  dialog.selectFile(ReadingTitle(book_));
  // A cancelled dialog leaves lastFolder_ as it was.
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString chosen = dialog.selectedFiles().value(0);
  lastFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

}  // namespace corvane
