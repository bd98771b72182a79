// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Whole rounds of copy practice in the panel, keyboard only, with the sound
// written to a WAV file: played, typed, scored, marked and kept; a pass
// offering the next lesson; a round stopped while it sounds kept nowhere;
// material the lesson cannot make and a player that cannot start refused
// with a message.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "morse/codec/encode_morse.h"
#include "morse/practice/koch_order.h"
#include "morse/practice/practice_panel.h"
#include "morse/practice/progress_store.h"
#include "tests/morse/practice/wav_file_player.h"

using namespace corvane;

// Plays whole rounds through a real panel, with a temporary database behind it and a player that
// writes a file instead of sounding. A round goes from Idle to Playing, to Answering when the
// player reports the end, and back to Idle once the copy is handed in. The player reports that end
// from the event loop, so the tests check Playing at once and wait for the later phases. The
// panel, player, store and directory are made anew for each test.
class PracticePanelTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before, and cleanup() after, each test function and each row of test data.
  void init();
  void cleanup();
  void roundIsPlayedTypedScoredAndKept();
  void passOffersTheNextLesson();
  void roundStoppedWhileSoundingIsKeptNowhere();
  // Supplies the rows for the test of the same name; Qt Test does not run it as a test itself.
  void whatCannotStartSaysWhy_data();
  void whatCannotStartSaysWhy();
  void everyControlIsNamed();

 private:
  template <typename T>
  T* Find(const char* id) {
    T* found = panel_->findChild<T*>(QLatin1String(id));
    // Ends the run when the name is unknown, so callers can use the result without a null check.
    if (!found) qFatal("no %s", id);
    return found;
  }
  QLineEdit* Answer() { return Find<QLineEdit>("IDC_PRACTICE_ANSWER"); }
  // Return starts a round when the panel is idle and hands in the copy when it is answering.
  void Enter() { QTest::keyClick(Answer(), Qt::Key_Return); }
  QString Wav() const { return dir_->filePath(QStringLiteral("round.wav")); }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ProgressStore> store_;
  std::unique_ptr<WavFilePlayer> player_;
  std::unique_ptr<PracticePanel> panel_;
};

void PracticePanelTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  store_ = std::make_unique<ProgressStore>(dir_->filePath(QStringLiteral("practice.sqlite")));
  QVERIFY(store_->Open());
  player_ = std::make_unique<WavFilePlayer>(Wav());
  panel_ = std::make_unique<PracticePanel>(player_.get(), store_.get());
  // A fixed seed gives the same material on every run.
  panel_->SetSeed(2026);
  panel_->show();
  panel_->activateWindow();
  // Keyboard focus needs an active window, and the tests type into the panel.
  QVERIFY(QTest::qWaitForWindowActive(panel_.get()));
  panel_->setFocus();
}

void PracticePanelTest::cleanup() {
  // The panel was given plain pointers to the player and the store, so it goes first. The
  // directory goes last, after the store that has its database there.
  panel_.reset();
  player_.reset();
  store_.reset();
  dir_.reset();
}

