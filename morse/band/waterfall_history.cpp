// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/band/waterfall_history.h"

#include <algorithm>

namespace corvane {

// Gathers the rows pushed to a source since the last call, folds them by loudest bin into groups
// that may stay open across calls, and replays them into a fresh WaterfallRows.
void WaterfallHistory::Take(const WaterfallRows& source) {
  lowestHz_ = source.LowestHz();
  binHz_ = source.BinHz();
  bins_ = source.Bins();
  rowSeconds_ = source.RowSeconds() * static_cast<double>(group_);
  // Rows the source has dropped are lost: 100 pushed since but 64 held takes 64.
  const auto fresh = static_cast<std::size_t>(std::min<std::uint64_t>(source.Pushed() - seen_, source.Size()));
  seen_ = source.Pushed();
  for (std::size_t age = fresh; age-- > 0;) {
    const float* row = source.Row(age);
    if (inGroup_ == 0) {
      rows_.emplace_back(row, row + bins_);
    } else {
      std::vector<float>& into = rows_.back();
      for (std::size_t k = 0; k < bins_; ++k) into[k] = std::max(into[k], row[k]);
    }
    inGroup_ = (inGroup_ + 1) % group_;
  }
}

std::size_t WaterfallHistory::Size() const { return rows_.size(); }

WaterfallRows WaterfallHistory::Rows() const {
  // Sized to the row count, so no push drops one.
  WaterfallRows rows(lowestHz_, binHz_, bins_, rowSeconds_, std::max<std::size_t>(1, rows_.size()));
  for (const std::vector<float>& row : rows_) rows.PushDb(row.data());
  return rows;
}

}  // namespace corvane
