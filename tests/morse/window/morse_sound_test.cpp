// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The window's sound on a real sound server: run_with_pulseaudio.sh starts
// one with a null sink whose monitor is the default input. What morse plays
// is recorded from the monitor and read back; what the test plays, morse
// hears.

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "files/byte_file.h"
#include "morse/codec/decode_morse.h"
#include "morse/codec/encode_morse.h"
#include "morse/sound/audio_file.h"
#include "morse/sound/morse_decoder.h"
#include "morse/sound/tone_generator.h"
#include "morse/sound/wav_file.h"
#include "morse/window/morse_dialog.h"
#include "tests/app/state_folder.h"

using corvane::MorseDialog;

class MorseSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  // Lines kept by one case must not come back in the next.
  void init() {
    stateFolder_.reset();
    stateFolder_ = std::make_unique<StateFolder>();
  }
  void playSoundsTheMorseLine();
  void listenReadsTheSoundInput();

 private:
  std::unique_ptr<StateFolder> stateFolder_;
};

namespace {

template <typename T>
T* Child(MorseDialog& dialog, const char* id) {
  auto* child = dialog.findChild<T*>(QLatin1String(id));
  Q_ASSERT(child);
  return child;
}

std::string ReadMorse(const QString& path) {
  corvane::AudioFileReader file;
  std::string error;
  if (!file.Open(path.toStdString(), &error)) return "<" + error + ">";
  corvane::MorseDecoder decoder(file.SampleRate());
  std::vector<float> block(4096);
  std::string morse;
  while (const std::size_t n = file.Read(block.data(), block.size())) {
    decoder.Feed(block.data(), n);
    morse += decoder.TakeMorse();
  }
  decoder.Finish();
  return morse + decoder.TakeMorse();
}

}  // namespace

void MorseSoundTest::initTestCase() {
  if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) QSKIP("no sound server: run through run_with_pulseaudio.sh");
}

void MorseSoundTest::playSoundsTheMorseLine() {
  QTemporaryDir dir;
  const QString recording = dir.filePath(QStringLiteral("heard.wav"));
  QProcess recorder;
  recorder.start(QStringLiteral("parec"), {QStringLiteral("--device=corvane.monitor"), QStringLiteral("--rate=48000"),
                                           QStringLiteral("--channels=1"), QStringLiteral("--file-format=wav"), recording});
  QVERIFY(recorder.waitForStarted());
  QTest::qWait(300);

  MorseDialog dialog;
  dialog.show();
  Child<QSpinBox>(dialog, "IDC_WPM")->setValue(30);
  Child<QLineEdit>(dialog, "IDC_PLAIN_EDIT")->setText(QStringLiteral("paris test"));
  auto* play = Child<QPushButton>(dialog, "IDC_PLAY");
  auto* lamp = Child<QLabel>(dialog, "IDC_LAMP");
  auto* morse = Child<QLineEdit>(dialog, "IDC_MORSE_EDIT");
  QTest::mouseClick(play, Qt::LeftButton);
  QCOMPARE(play->accessibleName(), QString::fromUtf8("停止"));
  // The lamp lights with the tone, and the pattern heard is highlighted.
  QTRY_VERIFY_WITH_TIMEOUT(lamp->property("lit").toBool(), 5000);
  QTRY_VERIFY_WITH_TIMEOUT(morse->hasSelectedText(), 5000);
  const QString highlighted = morse->selectedText();
  QVERIFY2(!highlighted.isEmpty() && highlighted.count(QLatin1Char('.')) + highlighted.count(QLatin1Char('-')) ==
                                         highlighted.size(),
           qPrintable(highlighted));
  QTRY_COMPARE_WITH_TIMEOUT(play->accessibleName(), QString::fromUtf8("播放"), 30000);
  QVERIFY(!lamp->property("lit").toBool());
  QTest::qWait(500);
  recorder.terminate();
  QVERIFY(recorder.waitForFinished(10000));
  QCOMPARE(QString::fromStdString(corvane::DecodeMorse(ReadMorse(recording))).trimmed(), QStringLiteral("paris test"));
}

void MorseSoundTest::listenReadsTheSoundInput() {
  QTemporaryDir dir;
  const QString sound = dir.filePath(QStringLiteral("sent.wav"));
  corvane::KeyingSettings keying;
  keying.wpm = 25;
  keying.sampleRate = 48000;
  corvane::ByteFile::Save(sound, corvane::WavBytes(corvane::RenderMorse(corvane::EncodeMorse("cq de corvane"), keying),
                                                   keying.sampleRate));
  MorseDialog dialog;
  dialog.show();
  auto* listen = Child<QPushButton>(dialog, "IDC_LISTEN");
  QCOMPARE(listen->accessibleName(), QString::fromUtf8("收听"));
  QTest::mouseClick(listen, Qt::LeftButton);
  QVERIFY2(listen->accessibleName() != QString::fromUtf8("收听"),
           qPrintable(Child<QLabel>(dialog, "IDC_SOUND_STATUS")->text()));
  QTest::qWait(500);
  QProcess player;
  player.start(QStringLiteral("paplay"), {QStringLiteral("--device=corvane"), sound});
  QVERIFY(player.waitForFinished(30000));
  QTest::qWait(1000);
  QTest::mouseClick(listen, Qt::LeftButton);
  QCOMPARE(listen->accessibleName(), QString::fromUtf8("收听"));
  QCOMPARE(Child<QLineEdit>(dialog, "IDC_PLAIN_EDIT")->text().trimmed(), QStringLiteral("cq de corvane"));
}

QTEST_MAIN(MorseSoundTest)
#include "morse_sound_test.moc"
