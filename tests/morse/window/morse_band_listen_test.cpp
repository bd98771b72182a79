// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The band in the Morse window hears the live input: a two-station
// recording played into the sound server's input while the window listens
// fills the signal list, and choosing the second station makes the lines
// show its text. Run beside a sound server of its own
// (run_with_pulseaudio.sh).
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "files/byte_file.h"
#include "morse/window/band_part.h"
#include "morse/bandview/band_panel.h"
#include "morse/bandview/signal_list_model.h"
#include "morse/window/morse_dialog.h"
#include "tests/morse/two_signal_band.h"

using namespace corvane;

class MorseBandListenTest : public QObject {
  Q_OBJECT

 private slots:
  void listeningFillsTheListAndTheSecondIsFollowed();
};

void MorseBandListenTest::listeningFillsTheListAndTheSecondIsFollowed() {
  QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).clear();
  QTemporaryDir dir;
  const QString sound = dir.filePath(QStringLiteral("band.wav"));
  ByteFile::Save(sound, test::TwoSignalBandWav());
  MorseDialog dialog;
  dialog.show();
  dialog.Band()->SetShown(true);
  auto* listen = dialog.findChild<QPushButton*>(QStringLiteral("IDC_LISTEN"));
  QTest::mouseClick(listen, Qt::LeftButton);
  QVERIFY2(listen->text() != QString::fromUtf8("收听"),
           qPrintable(dialog.findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"))->text()));
  QTest::qWait(500);
  QProcess player;
  player.start(QStringLiteral("paplay"), {QStringLiteral("--device=corvane"), sound});
  QVERIFY(player.waitForFinished(60000));
  QTest::qWait(1000);
  QTest::mouseClick(listen, Qt::LeftButton);

  BandPanel* panel = dialog.Band()->Panel();
  const SignalListModel* model = panel->Model();
  QCOMPARE(model->rowCount(), 2);
  for (int i = 0; i < 2; ++i) QCOMPARE(model->TextAt(i), QString::fromLatin1(test::kTwoSignalStations[i].text));
  panel->Follow(1);
  QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("IDC_PLAIN_EDIT"))->text(),
           QString::fromLatin1(test::kTwoSignalStations[1].text));
}

QTEST_MAIN(MorseBandListenTest)
#include "morse_band_listen_test.moc"