void PracticePanelTest::roundIsPlayedTypedScoredAndKept() {
  // init() gave the focus to the panel; it must arrive in the answer field without a click.
  QTRY_VERIFY(Answer()->hasFocus());
  Find<QSpinBox>("IDC_PRACTICE_LESSON")->setValue(3);  // K M U R
  Find<QSpinBox>("IDC_PRACTICE_WPM")->setValue(25);
  Find<QSpinBox>("IDC_PRACTICE_FARNSWORTH")->setValue(12);
  Find<QSpinBox>("IDC_PRACTICE_GROUP_LENGTH")->setValue(4);
  Find<QSpinBox>("IDC_PRACTICE_COUNT")->setValue(3);
  Answer()->setFocus();

  QSignalSpy scored(panel_.get(), &PracticePanel::RoundScored);
  Enter();
  QCOMPARE(panel_->CurrentPhase(), PracticePanel::Phase::Playing);
  const std::string sent = panel_->SentText();
  // Twelve characters and the two spaces between the groups.
  QCOMPARE(sent.size(), std::size_t{14});  // three groups of four
  for (char c : sent) QVERIFY(c == ' ' || InLesson(c, 3));
  // The sound is the text at the speeds chosen.
  KeyingSettings keying = player_->settings;
  QCOMPARE(keying.wpm, 25.0);
  QCOMPARE(keying.farnsworthWpm, 12.0);
  QFile wav(Wav());
  QVERIFY(wav.open(QIODevice::ReadOnly));
  // Rendering the text again with the settings the player received must give the same bytes. The
  // file is already complete, since the player saves it before Play() returns.
  QCOMPARE(wav.readAll().toStdString(), WavBytes(RenderMorse(EncodeMorse(sent), keying), keying.sampleRate));

  QTRY_COMPARE(panel_->CurrentPhase(), PracticePanel::Phase::Answering);
  // Copy it with the second character of the second group wrong and the
  // last character missed, in lower case.
  std::string typed = sent;
  // The groups start at 0, 5 and 10, so index 6 is the second character of the second group.
  // Swapping K and M makes it wrong whatever was sent.
  typed[6] = typed[6] == 'K' ? 'M' : 'K';
  typed.pop_back();
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  QTest::keyClicks(Answer(), QString::fromStdString(typed));
  Enter();

  QCOMPARE(panel_->CurrentPhase(), PracticePanel::Phase::Idle);
  QCOMPARE(scored.size(), 1);
  const CopyScore& score = *panel_->LastScore();
  QCOMPARE(score.sentCharacters, 12);
  QCOMPARE(score.right, 10);
  QCOMPARE(score.wrong, 1);
  QCOMPARE(score.missed, 1);
  // The marks use the same index as the sent text, so the space at 4 has a mark too.
  QCOMPARE(score.marks[6].kind, MarkKind::Wrong);
  QCOMPARE(score.marks.back().kind, MarkKind::Missed);
  // 10 of 12 right is 83.3 percent.
  QVERIFY(Find<QLabel>("IDC_PRACTICE_SCORE")->text().contains(QStringLiteral("83%")));
  QVERIFY(!Find<QLabel>("IDC_PRACTICE_RESULT")->accessibleDescription().isEmpty());
  QVERIFY(!Find<QPushButton>("IDC_PRACTICE_NEXT_LESSON")->isEnabled());

  const std::vector<PracticeRound> rounds = store_->Rounds();
  QCOMPARE(rounds.size(), std::size_t{1});
  QCOMPARE(rounds[0].lesson, 3);
  QCOMPARE(rounds[0].charWpm, 25.0);
  QCOMPARE(rounds[0].effectiveWpm, 12.0);
  QCOMPARE(rounds[0].material, MaterialKind::Groups);
  QCOMPARE(rounds[0].characters, 12);
  QCOMPARE(rounds[0].errors, 2);
  QCOMPARE(rounds[0].score, score.percent);
  // The error counts against the character that was sent, not the one typed. It may be 2 if the
  // missed last character is the same one, hence at least 1.
  QVERIFY(rounds[0].perCharacter.at(sent[6]).errors >= 1);
  QVERIFY(Answer()->hasFocus());
}

void PracticePanelTest::passOffersTheNextLesson() {
  // One lesson before the end, so a single pass leads to the last lesson.
  Find<QSpinBox>("IDC_PRACTICE_LESSON")->setValue(kLastLesson - 1);
  Enter();
  QTRY_COMPARE(panel_->CurrentPhase(), PracticePanel::Phase::Answering);
  QTest::keyClicks(Answer(), QString::fromStdString(panel_->SentText()));
  Enter();
  QCOMPARE(panel_->LastScore()->percent, 100.0);
  auto* next = Find<QPushButton>("IDC_PRACTICE_NEXT_LESSON");
  QVERIFY(next->isEnabled());
  QTest::keyClick(Answer(), Qt::Key_N, Qt::AltModifier);
  QTRY_COMPARE(Find<QSpinBox>("IDC_PRACTICE_LESSON")->value(), kLastLesson);  // a mnemonic animates the click first
  QVERIFY(Find<QLabel>("IDC_PRACTICE_LESSON_CHARACTERS")->text().contains(QLatin1Char(NewCharacter(kLastLesson))));
  // Moving on uses up the offer; the new lesson has to be passed first.
  QVERIFY(!next->isEnabled());

  // The last lesson has no next one to offer.
  Enter();
  QTRY_COMPARE(panel_->CurrentPhase(), PracticePanel::Phase::Answering);
  QTest::keyClicks(Answer(), QString::fromStdString(panel_->SentText()));
  Enter();
  QCOMPARE(panel_->LastScore()->percent, 100.0);
  QVERIFY(!next->isEnabled());
  QCOMPARE(store_->Rounds().size(), std::size_t{2});
}

