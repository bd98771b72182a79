// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The waterfall of a generated band shows bright columns at the signals'
// pitches, in its picture and on screen; a click (or the keyboard) on a
// mark chooses that signal; the signal list shows each signal and copies
// its text.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <random>
#include <vector>

#include "morse/band/band_decoder.h"
#include "morse/band/band_sound.h"
#include "morse/bandview/signal_list_model.h"
#include "morse/bandview/waterfall_image.h"
#include "morse/bandview/waterfall_widget.h"
#include "morse/codec/encode_morse.h"

using namespace corvane;

namespace {

// Puts a synthetic three-station band through BandDecoder and checks that its rows become bright
// columns at the station pitches, first in the QImage and then in a grab of the widget. Both
// checks take one path: Band3 makes the samples, Columns averages the grey levels down each
// column, and CheckColumns compares those averages with their median. The click and keyboard tests
// need no sound: they set marks by hand and watch the widget's signals through QSignalSpy. The
// list test feeds SignalListModel with rows from Row and reads back cells, clipboard and drag
// data.
constexpr int kRate = 8000;
const std::vector<double> kPitches = {600, 1300, 2200};

// Three stations at +10 dB in 2,500 Hz, some 8 s of them.
std::vector<float> Band3() {
  // The fixed seed starts the generator in the same state on each run, so the brightness limits
  // below meet the same input.
  std::mt19937 random(2);
  std::vector<Sender> senders;
  for (double hz : kPitches) senders.push_back(SenderFor(EncodeMorse("cq cq test de dl1abc"), 22, hz));
  Band band;
  band.snrDb = 10;
  return RenderBand(senders, band, kRate, random);
}

// The mean brightness of each column of `image` from row `top` down.
std::vector<double> Columns(const QImage& image, int top) {
  std::vector<double> columns(static_cast<std::size_t>(image.width()), 0.0);
  for (int y = top; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) columns[static_cast<std::size_t>(x)] += qGray(image.pixel(x, y));
  // With `top` at or below the last row nothing was summed; the 1 then avoids a division by zero
  // and every mean stays 0.
  for (double& c : columns) c /= std::max(1, image.height() - top);
  return columns;
}

// Takes a copy because nth_element reorders it, while the caller still needs its columns in place.
// `v` must not be empty; for an even count this gives the upper of the two middle values.
double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Bright within `reach` columns of each pitch's column, dark further than
// `dark` columns from every one.
void CheckColumns(const std::vector<double>& columns, const std::vector<int>& at, int reach, int dark) {
  // The signals fill few columns, so the median stands for the background. With a median of 20 a
  // signal must exceed 70 and a column away from all signals must stay below 42; the added 10
  // keeps both limits usable when the background is almost black.
  const double median = Median(columns);
  for (int c : at) {
    double best = 0;
    for (int x = std::max(0, c - reach); x <= std::min<int>(static_cast<int>(columns.size()) - 1, c + reach); ++x)
      best = std::max(best, columns[static_cast<std::size_t>(x)]);
    QVERIFY2(best > 3 * median + 10, qPrintable(QStringLiteral("column %1: %2 against %3").arg(c).arg(best).arg(median)));
  }
  for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
    // Columns further than `reach` but within `dark` of a signal are not judged either way, which
    // leaves room for its skirts.
    const bool away = std::all_of(at.begin(), at.end(), [&](int c) { return std::abs(x - c) > dark; });
    if (away)
      QVERIFY2(columns[static_cast<std::size_t>(x)] < 1.6 * median + 10,
               qPrintable(QStringLiteral("column %1 is bright: %2 against %3").arg(x).arg(columns[static_cast<std::size_t>(x)]).arg(median)));
  }
}

// The fixed speed and strength are what the list test expects back as "24 WPM" and "+9 dB". The
// text goes in as Morse, so the model has to decode it before showing it.
BandSignal Row(double hz, const char* text, bool active = true) {
  BandSignal s;
  s.pitchHz = hz;
  s.wpm = 24;
  s.snrDb = 9;
  s.morse = EncodeMorse(text);
  s.active = active;
  return s;
}

}  // namespace

// QTest runs each private slot as a test, except that a slot ending in _data supplies the table
// rows for the slot of the same name.
class WaterfallWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  void bandShowsBrightColumnsAtThePitches();
  void clickChoosesTheSignalUnderIt_data();
  void clickChoosesTheSignalUnderIt();
  void keyboardPicksAMarkAndChoosesIt();
  void signalListShowsEachSignalAndCopiesItsText();
};

void WaterfallWidgetTest::bandShowsBrightColumnsAtThePitches() {
  const std::vector<float> x = Band3();
  BandDecoder decoder(kRate);
  // Feeds blocks of 1000 samples, 125 ms each; the min shortens the last one when the length is no
  // multiple of 1000.
  for (std::size_t at = 0; at < x.size(); at += 1000) decoder.Feed(x.data() + at, std::min<std::size_t>(1000, x.size() - at));
  const WaterfallRows& rows = decoder.Waterfall();
  QVERIFY(rows.Size() > 300);

  // The picture: one column per bin.
  std::vector<int> bins;
  // Rounds to the nearest bin; if the lowest bin were at 300 Hz and bins were 10 Hz wide, 600 Hz
  // would fall in column 30.
  for (double hz : kPitches) bins.push_back(static_cast<int>(std::lround((hz - rows.LowestHz()) / rows.BinHz())));
  const QImage image = WaterfallImage(rows, WaterfallOrder::OldestAtTop);
  QCOMPARE(image.width(), static_cast<int>(rows.Bins()));
  QCOMPARE(image.height(), static_cast<int>(rows.Size()));
  CheckColumns(Columns(image, 0), bins, 1, 5);

  // On screen, under the scale, at the scale's own place for each pitch.
  WaterfallWidget widget;
  widget.resize(700, 300);
  // The decoder is declared before the widget and so destroyed after it, which keeps this address
  // valid for the widget's whole life.
  widget.SetRows(&rows);
  std::vector<int> xs;
  for (double hz : kPitches) xs.push_back(widget.XForHz(hz));
  // Starts at row 40 to leave out the scale. Distances here are in screen pixels, not bins, hence
  // the wider tolerances.
  CheckColumns(Columns(widget.grab().toImage(), 40), xs, 3, 16);
}

