// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Keeps a window's state for the next start of its program, so that closing
// without a question loses nothing, and writes a recovery copy while the
// user works, so that a crash or kill loses little.
//
// Each window writes its own file in $XDG_STATE_HOME/corvane/ (KeepFolder:
// the user's own folder, 0700, opened once; files 0600, never through a
// link), named after the program, the process and a counter, always to a
// file of its own that is then renamed. Beside it a lock file is held for
// the window's life (WindowLock): a start tells the copies of windows still
// running from those of windows gone, brings back the newest of the latter
// and leaves the others for windows of their own; a copy becomes the new
// window's only once it has been read. The file's format is KeptCopy's.
//
// A copy that cannot be written is not silent: Trouble says why, and the
// program shows it, and asks before a close would lose what the window
// holds.

#include <QByteArray>
#include <QDataStream>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "desktop/keep_folder.h"
#include "desktop/kept_copy.h"
#include "desktop/window_lock.h"

namespace corvane {

class StateKeeper : public QObject {
  Q_OBJECT
 public:
  static constexpr quint32 kVersion = KeptCopy::kVersion;

  // program names the files ("brannic"); the folder is read from the
  // environment now, opened and locked for this window.
  explicit StateKeeper(const QString& program, QObject* parent = nullptr);
  ~StateKeeper() override;

  // $XDG_STATE_HOME/corvane, or ~/.local/state/corvane.
  static QString Folder();
  // This window's copy.
  QString FilePath() const { return path_; }

  // Why the window's state is not kept now.
  struct Trouble {
    enum class What {
      None,
      Folder,      // the folder cannot be made or opened (error)
      NotAFolder,  // a link or a file stands where the folder should be
      NotOwned,    // the folder is another user's (owner)
      Lock,        // the window's lock cannot be taken (error)
      Write,       // the last copy could not be written (error)
    } what = What::None;
    int error = 0;
    QString path;
    uint owner = 0;
    bool operator==(const Trouble&) const = default;
  };
  Trouble Problem() const;
  // Keeping is on and the window's last state is not kept: closing now
  // would lose it.
  bool Failing() const { return enabled_ && Problem().what != Trouble::What::None; }
  // The trouble as one line for the window.
  static QString TroubleText(const Trouble& trouble);

  // What a start found of one window no longer running.
  struct Found {
    enum class What { Damaged, Newer, TooBig } what = What::Damaged;
    QString path;   // where a Damaged or Newer copy was set aside, where a TooBig one stays
    qint64 size = 0;
  };
  // What was found, for a box; the window adds how it starts.
  static QString FoundText(const Found& found);
  // Puts a copy's payload into the window; false when it cannot be read
  // (the copy is then set aside). std::bad_alloc from it leaves the copy
  // where it is; the reader must then leave the window as it was.
  using Reader = std::function<bool(QDataStream& in)>;
  struct Restored {
    bool restored = false;
    std::vector<Found> problems;  // each to be shown
    QStringList others;           // copies left for windows of their own
  };
  // Brings back the newest copy of a window no longer running that can be
  // read, or, in a window opened for one (OpenWindowFor), that one.
  // Leftovers of interrupted writes by windows gone are removed first.
  Restored Restore(const Reader& read);
  // How a payload is read: the stream's version and byte order.
  static void SetUp(QDataStream& stream);
  // Opens a window for a copy left by Restore, whose keeper then brings
  // back that copy: set by the programs (StartProgramFor) and by tests that
  // open the window themselves. Unset, the copies wait on disk.
  static std::function<void(const QString& copy)> OpenWindowFor;
  // Starts this program again, in this working folder, for copy.
  static void StartProgramFor(const QString& copy);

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

  // Off: nothing is written, and this window's copy is removed. Copies of
  // other windows stay (RemoveOthers).
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  // Copies of windows no longer running and copies set aside.
  int OthersKept();
  // Removes those, and leftovers of interrupted writes.
  void RemoveOthers();

  static constexpr int kIdleDelayMs = 1000;
  static constexpr int kMostDelayMs = 10000;

 signals:
  // A background write has ended (on this object's thread).
  void Written();
  // Problem() has changed (on this object's thread).
  void TroubleChanged();

 private:
  // Opens the folder and takes the lock, if not yet (under writeMutex_).
  bool Ready();
  void SetTrouble(const Trouble& trouble);
  void StartBackgroundWrite();
  void QueueJob(Job job);
  void WorkerLoop();
  // Writes the copy (or removes it, for no job) under writeMutex_.
  void WriteFile(const Job& job);
  bool WriteCopy(const Job& job, int* error);
  // Reads one window's copy into this one, if that window is gone.
  void TryCopy(const std::string& name, const Reader& read, Restored& result);
  void SetAside(const std::string& name, Found::What what, Restored& result);
  // Interrupted writes of windows gone, and their stale lock files.
  void RemoveLeftovers();
  std::vector<std::string> DeadCopies();

  QString program_;
  std::string prefix_;  // program-
  std::string base_;    // program-pid-time-counter
  std::string name_;    // base_.state
  std::string only_;    // the copy this window was opened for
  QString path_;
  KeepFolder folder_;
  WindowLock lock_;
  std::atomic<bool> enabled_{true};
  bool preparing_ = false;
  int generation_ = 0;  // a prepared job of an older one is dropped
  QTimer idle_;
  QTimer most_;

  mutable std::mutex troubleMutex_;
  Trouble trouble_;

  std::mutex writeMutex_;  // one write of the file at a time; the folder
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