void PracticePanelTest::roundStoppedWhileSoundingIsKeptNowhere() {
  // The player would otherwise end the sound by itself at the next turn of the event loop.
  player_->hold = true;
  Enter();
  QCOMPARE(panel_->CurrentPhase(), PracticePanel::Phase::Playing);
  // The lesson cannot be changed while its round is running.
  QVERIFY(!Find<QSpinBox>("IDC_PRACTICE_LESSON")->isEnabled());
  QTest::keyClicks(Answer(), QStringLiteral("KM"));
  QTest::keyClick(Answer(), Qt::Key_S, Qt::AltModifier);  // the button's mnemonic
  // The player's Stop() emits Finished() just as a natural end does, yet the panel must go to Idle
  // here and not to Answering.
  QTRY_COMPARE(panel_->CurrentPhase(), PracticePanel::Phase::Idle);
  QVERIFY(!player_->Playing());
  QVERIFY(!panel_->LastScore());
  QVERIFY(store_->Rounds().empty());
  QVERIFY(Find<QSpinBox>("IDC_PRACTICE_LESSON")->isEnabled());
}

void PracticePanelTest::whatCannotStartSaysWhy_data() {
  QTest::addColumn<int>("material");
  QTest::addColumn<int>("lesson");
  QTest::addColumn<QString>("refusal");
  QTest::newRow("no words in lesson 1") << static_cast<int>(MaterialKind::Words) << 1 << QString();
  // Lesson 10 ends at L and has no digit yet.
  QTest::newRow("no digit for callsigns") << static_cast<int>(MaterialKind::Callsigns) << 10 << QString();
  QTest::newRow("empty own text") << static_cast<int>(MaterialKind::OwnText) << 10 << QString();
  QTest::newRow("no sound device") << static_cast<int>(MaterialKind::Groups) << 10
                                   << QStringLiteral("no sound device");
}

void PracticePanelTest::whatCannotStartSaysWhy() {
  QFETCH(int, material);
  QFETCH(int, lesson);
  QFETCH(QString, refusal);
  player_->refusal = refusal;
  // The kind's number is used as the index, so the box must list the kinds in the order of the
  // enum.
  Find<QComboBox>("IDC_PRACTICE_MATERIAL")->setCurrentIndex(material);
  Find<QSpinBox>("IDC_PRACTICE_LESSON")->setValue(lesson);
  Find<QPushButton>("IDC_PRACTICE_START")->click();
  QCOMPARE(panel_->CurrentPhase(), PracticePanel::Phase::Idle);
  // The player counts only the sounds it accepts, so this is 0 for its own refusal as well.
  QCOMPARE(player_->plays, 0);
  const QString status = Find<QLabel>("IDC_PRACTICE_STATUS")->text();
  QVERIFY(!status.isEmpty());
  // The player's reason must be shown word for word; for the other rows any message will do.
  if (!refusal.isEmpty()) QCOMPARE(status, refusal);
}

void PracticePanelTest::everyControlIsNamed() {
  QSet<QString> names;
  // Only direct children, so the inner parts of a spin box or combo box need no names of their
  // own.
  for (QWidget* w : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Skips what takes no focus and has no id, but still checks labels that have one.
    if (w->focusPolicy() == Qt::NoFocus && !w->objectName().startsWith(QStringLiteral("IDC_"))) continue;
    QVERIFY2(w->objectName().startsWith(QStringLiteral("IDC_PRACTICE_")), w->metaObject()->className());
    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    // Two controls with the same name could not be told apart by a screen reader.
    QVERIFY2(!names.contains(w->accessibleName()), qPrintable(w->accessibleName()));
    names.insert(w->accessibleName());
  }
  // Without a minimum the loop would also pass on a panel with nothing in it.
  QVERIFY(names.size() >= 12);
}

QTEST_MAIN(PracticePanelTest)
#include "practice_panel_test.moc"
