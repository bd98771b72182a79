// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "morse/band/waterfall_rows.h"

namespace corvane {

// Every row a WaterfallRows is given from its start, kept beyond its
// capacity, `group` rows at a time made one (the loudest of each bin), so
// that a long recording's whole waterfall fits a picture.
class WaterfallHistory {
 public:
  explicit WaterfallHistory(std::size_t group = 1) : group_(group == 0 ? 1 : group) {}
  // The rows `source` was given since the last call; call at least once
  // every source.Capacity() rows.
  void Take(const WaterfallRows& source);
  // The rows gathered, oldest first, as rows of their own (a part-full
  // last group included).
  WaterfallRows Rows() const;
  std::size_t Size() const;

 private:
  std::size_t group_;
  std::uint64_t seen_ = 0;
  std::size_t inGroup_ = 0;
  std::vector<std::vector<float>> rows_;
  double lowestHz_ = 0, binHz_ = 1, rowSeconds_ = 0;
  std::size_t bins_ = 1;
};

}  // namespace corvane
