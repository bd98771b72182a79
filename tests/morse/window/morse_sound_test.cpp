// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The window's sound on a real sound server: run_with_pulseaudio.sh starts
// one with a null sink whose monitor is the default input. What morse plays
// is recorded from the monitor and read back; what the test plays, morse
// hears.

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSettings>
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

// Runs the dialog's playing and listening against PulseAudio and compares the sound with the text.
// For playing, parec records the sink's monitor to a WAV file, which is then decoded or measured
// mark by mark. For listening, a rendered WAV file is played into the sink by paplay while the
// dialog decodes its input. The recorder has to run before Play is pressed, and listening has to
// start before the player. The play button's accessible name tells the cases when playback has
// ended.
class MorseSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  // Lines kept by one case must not come back in the next.
  // Nor the speed and pitch one case leaves.
  void init() {
    // Assigning alone would construct the new StateFolder while the old one still existed and
    // destroy the old one afterwards; the reset puts the destruction first.
    stateFolder_.reset();
    stateFolder_ = std::make_unique<StateFolder>();
    QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).clear();
  }
  void playSoundsTheMorseLine();
  void changesWhilePlayingAreHeard();
  void listenReadsTheSoundInput();

 private:
  std::unique_ptr<StateFolder> stateFolder_;
};

namespace {

// Q_ASSERT does nothing when QT_NO_DEBUG is defined, so the id and the type must match a widget
// the dialog has.
template <typename T>
T* Child(MorseDialog& dialog, const char* id) {
  auto* child = dialog.findChild<T*>(QLatin1String(id));
  Q_ASSERT(child);
  return child;
}

// Decodes a recording block by block at the file's own rate, collecting the Morse as it comes. A
// file that cannot be opened gives its error in angle brackets in place of Morse.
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
  // Finish() closes the input, so what the decoder still held is taken after it.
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
  // The pitch is left alone: the 600 Hz expected in the status line is what the window starts with
  // once init has cleared the settings.
  Child<QSpinBox>(dialog, "IDC_FARNSWORTH")->setValue(18);
  auto* status = Child<QLabel>(dialog, "IDC_SOUND_STATUS");
  QTest::mouseClick(play, Qt::LeftButton);
  QCOMPARE(play->accessibleName(), QString::fromUtf8("停止"));
  // Both speeds named: the status line once gave the character speed alone.
  QCOMPARE(status->text(), QString::fromUtf8("正在播放：字符速度 30 WPM，总速度 18 WPM，600 Hz。"));
  // The lamp lights with the tone, and the pattern heard is highlighted.
  QTRY_VERIFY_WITH_TIMEOUT(lamp->property("lit").toBool(), 5000);
  QTRY_VERIFY_WITH_TIMEOUT(morse->hasSelectedText(), 5000);
  // Copied at once, because the selection moves on while the line plays. It must be one unbroken
  // pattern: ".-" passes, while ". -" has two marks in three characters and fails.
  const QString highlighted = morse->selectedText();
  QVERIFY2(!highlighted.isEmpty() && highlighted.count(QLatin1Char('.')) + highlighted.count(QLatin1Char('-')) ==
                                         highlighted.size(),
           qPrintable(highlighted));
  QTRY_COMPARE_WITH_TIMEOUT(play->accessibleName(), QString::fromUtf8("播放"), 30000);
  QVERIFY(!lamp->property("lit").toBool());
  // It once kept saying it was playing.
  QCOMPARE(status->text(), QString::fromUtf8("播放完毕。"));
  // Leaves time for the end of the sound to reach parec, which must then exit before its file is
  // read.
  QTest::qWait(500);
  recorder.terminate();
  QVERIFY(recorder.waitForFinished(10000));
  QCOMPARE(QString::fromStdString(corvane::DecodeMorse(ReadMorse(recording))).trimmed(), QStringLiteral("paris test"));
}

