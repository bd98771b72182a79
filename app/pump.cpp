// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/pump.h"

#include <QCoreApplication>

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
  g_last = Clock::now();
}

void RestartPumpClock() { g_last = Clock::now(); }

void SetPumpInterval(std::chrono::microseconds interval) { g_interval = interval; }

}  // namespace corvane
