// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "desktop/quit_signals.h"

#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane {
namespace {

// Carries signals from OnSignal, which writes a byte to one end of a socket pair, to a notifier on
// the other end that calls handler. The pair and the signal actions are set up once; later calls
// replace only the notifier.
int g_pipe[2] = {-1, -1};

void OnSignal(int signo) {
  const int saved = errno;
  const char byte = static_cast<char>(signo);
  // Does not block: if the buffer is full the byte is dropped, but those already waiting still
  // wake the notifier.
  [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);
  errno = saved;
}

}  // namespace

void OnQuitSignals(QObject* context, std::function<void()> handler) {
  static QPointer<QSocketNotifier> notifier;
  if (g_pipe[0] < 0) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) return;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
  }
  // Null when an earlier context has already deleted it.
  delete notifier;
  notifier = new QSocketNotifier(static_cast<qintptr>(g_pipe[1]), QSocketNotifier::Read, context);
  QObject::connect(notifier, &QSocketNotifier::activated, context, [handler = std::move(handler)] {
    char bytes[16];
    // Emptied first, so several signals waiting together make one call; the non-blocking read ends
    // the loop.
    while (::read(g_pipe[1], bytes, sizeof bytes) > 0) {
    }
    handler();
  });
}

}  // namespace corvane
