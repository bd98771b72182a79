// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/pump.h"

#include <QCoreApplication>

#include <algorithm>

namespace corvane {

namespace {
using Clock = std::chrono::steady_clock;
std::chrono::microseconds g_interval{5000};
Clock::time_point g_last{};
}  // namespace

void PumpPendingMessages() {
  const Clock::time_point now = Clock::now();
  if (now - g_last < g_interval) return;
  QCoreApplication::processEvents();
  // Read again after the handlers have run, so their time does not count towards the next
  // interval. Until then a handler that calls back in here sees the old time and may handle events
  // in turn.
  g_last = Clock::now();
}

namespace {
double g_lo = 0;
double g_hi = 1;
int g_shown = -1;
Clock::time_point g_started{};
std::chrono::milliseconds g_delay{500};
std::function<void(int)> g_show;
}  // namespace

ProgressSpan::ProgressSpan(double from, double to) : lo_(g_lo), hi_(g_hi) {
  // Works from the saved bounds, as g_lo is overwritten before g_hi is computed. Spans must end in
  // the reverse of the order they began.
  g_lo = lo_ + (hi_ - lo_) * from;
  g_hi = lo_ + (hi_ - lo_) * to;
}

ProgressSpan::~ProgressSpan() {
  g_lo = lo_;
  g_hi = hi_;
}

void ReportProgress(std::uint64_t done, std::uint64_t total) {
  if (!g_show || total == 0) return;
  // A done beyond total counts as all of it. Halfway through a span from 0.5 to 1 gives 100 * (0.5
  // + 0.5 * 0.5) = 75.
  const double part = static_cast<double>(std::min(done, total)) / static_cast<double>(total);
  const int percent = static_cast<int>(100 * (g_lo + (g_hi - g_lo) * part));
  if (percent <= g_shown || Clock::now() - g_started < g_delay) return;
  g_shown = percent;
  g_show(percent);
}

void RestartProgress() {
  // Below 0, so that even 0% counts as a rise.
  g_shown = -1;
  g_started = Clock::now();
}

void SetProgressDisplay(std::function<void(int percent)> show) { g_show = std::move(show); }

void SetProgressDelay(std::chrono::milliseconds delay) { g_delay = delay; }

void RestartPumpClock() { g_last = Clock::now(); }

void SetPumpInterval(std::chrono::microseconds interval) { g_interval = interval; }

}  // namespace corvane
