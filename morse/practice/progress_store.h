// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Every practice round, kept in an SQLite database through Qt SQL: a row
// per round and a row per character sent in it. The schema's version is
// the database's user_version; opening brings an older one, or an empty
// file, up to date step by step. A file that is not a sound database is
// moved aside under a name with the time, and a fresh one started.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

#include "morse/practice/practice_round.h"

namespace corvane {

class ProgressStore {
  Q_DECLARE_TR_FUNCTIONS(corvane::ProgressStore)

 public:
  // $XDG_DATA_HOME/corvane/practice.sqlite, XDG_DATA_HOME defaulting to
  // ~/.local/share.
  static QString DefaultPath();
  static constexpr int kSchemaVersion = 1;

  explicit ProgressStore(QString path = DefaultPath());
  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // False when no rounds can be kept (Error() says why). Notice() tells
  // the learner of a damaged file moved aside, even when it returns true.
  bool Open();
  bool IsOpen() const { return open_; }
  const QString& Path() const { return path_; }
  const QString& Notice() const { return notice_; }
  const QString& Error() const { return error_; }

  bool Add(const PracticeRound& round);
  // Oldest first.
  std::vector<PracticeRound> Rounds() const;
  std::optional<PracticeRound> LastRound() const;
  // Summed over the last `rounds` rounds, or all of them when rounds < 0.
  Tallies CharacterTallies(int rounds = -1) const;
  // RFC 4180: a header line, a line per round, CR LF line ends.
  QByteArray Csv() const;

 private:
  bool Connect();
  void Disconnect();
  // Brings a sound database up to date, or tells why it cannot.
  enum class State { Ready, Damaged, Newer };
  State Prepare();
  bool MoveAside();
  std::vector<PracticeRound> Select(int lastRounds) const;

  QString path_;
  QString connection_;
  bool open_ = false;
  QString notice_;
  QString error_;
};

}  // namespace corvane
