// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Practice from the Morse window on a real sound server (run_with_pulseaudio.sh):
// whole rounds opened by the shortcut, heard on the null sink, typed,
// scored, kept and charted, plain and under band conditions; a damaged
// progress file told in a box; the choices back at the next start.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QLineSeries>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "morse/codec/decode_morse.h"
#include "morse/window/morse_dialog.h"
#include "morse/window/morse_practice_player.h"
#include "morse/practice/band_conditions_box.h"
#include "morse/practice/practice_panel.h"
#include "morse/practice/progress_store.h"
#include "morse/practice/progress_view.h"
#include "morse/window/practice_window.h"
#include "morse/window/practice_window_part.h"
#include "morse/sound/audio_file.h"
#include "morse/sound/morse_decoder.h"
#include "tests/app/state_folder.h"

using namespace corvane;

namespace {

// What the null sink plays, from the moment it is made until Stop.
class Recording {
 public:
  // The 300 ms after parec starts give it time to begin capturing, so that a round started right
  // after this is heard from its first mark.
  Recording() : path_(dir_.filePath(QStringLiteral("heard.wav"))) {
    recorder_.start(QStringLiteral("parec"), {QStringLiteral("--device=corvane.monitor"), QStringLiteral("--rate=48000"),
                                              QStringLiteral("--channels=1"), QStringLiteral("--file-format=wav"), path_});
    recorder_.waitForStarted();
    QTest::qWait(300);
  }
  // Waits half a second for the tail of the sound, then ends parec and waits for it to exit, so
  // that the file is complete before it is read. The last block may be short, so only the n
  // samples read are appended. A file that cannot be opened gives an empty vector, which the
  // caller's comparison of texts then catches.
  std::vector<float> Stop() {
    QTest::qWait(500);
    recorder_.terminate();
    recorder_.waitForFinished(10000);
    AudioFileReader file;
    std::string error;
    std::vector<float> x;
    if (!file.Open(path_.toStdString(), &error)) return x;
    std::vector<float> block(4096);
    while (const std::size_t n = file.Read(block.data(), block.size())) x.insert(x.end(), block.begin(), block.begin() + n);
    return x;
  }

 private:
  // The order matters: path_ is built from dir_, and since members are destroyed in reverse, the
  // recorder goes before the folder it writes into.
  QTemporaryDir dir_;
  QString path_;
  QProcess recorder_;
};

// The text heard, and the pitch it was heard at.
QString Decoded(const std::vector<float>& x, double* pitch = nullptr) {
  // The same rate that parec is told to record at; the two must change together.
  MorseDecoder decoder(48000);
  decoder.Feed(x.data(), x.size());
  if (pitch) *pitch = decoder.PitchHz();
  decoder.Finish();
  // Runs of spaces become one and case is dropped, so the result can be compared directly with the
  // panel's SentText().
  return QString::fromStdString(DecodeMorse(decoder.TakeMorse())).simplified().toUpper();
}

// Of the samples from the first sound to the last, the share that is not silence.
double Filled(const std::vector<float>& x) {
  // With first at the end and last at 0, a silent or empty recording skips the second loop and
  // gives 0. For the samples 0, 0.1, 0, 0, 0.2, 0, first is 1, last is 4 and two of those four
  // samples sound, so the share is 0.5.
  std::size_t first = x.size(), last = 0, loud = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i] == 0) continue;
    first = std::min(first, i);
    last = i;
  }
  for (std::size_t i = first; i <= last && i < x.size(); ++i) loud += x[i] != 0;
  return last > first ? static_cast<double>(loud) / static_cast<double>(last - first + 1) : 0;
}

// Ends the whole program when the widget is missing, so callers use the result without a null
// check. The type must match as well as the object name.
template <typename T>
T* Child(QWidget* parent, const char* id) {
  auto* child = parent->findChild<T*>(QLatin1String(id));
  if (!child) qFatal("no %s", id);
  return child;
}

// Called both before and after each case, so that the choices of one neither reach the next nor
// stay behind after the run.
void ClearSettings() { QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).clear(); }

}  // namespace

