// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The learner's progress from the store: the score of each round over time
// beside the pass mark, and how often each character was copied wrongly,
// with the rounds exported as CSV.

#include <QWidget>

#include <functional>

class QBarSeries;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;

namespace corvane {

class ProgressStore;

class ProgressView : public QWidget {
  Q_OBJECT

 public:
  explicit ProgressView(const ProgressStore* store, QWidget* parent = nullptr);
  ~ProgressView() override;

  // Builds the charts again from the store.
  void Refresh();
  void OnExportCsv();

  // The save dialog, replaceable so that tests name the file; an empty
  // name cancels.
  std::function<QString()> ChooseCsvPath;

  QLineSeries* AccuracySeries() const { return accuracy_; }
  QBarSeries* ErrorSeries() const { return errors_; }

 private:
  void BuildAccuracy();
  void BuildErrors();

  const ProgressStore* store_;
  QChart* accuracyChart_;
  QChart* errorChart_;
  QChartView* accuracyView_;
  QChartView* errorView_;
  QLineSeries* accuracy_ = nullptr;
  QLineSeries* passMark_ = nullptr;
  QBarSeries* errors_ = nullptr;
  QLabel* summary_;
  QPushButton* export_;
};

}  // namespace corvane
