// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Lets the window handle its pending input and paint events while a long
// translation runs.

#include <chrono>
#include <cstdint>
#include <functional>

namespace corvane {

// Handles the events that are pending, without waiting for new ones. The
// translations call it every few hundred units; it does the work only when
// the interval has passed since it last did, so short texts pay nothing.
void PumpPendingMessages();

// Starts the interval afresh: a translation calls it as it begins, so that
// a translation shorter than the interval never stops to handle events.
void RestartPumpClock();

// The least time between two rounds of event handling (default 5 ms).
void SetPumpInterval(std::chrono::microseconds interval);

// How far long work has got, for the hint line. Work reports what it has
// done of its whole; a span places the work inside it on a part of the
// enclosing span's range, so that a load's reading, its pane and its
// translation make one rising percentage.
class ProgressSpan {
 public:
  // from and to: fractions of the enclosing span.
  ProgressSpan(double from, double to);
  ~ProgressSpan();
  ProgressSpan(const ProgressSpan&) = delete;
  ProgressSpan& operator=(const ProgressSpan&) = delete;

 private:
  double lo_;
  double hi_;
};

void ReportProgress(std::uint64_t done, std::uint64_t total);

// Starts a piece of work at 0%. Its percentage is shown (through the
// display set below) once it has run for the delay, and then whenever it
// rises: short work never shows one.
void RestartProgress();
void SetProgressDisplay(std::function<void(int percent)> show);
void SetProgressDelay(std::chrono::milliseconds delay);

}  // namespace corvane
