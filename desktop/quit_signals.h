// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// SIGTERM and SIGHUP as events: the signal handler only writes to a pipe,
// and handler runs from the event loop of context's thread, where it may
// do anything (write files, close windows).

#include <QObject>

#include <functional>

namespace corvane {

// Replaces any handler set before; it lives as long as context.
void OnQuitSignals(QObject* context, std::function<void()> handler);

}  // namespace corvane
