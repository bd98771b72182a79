// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Many threads push requests while many others take them, as the window and
// the print workers do; built with ThreadSanitizer. Every request taken must
// pair its own title with its own text, and every request must come out
// exactly once. Exits non-zero on a fault (ThreadSanitizer does so on a race).
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "print/print_queue.h"

int main() {
  constexpr int kPushers = 4;
  constexpr int kTakers = 4;
  constexpr int kPerPusher = 2000;
  constexpr int kTotal = kPushers * kPerPusher;

  auto queue = std::make_shared<corvane::PrintQueue>();
  std::vector<std::atomic<int>> seen(kTotal);
  std::atomic<int> taken{0};
  std::atomic<int> mismatches{0};

  std::vector<std::thread> threads;
  for (int p = 0; p < kPushers; ++p) {
    threads.emplace_back([queue, p] {
      for (int i = 0; i < kPerPusher; ++i) {
        const std::string id = std::to_string(p * kPerPusher + i);
        queue->PushRequest("text " + id, "title " + id);
      }
    });
  }
  for (int t = 0; t < kTakers; ++t) {
    threads.emplace_back([queue, &seen, &taken, &mismatches] {
      while (taken.load() < kTotal) {
        auto request = queue->TakeRequest();
        if (!request) {
          std::this_thread::yield();
          continue;
        }
        const std::string id = request->title.substr(6);
        if (request->text != "text " + id) {
          std::fprintf(stderr, "title '%s' paired with text '%s'\n", request->title.c_str(),
                       request->text.c_str());
          ++mismatches;
        }
        ++seen[std::stoi(id)];
        ++taken;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  int wrong_counts = 0;
  for (int i = 0; i < kTotal; ++i) wrong_counts += seen[i].load() != 1;
  if (mismatches.load() != 0 || wrong_counts != 0 || queue->Count() != 0) {
    std::fprintf(stderr, "%d mismatched pairs, %d requests not taken exactly once, %zu left\n",
                 mismatches.load(), wrong_counts, queue->Count());
    return 1;
  }
  std::printf("%d requests from %d threads taken by %d threads, all paired\n", kTotal, kPushers,
              kTakers);
  return 0;
}
