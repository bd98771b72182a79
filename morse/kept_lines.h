// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The morse dialog's two lines, kept as brannic keeps its panes: put back
// at the next start, written in the background while the user types, and
// at once when the dialog closes, on SIGTERM or SIGHUP and when the session
// asks (StateKeeper).

#include <QObject>

#include <memory>

class QDialog;
class QLineEdit;

namespace corvane {

class StateKeeper;

class KeptLines : public QObject {
  Q_OBJECT
 public:
  // Puts back what a dialog no longer running kept, if anything; a copy
  // that cannot be read is set aside with a box and the lines stay empty.
  KeptLines(QDialog* dialog, QLineEdit* plain, QLineEdit* morse);
  ~KeptLines() override;

  StateKeeper* Keeper() const { return keeper_.get(); }

 private:
  void Restore();

  QDialog* dialog_;
  QLineEdit* plain_;
  QLineEdit* morse_;
  std::unique_ptr<StateKeeper> keeper_;
};

}  // namespace corvane
