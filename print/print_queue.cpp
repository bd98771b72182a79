// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "print_queue.h"

#include <utility>

namespace corvane {

// Keeps each request as two adjacent strings, title ahead of text, pushed under one lock so that
// no taker sees half a pair. Both ends work at the front, so the newest request leaves first.
void PrintQueue::PushRequest(std::string text, std::string title) {
  std::lock_guard lock(mutex_);
  entries_.push_front(std::move(text));
  entries_.push_front(std::move(title));
}

std::optional<PrintRequest> PrintQueue::TakeRequest() {
  std::lock_guard lock(mutex_);
  if (entries_.size() < 2) return std::nullopt;
  PrintRequest request;
  request.title = std::move(entries_.front());
  entries_.pop_front();
  request.text = std::move(entries_.front());
  entries_.pop_front();
  return request;
}

// Counts strings, so one waiting request gives 2.
std::size_t PrintQueue::Count() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace corvane
