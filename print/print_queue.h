// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The stack of print requests shared by the window and the print workers.
// Held through shared ownership so that it outlives every worker; one mutex
// keeps a request's title and text together.

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace corvane {

struct PrintRequest {
  std::string title;
  std::string text;
};

class PrintQueue {
 public:
  // Pushes the text and then the title onto the head, as one unit.
  void PushRequest(std::string text, std::string title);
  // Takes the title and then the text off the head, as one unit; none (and
  // nothing taken) when fewer than two entries wait.
  std::optional<PrintRequest> TakeRequest();
  std::size_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> entries_;  // front() is the head
};

}  // namespace corvane
