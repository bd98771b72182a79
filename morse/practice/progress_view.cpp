// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/progress_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

#include "files/byte_file.h"
#include "files/file_exception.h"
#include "morse/practice/copy_score.h"
#include "morse/practice/koch_order.h"
#include "morse/practice/progress_store.h"

namespace corvane {
namespace {

// The chart deletes the series it removes, but removeAxis hands the axis back to the caller, so
// each is deleted here. Pointers to the old series are invalid afterwards until the caller builds
// new ones.
void ClearChart(QChart* chart) {
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
}

// The view takes ownership of the chart and the parent owns the view, so neither is deleted by
// hand.
QChartView* MakeChartView(QChart* chart, const char* id, const QString& name, QWidget* parent) {
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QLatin1String(id));
  view->setAccessibleName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(360, 200);
  view->setFocusPolicy(Qt::TabFocus);  // so that a screen reader's user reaches its description
  return view;
}

}  // namespace

// The store is read on each refresh and export, so it must not be null and must stay alive as long
// as the view is used. The charts start without an owner and get one when MakeChartView wraps
// them.
ProgressView::ProgressView(const ProgressStore* store, QWidget* parent)
    : QWidget(parent), store_(store), accuracyChart_(new QChart), errorChart_(new QChart) {
  setObjectName(QStringLiteral("IDC_PROGRESS"));
  setAccessibleName(tr("练习进度"));

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("IDC_PROGRESS_SUMMARY"));
  summary_->setAccessibleName(tr("练习进度摘要"));
  summary_->setWordWrap(true);

  accuracyChart_->setTitle(tr("各轮准确率"));
  errorChart_->setTitle(tr("各字符的错误次数"));
  accuracyView_ = MakeChartView(accuracyChart_, "IDC_PROGRESS_ACCURACY", tr("各轮准确率图"), this);
  errorView_ = MakeChartView(errorChart_, "IDC_PROGRESS_ERRORS", tr("各字符错误次数图"), this);

  export_ = new QPushButton(tr("导出 CSV(&E)..."), this);
  export_->setObjectName(QStringLiteral("IDC_EXPORT_CSV"));
  export_->setAccessibleName(tr("把练习记录导出为 CSV 文件"));
  export_->setAccessibleDescription(tr("每轮一行：日期、课、速度、字符数、错误和得分"));
  // In a dialog, an auto-default button can be pressed by Enter from another field; this keeps the
  // export to a deliberate press.
  export_->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(accuracyView_, 1);
  layout->addWidget(errorView_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(export_);
  layout->addLayout(buttons);

  connect(export_, &QPushButton::clicked, this, &ProgressView::OnExportCsv);
  // Held as a replaceable function, so the path can come from elsewhere than a dialog. An empty
  // string means that the user cancelled.
  ChooseCsvPath = [this] {
    QFileDialog dialog(this, tr("导出练习记录"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                           QStringLiteral("/corvane-practice.csv"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("CSV 文件 (*.csv)"), tr("所有文件 (*)")});
    // A name typed without an extension gets one: "log" becomes "log.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  // Comes last because it fills the summary, charts and views created above.
  Refresh();
}

ProgressView::~ProgressView() = default;

// Reads the store afresh and rebuilds both charts. Nothing here watches the store, so a round
// added later appears only after another call.
void ProgressView::Refresh() {
  BuildAccuracy();
  BuildErrors();
}

void ProgressView::BuildAccuracy() {
  ClearChart(accuracyChart_);
  const std::vector<PracticeRound> rounds = store_->Rounds();
  accuracy_ = new QLineSeries;
  accuracy_->setName(tr("准确率"));
  accuracy_->setPointsVisible(true);
  // QDateTimeAxis places points by milliseconds since the epoch, so the times are converted to
  // that.
  for (const PracticeRound& round : rounds)
    accuracy_->append(static_cast<qreal>(round.playedAt.toMSecsSinceEpoch()), round.score);

  // Without rounds both ends are the present moment, and the widening below turns that into a day
  // around now.
  QDateTime first = QDateTime::currentDateTimeUtc();
  QDateTime last = first;
  if (!rounds.empty()) {
    // Rounds come oldest first, so the first and last of them bound the time axis.
    first = rounds.front().playedAt;
    last = rounds.back().playedAt;
  }
  // An axis of little or no width would be unreadable. A single round at 15:00 gives a range from
  // 03:00 that day to 03:00 the next; rounds at 09:00 and 09:40 give 21:00 the evening before to
  // 21:40.
  if (first.secsTo(last) < 3600) {  // one round, or rounds of one sitting: a day around them
    first = first.addSecs(-12 * 3600);
    last = last.addSecs(12 * 3600);
  }
  passMark_ = new QLineSeries;
  passMark_->setName(tr("升级线 %1%").arg(kPassPercent));
  // Two points at the ends of the axis make a level line across the whole chart, so they are added
  // only after the range is widened.
  passMark_->append(static_cast<qreal>(first.toMSecsSinceEpoch()), kPassPercent);
  passMark_->append(static_cast<qreal>(last.toMSecsSinceEpoch()), kPassPercent);
  QPen dashed = passMark_->pen();
  dashed.setStyle(Qt::DashLine);
  passMark_->setPen(dashed);

  accuracyChart_->addSeries(accuracy_);
  accuracyChart_->addSeries(passMark_);
  auto* time = new QDateTimeAxis;
  time->setFormat(QStringLiteral("yyyy-MM-dd"));
  time->setRange(first, last);
  auto* percent = new QValueAxis;
  percent->setRange(0, 100);
  percent->setLabelFormat(QStringLiteral("%d"));
  percent->setTitleText(tr("得分 (%)"));
  accuracyChart_->addAxis(time, Qt::AlignBottom);
  accuracyChart_->addAxis(percent, Qt::AlignLeft);
  // A series can be attached only to an axis of the same chart, so this follows addSeries and
  // addAxis. Without it the points would not be scaled to the ranges set above.
  for (QLineSeries* series : {accuracy_, passMark_}) {
    series->attachAxis(time);
    series->attachAxis(percent);
  }

  // The same sentence serves as the visible summary and as the chart's description for screen
  // readers; the count passed to tr fills %n and picks the plural form.
  const QString summary =
      rounds.empty()
          ? tr("还没有练习记录。")
          : tr("共 %n 轮；最近一轮：第 %1 课，得分 %2%。", nullptr, static_cast<int>(rounds.size()))
                .arg(rounds.back().lesson)
                .arg(rounds.back().score, 0, 'f', 0);
  summary_->setText(summary);
  accuracyView_->setAccessibleDescription(summary);
}

void ProgressView::BuildErrors() {
  ClearChart(errorChart_);
  // Called without a count, this sums all rounds kept. Characters never copied wrongly are
  // included and get a bar of height 0.
  const Tallies tallies = store_->CharacterTallies();
  // The characters sent, in Koch order, then any an own text added.
  std::string characters;
  for (char c : kKochOrder)
    if (tallies.count(c)) characters += c;
  for (const auto& [c, tally] : tallies)
    if (kKochOrder.find(c) == std::string_view::npos) characters += c;

  auto* set = new QBarSet(tr("错误次数"));
  QStringList categories;
  int most = 0;
  std::vector<std::pair<int, char>> ranked;
  // Bars and category labels are matched by position alone, so both are appended in the same pass.
  for (char c : characters) {
    const int errors = tallies.at(c).errors;
    *set << errors;
    categories << QString(QLatin1Char(c));
    most = std::max(most, errors);
    if (errors > 0) ranked.emplace_back(errors, c);
  }
  errors_ = new QBarSeries;
  errors_->append(set);
  errorChart_->addSeries(errors_);
  auto* axisX = new QBarCategoryAxis;
  axisX->append(categories);
  auto* axisY = new QValueAxis;
  // With no errors the range would be 0 to 0, so the top is at least 1.
  axisY->setRange(0, std::max(1, most));
  axisY->setLabelFormat(QStringLiteral("%d"));
  // The tick count includes both ends: at most 3 errors gives 4 ticks at 0, 1, 2 and 3, while 12
  // errors are held to 6 ticks. applyNiceNumbers may then adjust range and ticks so that the
  // labels fall on round values.
  axisY->setTickCount(std::min(std::max(1, most), 5) + 1);
  axisY->applyNiceNumbers();
  errorChart_->addAxis(axisX, Qt::AlignBottom);
  errorChart_->addAxis(axisY, Qt::AlignLeft);
  errors_->attachAxis(axisX);
  errors_->attachAxis(axisY);
  errorChart_->legend()->setVisible(false);

  // A stable sort leaves characters with equal counts in the order of the bars, so the description
  // does not vary between refreshes of the same data.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  QStringList worst;
  // At most five characters are named, to keep the spoken description short; with fewer in error,
  // all of them are.
  for (std::size_t i = 0; i < std::min<std::size_t>(ranked.size(), 5); ++i)
    worst << QStringLiteral("%1 %2").arg(QLatin1Char(ranked[i].second)).arg(ranked[i].first);
  errorView_->setAccessibleDescription(worst.isEmpty() ? tr("还没有抄错的字符。")
                                                       : tr("错误最多的字符：%1").arg(worst.join(tr("，"))));
}

void ProgressView::OnExportCsv() {
  const QString path = ChooseCsvPath ? ChooseCsvPath() : QString();
  if (path.isEmpty()) return;
  // A failed save is reported here, since an exception must not leave a slot and pass through Qt's
  // event loop.
  try {
    const QByteArray csv = store_->Csv();
    // The string_view only points into csv, which therefore has to live until Save returns.
    // Passing the size keeps the bytes exactly as Csv built them, CR LF included.
    ByteFile::Save(path, std::string_view(csv.constData(), static_cast<std::size_t>(csv.size())));
  } catch (const FileException& e) {
    QMessageBox box(QMessageBox::Critical, window()->windowTitle(), e.ErrorMessage(), QMessageBox::Ok, this);
    box.exec();
  }
}

}  // namespace corvane
