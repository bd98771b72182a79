// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

namespace corvane {

// Turns a key-down/key-up decision per step into runs, ignoring flips that
// last fewer than `hold` steps: noise makes short blips and dropouts, real
// elements last a dot or more. A confirmed flip is dated back to its first
// step, so lengths come out as sent.
class RunTracker {
 public:
  struct Run {
    bool keyDown;
    int length;  // steps
  };

  explicit RunTracker(int hold = 1) : hold_(hold < 1 ? 1 : hold) {}
  void SetHold(int hold) { hold_ = hold < 1 ? 1 : hold; }
  // True when a run ended; *ended is that run.
  bool Push(bool keyDown, Run* ended) {
    ++length_;
    if (keyDown == state_) {
      pending_ = 0;
      return false;
    }
    if (++pending_ < hold_) return false;
    *ended = {state_, length_ - pending_};
    state_ = keyDown;
    length_ = pending_;
    pending_ = 0;
    return true;
  }
  bool State() const { return state_; }
  // Steps in the current run so far, counting any unconfirmed flip.
  int Length() const { return length_; }

 private:
  int hold_;
  bool state_ = false;
  int length_ = 0;
  int pending_ = 0;
};

}  // namespace corvane
