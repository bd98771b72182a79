// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The progress charts built from a seeded history: a point per round at its
// time and score beside the pass mark, and a bar per character sent with
// its errors; an empty history; the CSV export through the safe save.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "morse/practice/progress_store.h"
#include "morse/practice/progress_view.h"
#include "tests/morse/practice/practice_history.h"

using namespace corvane;

class ProgressViewTest : public QObject {
  Q_OBJECT

 private slots:
  void chartsShowTheSeededHistory();
  void emptyHistoryDrawsNoPoints();
  void exportsTheRoundsAsCsv();

 private:
  QTemporaryDir dir_;
};

void ProgressViewTest::chartsShowTheSeededHistory() {
  ProgressStore store(dir_.filePath(QStringLiteral("history.sqlite")));
  QVERIFY(store.Open());
  const std::vector<PracticeRound> history = SeededHistory(12, 7);
  for (const PracticeRound& round : history) QVERIFY(store.Add(round));

  ProgressView view(&store);
  view.show();
  const QList<QPointF> points = view.AccuracySeries()->points();
  QCOMPARE(points.size(), 12);
  for (int i = 0; i < 12; ++i) {
    QCOMPARE(points[i].x(), static_cast<qreal>(history[i].playedAt.toMSecsSinceEpoch()));
    QCOMPARE(points[i].y(), history[i].score);
  }
  auto* accuracy = view.findChild<QChartView*>(QStringLiteral("IDC_PROGRESS_ACCURACY"));
  QCOMPARE(accuracy->chart()->series().size(), 2);  // the scores and the pass mark
  auto* pass = qobject_cast<QLineSeries*>(accuracy->chart()->series().at(1));
  QCOMPARE(pass->at(0).y(), 90.0);
  QCOMPARE(pass->at(1).y(), 90.0);

  // Lessons 1 to 4: K M U R E, each character's errors summed over the rounds.
  Tallies all;
  for (const PracticeRound& round : history) AddTallies(all, round.perCharacter);
  QBarSet* errors = view.ErrorSeries()->barSets().value(0);
  QCOMPARE(errors->count(), 5);
  auto* axis = qobject_cast<QBarCategoryAxis*>(view.ErrorSeries()->attachedAxes().value(0));
  QVERIFY(axis);
  QCOMPARE(axis->categories(), QStringList({QStringLiteral("K"), QStringLiteral("M"), QStringLiteral("U"),
                                            QStringLiteral("R"), QStringLiteral("E")}));
  for (int i = 0; i < 5; ++i)
    QCOMPARE(errors->at(i), static_cast<qreal>(all.at(axis->categories()[i].at(0).toLatin1()).errors));

  // New rounds show after a refresh.
  store.Add(SeededHistory(13, 7).back());
  view.Refresh();
  QCOMPARE(view.AccuracySeries()->count(), 13);
  QCOMPARE(accuracy->chart()->series().size(), 2);
  QCOMPARE(accuracy->chart()->axes().size(), 2);
}

void ProgressViewTest::emptyHistoryDrawsNoPoints() {
  ProgressStore store(dir_.filePath(QStringLiteral("empty.sqlite")));
  QVERIFY(store.Open());
  ProgressView view(&store);
  QCOMPARE(view.AccuracySeries()->count(), 0);
  QCOMPARE(view.ErrorSeries()->barSets().value(0)->count(), 0);
  QVERIFY(!view.findChild<QLabel*>(QStringLiteral("IDC_PROGRESS_SUMMARY"))->text().isEmpty());
}

void ProgressViewTest::exportsTheRoundsAsCsv() {
  ProgressStore store(dir_.filePath(QStringLiteral("export.sqlite")));
  QVERIFY(store.Open());
  for (const PracticeRound& round : SeededHistory(3, 5)) QVERIFY(store.Add(round));
  ProgressView view(&store);
  const QString path = dir_.filePath(QStringLiteral("rounds.csv"));
  view.ChooseCsvPath = [&path] { return path; };
  view.findChild<QPushButton*>(QStringLiteral("IDC_EXPORT_CSV"))->click();
  QFile csv(path);
  QVERIFY(csv.open(QIODevice::ReadOnly));
  const QByteArray bytes = csv.readAll();
  QCOMPARE(bytes, store.Csv());
  QCOMPARE(bytes.count("\r\n"), 4);
}

QTEST_MAIN(ProgressViewTest)
#include "progress_view_test.moc"
