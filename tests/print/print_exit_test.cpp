// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// A program that ends while its print worker is still painting a long
// document, as brannic does when its window is closed right after a print
// command. It must end at once and cleanly: exit status 0, no crash.
#include <QGuiApplication>

#include <memory>
#include <string>
#include <thread>

#include "print/print_queue.h"
#include "print/print_worker.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "line " + std::to_string(i) + "\r\n";
  auto queue = std::make_shared<corvane::PrintQueue>();
  queue->PushRequest(text, "title");
  if (!corvane::StartPrintWorker(queue)) return 2;
  while (queue->Count() != 0) std::this_thread::yield();  // the worker has its request
  if (corvane::RunningPrintWorkers() == 0) return 3;     // done too soon to show anything
  corvane::ExitIfPrintWorkersRun(0);
  return 4;  // only when no worker ran
}
