// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Lets the window handle its pending input and paint events while a long
// translation runs.

#include <chrono>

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

}  // namespace corvane
