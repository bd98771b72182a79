// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A file being written, removed when SIGINT, SIGTERM or SIGHUP ends the
// process, which then still dies of that signal (its status says so). The
// handler only unlinks a name prepared beforehand and raises the signal
// again with the default action. A signal the process was started with
// ignored (nohup) stays ignored.

#include <csignal>

namespace telecode {

// While one lives, those signals wait on this thread: a file made and
// named in that time is never left behind unnamed, and one renamed into
// place is never removed.
class QuitSignalsHeld {
 public:
  QuitSignalsHeld();
  ~QuitSignalsHeld();
  QuitSignalsHeld(const QuitSignalsHeld&) = delete;
  QuitSignalsHeld& operator=(const QuitSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// The file to remove, one at a time; null for none. The name must stay
// as it is until it is replaced. Called with the signals held.
void RemoveOnQuitSignal(const char* path);

}  // namespace telecode
