// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Keeps a window's state for the next start of its program, so that closing
// without a question loses nothing, and writes a recovery copy while the
// user works, so that a crash or kill loses little.
//
// Each window writes its own file in $XDG_STATE_HOME/corvane/ (folder 0700,
// files 0600), named after the program, the process and a counter, always
// to a temporary file that is then renamed. Beside it a lock file is held
// (flock) for the window's life: a start tells the copies of windows still
// running (locked) from those of windows gone (free), takes the newest of
// the latter over by renaming it to its own name, and leaves the former.
//
// The file: a magic line, a version, the payload's size, the payload (the
// program's own encoding of its state) and the payload's BLAKE2b-256; a copy
// that fails any check, or has a newer version, is set aside, not read.

#include <QByteArray>
#include <QDataStream>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace corvane {

class StateKeeper : public QObject {
  Q_OBJECT
 public:
  static constexpr quint32 kVersion = 1;

  // program names the files ("brannic"); the folder is read from the
  // environment now.
  explicit StateKeeper(const QString& program, QObject* parent = nullptr);
  ~StateKeeper() override;

  // $XDG_STATE_HOME/corvane, or ~/.local/state/corvane.
  static QString Folder();
  // This window's copy.
  QString FilePath() const { return path_; }

  // What a start found of a window no longer running.
  struct Found {
    enum class What { Nothing, Copy, Damaged, Newer } what = What::Nothing;
    QByteArray payload;  // of a Copy
    QString setAside;    // where a Damaged or Newer copy now is
  };
  // Takes over the newest copy of a window no longer running.
  Found TakeNewest();
  // How a payload is read: the stream's version and byte order.
  static void SetUp(QDataStream& stream);
  // Sets the copy taken over aside, for a payload the program cannot read;
  // returns where it now is.
  QString SetAside();

  // Takes the state on this thread; the function it returns encodes it on
  // the writing thread, straight into the file. No function (an empty
  // window) removes the copy.
  using Job = std::function<void(QDataStream& out)>;
  std::function<Job()> Take;
  // For the background writes, when set: takes the state over several turns
  // of the event loop and hands the job to ready (a long text copied at
  // once would stall typing). Not called again before ready.
  std::function<void(std::function<void(Job)> ready)> Prepare;

  // Something changed: written in the background once changes pause for
  // IdleDelay, and at least every MostDelay while they go on.
  void NoteChange();
  // Writes at once on this thread (closing, a signal, logging out).
  void WriteNow();
  // Blocks until the background write asked for last has been done.
  void WaitForWrites();

  // Off: nothing is written, and this window's copy and those of windows
  // no longer running are removed.
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }

  static constexpr int kIdleDelayMs = 1000;
  static constexpr int kMostDelayMs = 10000;

 signals:
  // A background write has ended (on this object's thread).
  void Written();

 private:
  void StartBackgroundWrite();
  void QueueJob(Job job);
  void WorkerLoop();
  // Writes the copy (or removes it, for no job) under writeMutex_.
  void WriteFile(const Job& job);
  // Files of this program's windows no longer running, newest first.
  QStringList DeadCopies() const;

  QString folder_;
  QString program_;
  QString base_;  // program-pid-counter
  QString path_;
  int lockFd_ = -1;
  std::atomic<bool> enabled_{true};
  bool preparing_ = false;
  int generation_ = 0;  // a prepared job of an older one is dropped
  QTimer idle_;
  QTimer most_;

  std::mutex writeMutex_;  // one write of the file at a time
  std::mutex mutex_;       // guards what follows
  std::condition_variable wake_;
  std::condition_variable done_;
  Job pending_;
  bool hasPending_ = false;
  bool writing_ = false;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace corvane
