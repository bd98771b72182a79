// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A state folder of a test's own: windows keep what they hold when they
// close, and a window opened by the next test must not bring it back.

#include <QByteArray>
#include <QTemporaryDir>

class StateFolder {
 public:
  StateFolder() : old_(qgetenv("XDG_STATE_HOME")) { qputenv("XDG_STATE_HOME", QFile::encodeName(dir_.path())); }
  ~StateFolder() { qputenv("XDG_STATE_HOME", old_); }
  StateFolder(const StateFolder&) = delete;
  StateFolder& operator=(const StateFolder&) = delete;
  // Where the windows' copies are.
  QString Copies() const { return dir_.filePath(QStringLiteral("corvane")); }

 private:
  QTemporaryDir dir_;
  QByteArray old_;
};
