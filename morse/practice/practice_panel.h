// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Copy practice: the learner picks the material, the lesson and the
// speeds; one key (Enter in the answer field, or the button) starts a
// round, whose text sounds hidden while the learner types what they hear;
// after the sound the same key scores the copy, shows each character's
// mark, keeps the round in the progress store and, at 90% or better,
// offers the next lesson. Pressed while the sound plays, it stops the round
// unscored.

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

#include "morse/practice/copy_score.h"
#include "morse/practice/practice_choices.h"
#include "morse/practice/practice_material.h"
#include "morse/practice/practice_round.h"
#include "morse/sound/keying.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace corvane {

class PracticePlayer;
class ProgressStore;

class PracticePanel : public QWidget {
  Q_OBJECT

 public:
  // Neither player nor store is owned; store may be null or closed, and
  // rounds are then not kept.
  PracticePanel(PracticePlayer* player, ProgressStore* store, QWidget* parent = nullptr);
  ~PracticePanel() override;

  enum class Phase { Idle, Playing, Answering };
  Phase CurrentPhase() const { return phase_; }

  // The seed of the next round's material, for rounds that can be made
  // again; without one each round draws its own.
  void SetSeed(std::uint32_t seed) { seed_ = seed; }

  // The text of the round being played or last played.
  const std::string& SentText() const { return sent_; }
  const std::optional<CopyScore>& LastScore() const { return score_; }

  void OnStartStop();
  void OnNextLesson();

  // The material, lesson, speeds and counts (the band is not the panel's).
  PracticeChoices Choices() const;
  void SetChoices(const PracticeChoices& choices);

  // Rounds weighted by their errors: so many of the latest.
  static constexpr int kRecentRounds = 10;
  static constexpr int kMinWpm = kPracticeMinWpm;
  static constexpr int kMaxWpm = kPracticeMaxWpm;
  static constexpr int kMinFarnsworthWpm = kPracticeMinFarnsworthWpm;

 signals:
  void RoundStarted();
  void RoundScored(const corvane::PracticeRound& round);

 private:
  void Start();
  void StopUnscored();
  void Score();
  void SetPhase(Phase phase);
  void ShowLesson();
  void SetStatus(const QString& text);
  MaterialRequest Request() const;
  QString NothingToSend(MaterialKind kind) const;

  PracticePlayer* player_;
  ProgressStore* store_;
  QComboBox* material_;
  QSpinBox* lesson_;
  QLabel* lessonCharacters_;
  QSpinBox* wpm_;
  QSpinBox* farnsworth_;
  QSpinBox* groupLength_;
  QSpinBox* count_;
  QPlainTextEdit* ownText_;
  QPushButton* start_;
  QLineEdit* answer_;
  QLabel* result_;
  QLabel* scoreLine_;
  QPushButton* nextLesson_;
  QLabel* status_;

  Phase phase_ = Phase::Idle;
  std::optional<std::uint32_t> seed_;
  KeyingSettings keying_;
  std::string sent_;
  QDateTime startedAt_;
  std::optional<CopyScore> score_;
};

}  // namespace corvane