// The cases reach practice through dialog.Practice(), whose Window() gives the panel, player,
// store and chart. Widgets are found by object name, so renaming one in the window breaks the
// cases here.
class MorsePracticeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // A skip in initTestCase skips all the cases, including the two that record nothing.
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) QSKIP("no sound server: run through run_with_pulseaudio.sh");
  }
  void init() {
    ClearSettings();
    // Clears the progress left by an earlier run as well, even one that died before its cleanup;
    // the chart and the store are later checked for exact counts.
    QDir(QFileInfo(ProgressStore::DefaultPath()).absolutePath()).removeRecursively();
    stateFolder_ = std::make_unique<StateFolder>();
  }
  void cleanup() {
    stateFolder_.reset();
    ClearSettings();
  }
  void wholeRoundsAreHeardScoredKeptAndCharted();
  void damagedProgressFileIsToldInABox();
  void choicesComeBackAtTheNextStart();

 private:
  std::unique_ptr<StateFolder> stateFolder_;
};

// Two rounds run in one window, first plain and then with band conditions, and each goes from
// Playing through Answering to Idle. The store and the chart are checked after the loop, when they
// must hold both.
void MorsePracticeWindowTest::wholeRoundsAreHeardScoredKeptAndCharted() {
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  // Rounds sound at the window's pitch.
  Child<QSpinBox>(&dialog, "IDC_TONE")->setValue(800);
  QTest::keyClick(&dialog, Qt::Key_L, Qt::ControlModifier);
  PracticeWindow* practice = dialog.Practice()->Window();
  QVERIFY(practice != nullptr);
  QVERIFY(QTest::qWaitForWindowActive(practice));
  PracticePanel* panel = practice->Panel();
  auto* answer = Child<QLineEdit>(practice, "IDC_PRACTICE_ANSWER");
  QTRY_VERIFY(answer->hasFocus());
  Child<QSpinBox>(practice, "IDC_PRACTICE_LESSON")->setValue(2);  // K M U
  Child<QSpinBox>(practice, "IDC_PRACTICE_COUNT")->setValue(2);
  Child<QSpinBox>(practice, "IDC_PRACTICE_GROUP_LENGTH")->setValue(3);
  Child<QSpinBox>(practice, "IDC_PRACTICE_WPM")->setValue(25);
  Child<QSpinBox>(practice, "IDC_PRACTICE_FARNSWORTH")->setValue(25);
  // A fixed seed here, and one for the panel in each round, keep the rounds the same from run to
  // run.
  practice->Player()->bandSeed = 5;

  struct Round {
    const char* name;
    bool band;
  };
  for (const Round& round : {Round{"plain", false}, Round{"band at 25 dB", true}}) {
    Child<BandConditionsBox>(practice, "IDC_PRACTICE_BAND")->setChecked(round.band);
    Child<QSpinBox>(practice, "IDC_PRACTICE_SNR")->setValue(25);
    // Recording begins before Return starts the round, and it stops only once the panel is
    // Answering, so the whole text is in it.
    Recording recording;
    panel->SetSeed(round.band ? 11 : 10);
    QTest::keyClick(answer, Qt::Key_Return);
    QCOMPARE(panel->CurrentPhase(), PracticePanel::Phase::Playing);
    QVERIFY(!Child<BandConditionsBox>(practice, "IDC_PRACTICE_BAND")->isEnabled());
    // The round plays in real time, hence the long limit.
    QTRY_COMPARE_WITH_TIMEOUT(panel->CurrentPhase(), PracticePanel::Phase::Answering, 30000);
    QVERIFY(Child<BandConditionsBox>(practice, "IDC_PRACTICE_BAND")->isEnabled());
    const std::vector<float> heard = recording.Stop();
    const QString sent = QString::fromStdString(panel->SentText());
    double pitch = 0;
    QCOMPARE(Decoded(heard, &pitch), sent);
    QVERIFY2(std::abs(pitch - 800) < 20, qPrintable(QString::number(pitch)));
    // Plain, the gaps are silent; on the band, noise fills them.
    if (round.band) {
      // Filled counts a sample as silent only when it is exactly 0, so even faint noise in the
      // gaps raises the share.
      QVERIFY2(Filled(heard) > 0.95, round.name);
    } else {
      QVERIFY2(Filled(heard) < 0.8, round.name);
    }

    // Typed in lower case, the text must still score 100 percent.
    QTest::keyClicks(answer, sent.toLower());
    QTest::keyClick(answer, Qt::Key_Return);
    QCOMPARE(panel->CurrentPhase(), PracticePanel::Phase::Idle);
    QVERIFY(panel->LastScore().has_value());
    QCOMPARE(panel->LastScore()->percent, 100.0);
    QVERIFY(Child<QPushButton>(practice, "IDC_PRACTICE_NEXT_LESSON")->isEnabled());
  }
  const std::vector<PracticeRound> kept = practice->Store()->Rounds();
  QCOMPARE(kept.size(), std::size_t{2});
  QCOMPARE(kept.back().lesson, 2);
  QCOMPARE(kept.back().charWpm, 25.0);
  // One point for each round; at(1) is the second, the one on the band.
  QCOMPARE(practice->Progress()->AccuracySeries()->count(), 2);
  QCOMPARE(practice->Progress()->AccuracySeries()->at(1).y(), 100.0);
}

