// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Standard error taken aside while a library writes to it: the MP3 decoder
// under libsndfile prints a line for every damaged frame, which would bury
// the command line's one-line result. Only the lines are counted; their text
// is dropped as it comes, so a long damaged file costs no memory. It is
// diverted only around the library's calls (Quiet), so that anything else
// on standard error, a sanitizer's report of a crash included, is seen.
// Process-wide (it moves descriptor 2): for the command line, not a window
// whose other threads may have something to say meanwhile.

#include <cstddef>

namespace corvane {

class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Diverts standard error for its lifetime.
  class Quiet {
   public:
    explicit Quiet(StderrCapture& capture);
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    StderrCapture& capture_;
  };

  // The lines written while diverted, in all.
  std::size_t Lines() const { return lines_; }

 private:
  void Divert();
  void Restore();

  int saved_ = -1;
  int capture_ = -1;
  std::size_t lines_ = 0;
};

}  // namespace corvane
