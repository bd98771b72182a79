// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The window's listening row: the inputs to choose from, the level meter,
// and what the decoder found, shown after a recording is read.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include "morse/window/listening_panel.h"
#include "morse/window/morse_dialog.h"
#include "morse/window/morse_sound.h"

using corvane::ListeningPanel;
using corvane::MorseDialog;

class MorseListeningRowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).clear(); }

  // A machine-sent recording at 996 Hz and 18 WPM (data/README.md).
  void recordingShowsWhatWasFound() {
    MorseDialog dialog;
    auto* found = dialog.findChild<QLabel*>(QStringLiteral("IDC_DECODER_FOUND"));
    QVERIFY(found != nullptr);
    QCOMPARE(found->accessibleName(), QString::fromUtf8("找到的信号"));
    QCOMPARE(found->text(), QString::fromUtf8("尚未找到信号。"));
    dialog.Sound()->ChooseRecordingPath = [] { return QStringLiteral(CORVANE_TEST_DATA "/machine-cq-18wpm.wav"); };
    dialog.findChild<QPushButton*>(QStringLiteral("IDC_OPEN_RECORDING"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(dialog.findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"))->text(),
                              QString::fromUtf8("录音已读完。"), 60000);
    const QRegularExpression shown(QString::fromUtf8("^音调 99[4-8] Hz，速度 1[78]\\.\\d WPM，信噪比(超过)? \\d+ dB（2500 Hz 内）$"));
    QVERIFY2(shown.match(found->text()).hasMatch(), qPrintable(found->text()));
  }

  // No sound server here: the list says there is no input and cannot be
  // opened; the meter stands at nothing.
  void inputsWithoutASoundServer() {
    MorseDialog dialog;
    auto* input = dialog.findChild<QComboBox*>(QStringLiteral("IDC_INPUT_DEVICE"));
    auto* level = dialog.findChild<QProgressBar*>(QStringLiteral("IDC_INPUT_LEVEL"));
    QVERIFY(input != nullptr && level != nullptr);
    QCOMPARE(input->accessibleName(), QString::fromUtf8("收听用的声音输入设备"));
    QCOMPARE(level->accessibleName(), QString::fromUtf8("输入电平"));
    QCOMPARE(input->count(), 1);
    QCOMPARE(input->itemText(0), QString::fromUtf8("（没有声音输入设备）"));
    QVERIFY(!input->isEnabled());
    QCOMPARE(level->value(), 0);
    QVERIFY(dialog.findChild<ListeningPanel*>()->Device().isNull());
  }

  // The meter reads the loudest sample on 60 dB below full scale.
  void meterSpansSixtyDecibels_data() {
    QTest::addColumn<double>("peak");
    QTest::addColumn<int>("shown");
    QTest::newRow("full scale") << 1.0 << 100;
    QTest::newRow("over full scale") << 1.5 << 100;
    QTest::newRow("-20 dB") << 0.1 << 67;
    QTest::newRow("-60 dB") << 0.001 << 0;
    QTest::newRow("below") << 1e-5 << 0;
    QTest::newRow("silence") << 0.0 << 0;
  }
  void meterSpansSixtyDecibels() {
    QFETCH(double, peak);
    QFETCH(int, shown);
    MorseDialog dialog;
    dialog.findChild<ListeningPanel*>()->ShowLevel(peak);
    QCOMPARE(dialog.findChild<QProgressBar*>(QStringLiteral("IDC_INPUT_LEVEL"))->value(), shown);
  }
};

QTEST_MAIN(MorseListeningRowTest)
#include "morse_listening_row_test.moc"
