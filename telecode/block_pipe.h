// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Hands filled buffers from one thread to another in order, and the emptied
// ones back: two stages of a stream overlap on a fixed set of buffers, and
// no block is copied on the way.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

#include "translate/byte_buffer.h"

namespace telecode {

class BlockPipe {
 public:
  explicit BlockPipe(std::size_t buffers) : buffers_(buffers) {
    for (auto& b : buffers_) empty_.push_back(&b);
  }

  // Producer: an empty buffer to fill, once one is free; nullptr once the
  // consumer has stopped.
  corvane::ByteBuffer* TakeEmpty() {
    std::unique_lock lock(mutex_);
    emptied_.wait(lock, [&] { return stopped_ || !empty_.empty(); });
    if (stopped_) return nullptr;
    corvane::ByteBuffer* b = empty_.front();
    empty_.pop_front();
    b->clear();
    return b;
  }
  // Producer: hands a filled buffer over.
  void PutFull(corvane::ByteBuffer* b) {
    {
      std::lock_guard lock(mutex_);
      full_.push_back(b);
    }
    filled_.notify_one();
  }
  // Producer: nothing more follows; complete when the stream ended well.
  void Close(bool complete) {
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
      complete_ = complete;
    }
    filled_.notify_one();
  }

  // Consumer: the next filled buffer, or nullptr once the producer has
  // closed and every buffer it put is taken.
  corvane::ByteBuffer* TakeFull() {
    std::unique_lock lock(mutex_);
    filled_.wait(lock, [&] { return closed_ || !full_.empty(); });
    if (full_.empty()) return nullptr;
    corvane::ByteBuffer* b = full_.front();
    full_.pop_front();
    return b;
  }
  // Consumer: gives a buffer back to be filled again.
  void PutEmpty(corvane::ByteBuffer* b) {
    {
      std::lock_guard lock(mutex_);
      empty_.push_back(b);
    }
    emptied_.notify_one();
  }
  // Consumer: takes no more; the producer's next TakeEmpty gives nullptr.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    emptied_.notify_one();
  }
  // Consumer, after TakeFull gave nullptr: did the stream end well?
  bool Complete() {
    std::lock_guard lock(mutex_);
    return complete_;
  }

 private:
  std::vector<corvane::ByteBuffer> buffers_;
  std::mutex mutex_;
  std::condition_variable filled_, emptied_;
  std::deque<corvane::ByteBuffer*> empty_, full_;
  bool closed_ = false, complete_ = false, stopped_ = false;
};

}  // namespace telecode