void WaterfallWidgetTest::clickChoosesTheSignalUnderIt_data() {
  QTest::addColumn<double>("clickHz");
  QTest::addColumn<int>("offset");  // pixels from that frequency
  QTest::addColumn<int>("chosen");  // the signal's id, or -1 for a frequency
  QTest::newRow("on the first") << 700.0 << 0 << 3;
  QTest::newRow("beside the second") << 1500.0 << -5 << 5;
  QTest::newRow("on one whose speed is unknown") << 2400.0 << 2 << 8;
  QTest::newRow("between two: the frequency") << 1100.0 << 0 << -1;
}

void WaterfallWidgetTest::clickChoosesTheSignalUnderIt() {
  QFETCH(double, clickHz);
  QFETCH(int, offset);
  QFETCH(int, chosen);
  WaterfallWidget widget;
  widget.resize(600, 200);
  // The ids follow neither list position nor pitch order, so a widget reporting an index instead
  // of an id would fail.
  widget.SetMarks({{5, 1500, 30}, {3, 700, 20}, {8, 2400, 0}});
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));
  QSignalSpy signal(&widget, &WaterfallWidget::signalChosen);
  QSignalSpy frequency(&widget, &WaterfallWidget::frequencyChosen);
  QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(widget.XForHz(clickHz) + offset, 120));
  if (chosen >= 0) {
    QCOMPARE(signal.count(), 1);
    QCOMPARE(signal.at(0).at(0).toInt(), chosen);
    QCOMPARE(frequency.count(), 0);
  } else {
    QCOMPARE(signal.count(), 0);
    QCOMPARE(frequency.count(), 1);
    // A pixel covers a span of frequencies, so the value converted back from the click may differ
    // a little from clickHz.
    QVERIFY(std::abs(frequency.at(0).at(0).toDouble() - clickHz) < 10);
  }
}

void WaterfallWidgetTest::keyboardPicksAMarkAndChoosesIt() {
  WaterfallWidget widget;
  widget.resize(600, 200);
  widget.SetMarks({{5, 1500, 30}, {3, 700, 20}, {8, 2400, 0}});
  QSignalSpy signal(&widget, &WaterfallWidget::signalChosen);
  // From the lowest pitch up: the second is the one at 1500 Hz.
  QTest::keyClick(&widget, Qt::Key_Right);
  QTest::keyClick(&widget, Qt::Key_Right);
  QTest::keyClick(&widget, Qt::Key_Return);
  QCOMPARE(signal.count(), 1);
  // Id 5 is first in the list but second by pitch; stepping through the marks in list order would
  // have chosen 3.
  QCOMPARE(signal.at(0).at(0).toInt(), 5);
}

void WaterfallWidgetTest::signalListShowsEachSignalAndCopiesItsText() {
  SignalListModel model;
  QSignalSpy inserted(&model, &SignalListModel::rowsInserted);
  model.Update({Row(712, "cq test dl1abc"), Row(1480, "73")});
  QCOMPARE(model.rowCount(), 2);
  // Two new rows must arrive as one insertion, not one each.
  QCOMPARE(inserted.count(), 1);
  QCOMPARE(model.index(0, SignalListModel::kPitch).data().toString(), QStringLiteral("712 Hz"));
  QCOMPARE(model.index(0, SignalListModel::kSpeed).data().toString(), QStringLiteral("24 WPM"));
  QCOMPARE(model.index(0, SignalListModel::kSnr).data().toString(), QStringLiteral("+9 dB"));
  QCOMPARE(model.index(0, SignalListModel::kText).data().toString(), QStringLiteral("cq test dl1abc"));

  // Text grows, a signal ends (its row stays, greyed), another appears.
  QSignalSpy changed(&model, &SignalListModel::dataChanged);
  model.Update({Row(712, "cq test dl1abc test", false), Row(1480, "73"), Row(2010, "qrz?")});
  QCOMPARE(model.rowCount(), 3);
  // Row 0 changes both its text and its active state, yet the whole update may announce only one
  // change.
  QCOMPARE(changed.count(), 1);
  QCOMPARE(model.index(0, SignalListModel::kText).data().toString(), QStringLiteral("cq test dl1abc test"));
  QVERIFY(model.index(0, SignalListModel::kText).data(Qt::ForegroundRole).isValid());
  // An active row gives no colour of its own, so the view's default applies.
  QVERIFY(!model.index(1, SignalListModel::kText).data(Qt::ForegroundRole).isValid());

  // The index points at the pitch column, but what is copied is the row's text.
  model.CopyRows({model.index(1, SignalListModel::kPitch)});
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("73"));
  // The caller owns the returned object. Rows 2, 0, 2 go in and rows 0 and 2 come out: sorted from
  // the top, each once.
  std::unique_ptr<QMimeData> dragged(model.mimeData({model.index(2, 0), model.index(0, 3), model.index(2, 1)}));
  QCOMPARE(dragged->text(), QStringLiteral("cq test dl1abc test\nqrz?"));
}

QTEST_MAIN(WaterfallWidgetTest)
#include "waterfall_widget_test.moc"
