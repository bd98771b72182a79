// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "desktop/painting_threads.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

namespace corvane {

namespace {

// A fill's part needs little stack; the default of 8 MB each would take a
// noticeable share of a limited address space from the start.
constexpr int kStackBytes = 1 << 20;
// A thread that cannot start at all is not waited for longer than this.
constexpr int kStartMilliseconds = 5000;

}  // namespace

void StartPaintingThreads() {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setStackSize(kStackBytes);
  pool->setExpiryTimeout(-1);  // an idle thread that ended would have to start again
  // Each task holds its thread until all have started, so that every task
  // gets a thread of its own.
  // Shared with the tasks, which may still be on their way out (or, where a
  // thread failed to start, never run) when this returns.
  struct Gates {
    QSemaphore started;
    QSemaphore release;
  };
  const auto gates = std::make_shared<Gates>();
  const int count = pool->maxThreadCount();
  for (int i = 0; i < count; ++i) {
    pool->start([gates] {
      gates->started.release();
      gates->release.acquire();
    });
  }
  gates->started.tryAcquire(count, kStartMilliseconds);
  gates->release.release(count);
}

}  // namespace corvane
