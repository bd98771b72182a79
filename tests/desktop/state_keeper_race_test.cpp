// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Windows started and closed at the same moments, on threads (a lock is
// held per open file, so threads race as processes do): no running window
// ever loses its lock or has its copy taken, and each closed window's copy
// goes to one start only.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "desktop/state_keeper.h"

namespace corvane {
namespace {

// Another process's view: the window's lock file is there and held.
bool LockHeld(const QString& statePath) {
  const QString lock = statePath.left(statePath.size() - 6) + QStringLiteral(".lock");
  const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

struct Window {
  std::unique_ptr<StateKeeper> keeper;
  qint32 id = 0;
};

TEST(StateKeeperRace, SimultaneousStartsNeverTakeARunningWindowsLockOrCopy) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  qputenv("XDG_STATE_HOME", QFile::encodeName(home.path()));
  constexpr int kThreads = 8;
  constexpr int kStartsEach = 1500;
  constexpr std::size_t kRunningEach = 3;

  std::mutex mutex;
  std::set<qint32> closed;  // copies that wait for a start
  std::vector<std::string> faults;
  std::atomic<qint32> next{1};
  const auto fault = [&](std::string what) {
    const std::lock_guard lock(mutex);
    if (faults.size() < 10) faults.push_back(std::move(what));
  };

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      std::deque<Window> running;
      for (int i = 0; i < kStartsEach; ++i) {
        Window window{std::make_unique<StateKeeper>(QStringLiteral("race")), next++};
        qint32 took = 0;
        window.keeper->Restore([&took](QDataStream& in) {
          in >> took;
          return true;
        });
        if (took != 0) {
          bool waited = false;
          {
            const std::lock_guard lock(mutex);
            waited = closed.erase(took) == 1;
          }
          if (!waited) fault("copy " + std::to_string(took) + " taken from a running window or twice");
        }
        window.keeper->Take = [id = window.id] { return StateKeeper::Job([id](QDataStream& out) { out << id; }); };
        window.keeper->WriteNow();
        running.push_back(std::move(window));
        for (const Window& w : running) {
          if (!LockHeld(w.keeper->FilePath())) fault("window " + std::to_string(w.id) + " lost its lock");
          if (!QFile::exists(w.keeper->FilePath())) fault("window " + std::to_string(w.id) + " lost its copy");
        }
        if (running.size() > kRunningEach) {
          {
            const std::lock_guard lock(mutex);
            closed.insert(running.front().id);
          }
          running.pop_front();
        }
      }
      const std::lock_guard lock(mutex);
      for (const Window& w : running) closed.insert(w.id);
    });
  }
  for (std::thread& thread : threads) thread.join();
  qunsetenv("XDG_STATE_HOME");
  for (const std::string& what : faults) ADD_FAILURE() << what;
}

}  // namespace
}  // namespace corvane
