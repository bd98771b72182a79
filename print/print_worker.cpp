// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "print_worker.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <new>
#include <thread>

#include "line_layout.h"
#include "page_painter.h"

namespace corvane {

namespace {

std::atomic<int> running_workers{0};

// Draws the lines on the default printer.
void PrintLines(const std::vector<std::string>& lines) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // A QPrinter made from a null QPrinterInfo would pick some other queue.
  if (info.isNull()) return;
  QPrinter printer(info, QPrinter::HighResolution);
  PaintPages(printer, lines);
}

}  // namespace

std::string PrintDocument(const std::string& title, const std::string& text) {
  return title + "\r\n\r\n" + text + "\r\n\r\n" + "\r\n-------------";
}

void SplitLines(std::vector<std::string>& lines, std::string& text) {
  lines.clear();
  if (text.empty()) return;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] == '\r' && CharLength(text, pos) == 1) {
      // The cut falls two bytes after the CR, whatever that byte is.
      std::size_t end = std::min(pos + 2, text.size());
      lines.push_back(text.substr(start, end - start));
      start = pos = end;
    } else {
      pos += CharLength(text, pos);
    }
  }
  text.erase(0, start);
  lines.push_back(text);
}

std::vector<std::string> DocumentLines(const std::string& title, const std::string& text) {
  std::string document = PrintDocument(title, text);
  std::vector<std::string> lines;
  SplitLines(lines, document);
  return lines;
}

void PrintWorker(std::shared_ptr<PrintQueue> queue) {
  std::optional<PrintRequest> request = queue->TakeRequest();
  queue.reset();  // nothing else of the queue is needed
  if (!request || request->text.empty()) return;
  PrintLines(DocumentLines(request->title, request->text));
}

bool StartPrintWorker(std::shared_ptr<PrintQueue> queue) {
  // Loads the print support plugin on the calling (GUI) thread: Qt loads it
  // on first use without a lock, and two workers must not race to it.
  static std::once_flag plugin_loaded;
  std::call_once(plugin_loaded, [] { (void)QPrinterInfo::defaultPrinterName(); });

  ++running_workers;
  try {
    std::thread([queue = std::move(queue)]() mutable {
      // Out of memory, the job is dropped; the thread must not end the program.
      try {
        PrintWorker(std::move(queue));
      } catch (const std::bad_alloc&) {
      }
      --running_workers;
    }).detach();
    return true;
  } catch (const std::system_error&) {
    --running_workers;
    return false;
  }
}

int RunningPrintWorkers() { return running_workers.load(); }

void ExitIfPrintWorkersRun(int exit_code) {
  // Returning from main would destroy the application and Qt's globals under
  // a worker that is still painting; ending here leaves its job unfinished,
  // which is what closing the window means.
  if (running_workers.load() > 0) std::_Exit(exit_code);
}

}  // namespace corvane