// The file must be in place before the window opens its store. 4096 bytes of 'x' stand for the
// damage; the store must still end up open, with a notice that the box repeats word for word.
void MorsePracticeWindowTest::damagedProgressFileIsToldInABox() {
  const QString path = ProgressStore::DefaultPath();
  QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile damaged(path);
  QVERIFY(damaged.open(QIODevice::WriteOnly));
  damaged.write(QByteArray(4096, 'x'));
  damaged.close();

  MorseDialog dialog;
  dialog.show();
  dialog.Practice()->OnOpen();
  PracticeWindow* practice = dialog.Practice()->Window();
  QMessageBox* box = nullptr;
  // The assignment sits inside the condition because QTRY_VERIFY evaluates it again until the box
  // exists.
  QTRY_VERIFY((box = practice->findChild<QMessageBox*>(QStringLiteral("IDC_PRACTICE_STORE_MESSAGE"))) != nullptr);
  QTRY_VERIFY(box->isVisible());
  QVERIFY(!practice->Store()->Notice().isEmpty());
  QCOMPARE(box->text(), practice->Store()->Notice());
  QVERIFY(practice->Store()->IsOpen());
  // The damaged file lies beside the fresh one.
  QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files).size(), 2);
  box->accept();
  // Told once: shown again, the window says nothing more.
  practice->hide();
  dialog.Practice()->OnOpen();
  QTest::qWait(50);
  // The box may have been deleted or merely hidden after accept(); either will do, as long as it
  // is not on screen.
  QVERIFY(practice->findChild<QMessageBox*>(QStringLiteral("IDC_PRACTICE_STORE_MESSAGE")) == nullptr ||
          !practice->findChild<QMessageBox*>(QStringLiteral("IDC_PRACTICE_STORE_MESSAGE"))->isVisible());
}

void MorsePracticeWindowTest::choicesComeBackAtTheNextStart() {
  {
    // The inner scope destroys the first dialog before the second is built, which stands for
    // closing the program and starting it again.
    MorseDialog dialog;
    dialog.Practice()->OnOpen();
    QWidget* practice = dialog.Practice()->Window();
    Child<QComboBox>(practice, "IDC_PRACTICE_MATERIAL")->setCurrentIndex(1);
    Child<QSpinBox>(practice, "IDC_PRACTICE_LESSON")->setValue(7);
    Child<QSpinBox>(practice, "IDC_PRACTICE_WPM")->setValue(28);
    Child<QSpinBox>(practice, "IDC_PRACTICE_FARNSWORTH")->setValue(12);
    Child<BandConditionsBox>(practice, "IDC_PRACTICE_BAND")->setChecked(true);
    Child<QSpinBox>(practice, "IDC_PRACTICE_SNR")->setValue(3);
    Child<QCheckBox>(practice, "IDC_PRACTICE_FADING")->setChecked(true);
    // The Morse window closes with practice open.
  }
  MorseDialog dialog;
  dialog.Practice()->OnOpen();
  QWidget* practice = dialog.Practice()->Window();
  QCOMPARE(Child<QComboBox>(practice, "IDC_PRACTICE_MATERIAL")->currentIndex(), 1);
  QCOMPARE(Child<QSpinBox>(practice, "IDC_PRACTICE_LESSON")->value(), 7);
  QCOMPARE(Child<QSpinBox>(practice, "IDC_PRACTICE_WPM")->value(), 28);
  QCOMPARE(Child<QSpinBox>(practice, "IDC_PRACTICE_FARNSWORTH")->value(), 12);
  QVERIFY(Child<BandConditionsBox>(practice, "IDC_PRACTICE_BAND")->isChecked());
  QCOMPARE(Child<QSpinBox>(practice, "IDC_PRACTICE_SNR")->value(), 3);
  QVERIFY(Child<QCheckBox>(practice, "IDC_PRACTICE_FADING")->isChecked());
  // Left alone above, so it must come back unchecked: the fading choice must not switch on its
  // neighbour.
  QVERIFY(!Child<QCheckBox>(practice, "IDC_PRACTICE_CRASHES")->isChecked());
}

QTEST_MAIN(MorsePracticeWindowTest)
#include "morse_practice_window_test.moc"
