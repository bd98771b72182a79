// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The band in the Morse window: shown and hidden from its button and
// Ctrl+B, remembered; a two-station recording read fills the signal list,
// and choosing the second station (its mark on the waterfall, or its row)
// makes the lines show its text and the listening row its pitch; a row's
// text is copied.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "morse/window/band_part.h"
#include "morse/bandview/band_panel.h"
#include "morse/bandview/signal_list_model.h"
#include "morse/bandview/waterfall_widget.h"
#include "morse/window/morse_dialog.h"
#include "morse/window/morse_sound.h"
#include "tests/morse/two_signal_band.h"

using namespace corvane;

namespace {

QString Plain(const MorseDialog& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("IDC_PLAIN_EDIT"))->text();
}

QString Found(const MorseDialog& dialog) {
  return dialog.findChild<QLabel*>(QStringLiteral("IDC_DECODER_FOUND"))->text();
}

// The pitch the listening row names ("音调 712 Hz，…"), or 0.
double FoundHz(const MorseDialog& dialog) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+) Hz")).match(Found(dialog));
  return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

QString Station(int i) { return QString::fromLatin1(test::kTwoSignalStations[i].text); }

}  // namespace

class MorseBandWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).clear(); }
  void bandShowsAndHidesAndIsRemembered();
  void readingTwoStationsFillsTheListAndAClickFollowsTheSecond();
  void bandSaidWhyARecordingFailedInEnglish();
};

void MorseBandWindowTest::bandShowsAndHidesAndIsRemembered() {
  int heightWithBand = 0;
  {
    MorseDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* panel = dialog.findChild<QWidget*>(QStringLiteral("IDC_BAND_PANEL"));
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("IDC_BAND"));
    QVERIFY(panel != nullptr && button != nullptr);
    QVERIFY(!panel->isVisible());
    const int before = dialog.height();

    QTest::keyClick(&dialog, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(panel->isVisible());
    QVERIFY(button->isChecked());
    QVERIFY(dialog.height() > before + 100);
    // Below everything else, inside the window.
    auto* status = dialog.findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"));
    QVERIFY(panel->geometry().top() > status->geometry().bottom());
    QVERIFY(dialog.rect().contains(panel->geometry()));

    button->click();
    QVERIFY(!panel->isVisible());
    QCOMPARE(dialog.height(), before);
    button->click();
    heightWithBand = dialog.height();
    dialog.reject();
  }
  MorseDialog again;
  again.show();
  QVERIFY(QTest::qWaitForWindowExposed(&again));
  QVERIFY(again.findChild<QWidget*>(QStringLiteral("IDC_BAND_PANEL"))->isVisible());
  QCOMPARE(again.height(), heightWithBand);
}

void MorseBandWindowTest::readingTwoStationsFillsTheListAndAClickFollowsTheSecond() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("band.wav"));
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string wav = test::TwoSignalBandWav();
    file.write(wav.data(), static_cast<qint64>(wav.size()));
  }
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  dialog.Band()->SetShown(true);
  dialog.Sound()->ChooseRecordingPath = [path] { return path; };
  dialog.findChild<QPushButton*>(QStringLiteral("IDC_OPEN_RECORDING"))->click();

  BandPanel* panel = dialog.Band()->Panel();
  const SignalListModel* model = panel->Model();
  auto* status = dialog.findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"));
  QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("录音已读完")), 60000);
  // Both rows, each with its own text, once the band is read too.
  QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() == 2 && model->TextAt(1) == Station(1), 60000);
  QCOMPARE(model->TextAt(0), Station(0));
  // Until a station is chosen, the lines show the main decode: the stronger.
  QCOMPARE(Plain(dialog), Station(0));

  WaterfallWidget* waterfall = panel->Waterfall();
  QTest::mouseClick(waterfall, Qt::LeftButton, {},
                    QPoint(waterfall->XForHz(test::kTwoSignalStations[1].hz), waterfall->height() / 2));
  QCOMPARE(panel->Followed(), 1);
  QCOMPARE(waterfall->Followed(), 1);
  QCOMPARE(Plain(dialog), Station(1));
  QCOMPARE(panel->List()->currentIndex().row(), 1);
  // The listening row tells the followed signal's pitch, not the main decode's.
  QVERIFY2(std::abs(FoundHz(dialog) - test::kTwoSignalStations[1].hz) < 10, qPrintable(Found(dialog)));

  // Its row's text to the clipboard.
  dialog.findChild<QPushButton*>(QStringLiteral("IDC_COPY_SIGNAL"))->click();
  QCOMPARE(QApplication::clipboard()->text(), Station(1));

  // The first row, chosen in the list, is followed in turn.
  panel->List()->setCurrentIndex(model->index(0, SignalListModel::kText));
  QCOMPARE(waterfall->Followed(), 0);
  QCOMPARE(Plain(dialog), Station(0));

  // Hidden, the band lets the main decode's text show again.
  panel->List()->setCurrentIndex(model->index(1, SignalListModel::kText));
  QCOMPARE(Plain(dialog), Station(1));
  dialog.Band()->SetShown(false);
  QCOMPARE(Plain(dialog), Station(0));
  QVERIFY2(std::abs(FoundHz(dialog) - test::kTwoSignalStations[0].hz) < 10, qPrintable(Found(dialog)));
}

// The band reads the recording the window reads, and says why it could not
// in the window's words, not the sound library's.
void MorseBandWindowTest::bandSaidWhyARecordingFailedInEnglish() {
  QTemporaryDir dir;
  MorseDialog dialog;
  dialog.Band()->SetShown(true);
  dialog.Sound()->ChooseRecordingPath = [&dir] { return dir.path(); };
  dialog.findChild<QPushButton*>(QStringLiteral("IDC_OPEN_RECORDING"))->click();
  const QString said = QString::fromUtf8("%1 是文件夹，不是录音文件。").arg(dir.path());
  auto* band = dialog.findChild<QLabel*>(QStringLiteral("IDC_BAND_STATUS"));
  QTRY_COMPARE_WITH_TIMEOUT(band->text(), said, 20000);
  // The window's own reader runs on a thread of its own and may say it later.
  QTRY_VERIFY_WITH_TIMEOUT(dialog.findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"))->text().contains(said), 20000);
}

QTEST_MAIN(MorseBandWindowTest)
#include "morse_band_window_test.moc"
