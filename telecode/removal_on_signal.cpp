// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "removal_on_signal.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>

namespace telecode {

namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<const char*> g_path{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free, "read in a signal handler");

sigset_t QuitSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signo : kQuitSignals) sigaddset(&set, signo);
  return set;
}

extern "C" void RemoveAndDie(int signo) {
  if (const char* path = g_path.load()) ::unlink(path);
  // The action is the default again (SA_RESETHAND); the signal raised here
  // waits until the handler returns, and then ends the process.
  ::raise(signo);
}

void InstallOnce() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action = {};
  action.sa_handler = RemoveAndDie;
  action.sa_mask = QuitSet();  // one removal at a time
  action.sa_flags = SA_RESETHAND;
  for (const int signo : kQuitSignals) {
    struct sigaction before;
    if (::sigaction(signo, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    ::sigaction(signo, &action, nullptr);
  }
}

}  // namespace

QuitSignalsHeld::QuitSignalsHeld() {
  const sigset_t set = QuitSet();
  ::pthread_sigmask(SIG_BLOCK, &set, &before_);
}

QuitSignalsHeld::~QuitSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

void RemoveOnQuitSignal(const char* path) {
  if (path != nullptr) InstallOnce();
  g_path.store(path);
}

}  // namespace telecode
