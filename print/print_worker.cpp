// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Placeholder until the printing work lands: consumes requests, prints nothing.
#include "print_worker.h"

#include <system_error>
#include <thread>

namespace corvane {

std::string PrintDocument(const std::string& title, const std::string& text) {
  return title + "\r\n\r\n" + text + "\r\n\r\n" + "\r\n-------------";
}

void SplitLines(std::vector<std::string>& lines, std::string& text) {
  lines.clear();
  (void)text;
}

void PrintWorker(std::shared_ptr<PrintQueue> queue) { (void)queue->TakeRequest(); }

bool StartPrintWorker(std::shared_ptr<PrintQueue> queue) {
  try {
    std::thread(PrintWorker, std::move(queue)).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace corvane
