// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The print worker: takes the newest request off the queue and prints it on
// the default printer, on a thread of its own, reporting nothing.

#include <memory>
#include <string>
#include <vector>

#include "print_queue.h"

namespace corvane {

// Title, blank line, text, blank lines and the closing rule.
std::string PrintDocument(const std::string& title, const std::string& text);

// Cuts text into lines two bytes after each CR (searched character by
// character), clearing lines first; text is left holding the last line.
void SplitLines(std::vector<std::string>& lines, std::string& text);

// The document of a request cut into the lines that go on the pages.
std::vector<std::string> DocumentLines(const std::string& title, const std::string& text);

// The thread routine.
void PrintWorker(std::shared_ptr<PrintQueue> queue);

// Starts a detached worker thread; false when no thread could be started.
// Call it on the GUI thread.
bool StartPrintWorker(std::shared_ptr<PrintQueue> queue);

// How many workers have been started and not yet finished.
int RunningPrintWorkers();

// Call after the main window has closed and before the application object
// is destroyed: returns when no worker runs, and otherwise ends the process
// at once with exit_code, without waiting for the workers.
void ExitIfPrintWorkersRun(int exit_code);

}  // namespace corvane