// The controls changed while the line plays: once took effect only at the
// next play. Heard from the monitor: the first marks at 600 Hz and 20 WPM,
// the last at 900 Hz and 40 WPM.
void MorseSoundTest::changesWhilePlayingAreHeard() {
  QTemporaryDir dir;
  const QString recording = dir.filePath(QStringLiteral("heard.wav"));
  QProcess recorder;
  recorder.start(QStringLiteral("parec"), {QStringLiteral("--device=corvane.monitor"), QStringLiteral("--rate=48000"),
                                           QStringLiteral("--channels=1"), QStringLiteral("--file-format=wav"), recording});
  QVERIFY(recorder.waitForStarted());
  QTest::qWait(300);
  MorseDialog dialog;
  dialog.show();
  Child<QSpinBox>(dialog, "IDC_WPM")->setValue(20);
  Child<QSpinBox>(dialog, "IDC_TONE")->setValue(600);
  // Each of the 24 letters t becomes a dash and a space, so the line is 24 single dashes and the
  // recording should hold 24 marks of equal kind.
  Child<QLineEdit>(dialog, "IDC_MORSE_EDIT")->setText(QString::fromLatin1(QByteArray(24, 't').replace("t", "- ")));
  auto* play = Child<QPushButton>(dialog, "IDC_PLAY");
  QTest::mouseClick(play, Qt::LeftButton);
  // At 20 WPM a unit is 1200 / 20 = 60 ms, so a dash and the gap after it take 180 + 180 = 360 ms.
  // About three dashes sound before the controls change.
  QTest::qWait(1200);
  Child<QSpinBox>(dialog, "IDC_TONE")->setValue(900);
  Child<QSpinBox>(dialog, "IDC_WPM")->setValue(40);
  QTRY_COMPARE_WITH_TIMEOUT(play->accessibleName(), QString::fromUtf8("播放"), 30000);
  QTest::qWait(500);
  recorder.terminate();
  QVERIFY(recorder.waitForFinished(10000));

  corvane::AudioFileReader file;
  std::string error;
  QVERIFY2(file.Open(recording.toStdString(), &error), error.c_str());
  std::vector<float> x(4096), all;
  while (const std::size_t n = file.Read(x.data(), x.size())) all.insert(all.end(), x.begin(), x.begin() + n);
  // The marks: runs of sound with no more than 2 ms of silence in them.
  struct Mark {
    // The indexes of the first and the last loud sample; crossings counts the changes of sign from
    // one to the other.
    std::size_t begin, end;
    int crossings;
  };
  std::vector<Mark> marks;
  // Starts above the 96 samples (2 ms at 48000 Hz) that end a mark, so the first loud sample opens
  // one and marks.back() below is valid.
  std::size_t quiet = 1000;
  for (std::size_t i = 1; i < all.size(); ++i) {
    // A tone falls below this level around each zero crossing, which is why a short quiet stretch
    // does not end the mark.
    const bool loud = std::abs(all[i]) > 0.01;
    if (loud && quiet > 96) marks.push_back({i, i, 0});
    quiet = loud ? 0 : quiet + 1;
    if (loud) marks.back().end = i;
    if (!marks.empty() && quiet <= 96) marks.back().crossings += (all[i - 1] < 0) != (all[i] < 0);
  }
  // Also makes sure that there is a front and a back to measure.
  QVERIFY2(marks.size() == 24, qPrintable(QString::number(marks.size())));
  auto ms = [](const Mark& m) { return (m.end - m.begin) * 1000.0 / 48000; };
  // A cycle crosses zero twice. A dash of 180 ms at 600 Hz has 216 crossings, so 108 cycles in
  // 0.18 s give 600.
  auto hz = [&ms](const Mark& m) { return m.crossings / 2 / (ms(m) / 1000); };
  QVERIFY2(std::abs(ms(marks.front()) - 180) < 10, qPrintable(QString::number(ms(marks.front()))));
  QVERIFY2(std::abs(hz(marks.front()) - 600) < 20, qPrintable(QString::number(hz(marks.front()))));
  // At 40 WPM a unit is 30 ms, so a dash lasts 90 ms.
  QVERIFY2(std::abs(ms(marks.back()) - 90) < 10, qPrintable(QString::number(ms(marks.back()))));
  QVERIFY2(std::abs(hz(marks.back()) - 900) < 20, qPrintable(QString::number(hz(marks.back()))));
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
  // The row beside it lists the server's input, chosen, and meters it.
  auto* input = Child<QComboBox>(dialog, "IDC_INPUT_DEVICE");
  QVERIFY(input->isEnabled() && input->count() >= 1);
  auto* level = Child<QProgressBar>(dialog, "IDC_INPUT_LEVEL");
  int loudest = 0;
  // Keeps the highest level seen, since the meter is back at 0 once listening stops.
  connect(level, &QProgressBar::valueChanged, this, [&loudest](int v) { loudest = std::max(loudest, v); });
  QTest::qWait(500);
  QProcess player;
  player.start(QStringLiteral("paplay"), {QStringLiteral("--device=corvane"), sound});
  // This blocks without running the event loop, so the wait after it also lets the window catch up
  // with what it has heard.
  QVERIFY(player.waitForFinished(30000));
  QTest::qWait(1000);
  // Pitch and speed as found while listening.
  const QString found = Child<QLabel>(dialog, "IDC_DECODER_FOUND")->text();
  // Accepts 595 to 605 Hz and 24.0 to 25.9 WPM, around the 25 WPM the file was rendered at.
  QVERIFY2(QRegularExpression(QString::fromUtf8("^音调 (59[5-9]|60[0-5]) Hz，速度 2[45]\\.\\d WPM")).match(found).hasMatch(),
           qPrintable(found));
  QVERIFY2(loudest > 50, qPrintable(QString::number(loudest)));
  QTest::mouseClick(listen, Qt::LeftButton);
  QCOMPARE(listen->accessibleName(), QString::fromUtf8("收听"));
  QCOMPARE(level->value(), 0);
  QCOMPARE(Child<QLineEdit>(dialog, "IDC_PLAIN_EDIT")->text().trimmed(), QStringLiteral("cq de corvane"));
}

QTEST_MAIN(MorseSoundTest)
#include "morse_sound_test.moc"
