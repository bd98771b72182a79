// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The morse dialog's two lines, kept as brannic keeps its panes: put back
// at the next start, written in the background while the user types, and
// at once when the dialog closes, on SIGTERM or SIGHUP and when the session
// asks (StateKeeper). When they cannot be kept, the status line says so and
// closing asks first: keep the dialog open, save the lines elsewhere, or
// close anyway.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QDataStream;
class QDialog;
class QLabel;
class QLineEdit;
class QSessionManager;

namespace corvane {

class StateKeeper;

class KeptLines : public QObject {
  Q_OBJECT
 public:
  // Puts back what a dialog no longer running kept, if anything, and opens
  // a dialog for each other one; a copy that cannot be read is set aside
  // (or, too big, left) with a box and the lines stay empty.
  KeptLines(QDialog* dialog, QLineEdit* plain, QLineEdit* morse);
  ~KeptLines() override;

  StateKeeper* Keeper() const { return keeper_.get(); }

  // Writes the lines; true when the dialog may close: they are kept, or
  // there is nothing to keep, or the user chose to close or saved them.
  bool MayClose();

  // The file dialog for saving the lines elsewhere; replaceable. An empty
  // path means cancelled.
  std::function<QString()> ChooseSavePath;

 private:
  void Restore();
  void ShowTrouble();
  // The lines are not kept and closing would lose them.
  bool Unkept() const;
  // Keep the dialog open (false), save the lines elsewhere, or close anyway.
  bool Ask();
  bool SaveElsewhere();
  void OnCommitData(QSessionManager& manager);

  QDialog* dialog_;
  QLineEdit* plain_;
  QLineEdit* morse_;
  QLabel* status_;
  QString shown_;  // the trouble the status line shows
  bool closingAnyway_ = false;
  std::unique_ptr<StateKeeper> keeper_;
};

}  // namespace corvane
