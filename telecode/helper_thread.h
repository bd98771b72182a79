// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A thread that runs one job at a time, for the thread that gave it to
// wait on. Jobs come often and end close together, so both sides may first
// spin a while before they sleep: a sleep and a wake-up cost more than the
// wait, where the threads have processors enough of their own.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace telecode {

class Helper {
 public:
  // spin: how long either side looks before it sleeps; zero where the
  // threads share processors with each other, where spinning keeps the
  // one that is waited on from running.
  explicit Helper(std::chrono::microseconds spin = {}) : spin_(spin) {
    thread_ = std::thread([this] { Loop(); });
  }
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;
  ~Helper() {
    {
      std::lock_guard lock(mutex_);
      quit_.store(true, std::memory_order_release);
    }
    changed_.notify_all();
    thread_.join();
  }

  void Run(std::function<void()> job) {
    job_ = std::move(job);  // the helper reads it only once posted_ says so
    {
      std::lock_guard lock(mutex_);
      posted_.fetch_add(1, std::memory_order_release);
    }
    changed_.notify_all();
  }
  void Wait() {
    const std::uint64_t posted = posted_.load(std::memory_order_relaxed);
    if (Spin([&] { return finished_.load(std::memory_order_acquire) == posted; })) return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return finished_.load(std::memory_order_acquire) == posted; });
  }

 private:
  // Whether done() came true within the spin.
  template <typename Done>
  bool Spin(Done done) const {
    if (done()) return true;
    if (spin_.count() == 0) return false;
    const auto until = std::chrono::steady_clock::now() + spin_;
    for (;;) {
      for (int i = 0; i < 64; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        _mm_pause();
#endif
        if (done()) return true;
      }
      if (std::chrono::steady_clock::now() >= until) return false;
    }
  }

  void Loop() {
    std::uint64_t seen = 0;
    for (;;) {
      const auto come = [&] {
        return quit_.load(std::memory_order_acquire) || posted_.load(std::memory_order_acquire) != seen;
      };
      if (!Spin(come)) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, come);
      }
      if (quit_.load(std::memory_order_acquire)) return;
      ++seen;
      job_();
      {
        std::lock_guard lock(mutex_);  // so that a Wait about to sleep sees it
        finished_.store(seen, std::memory_order_release);
      }
      changed_.notify_all();
    }
  }

  const std::chrono::microseconds spin_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> job_;
  std::atomic<std::uint64_t> posted_{0}, finished_{0};
  std::atomic<bool> quit_{false};
};

}  // namespace telecode
