// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/band/waterfall_rows.h"

#include <algorithm>
#include <cmath>

namespace corvane {

// Keeps the latest dB spectra in one flat ring buffer: both pushes claim a slot through NextRow,
// and Row counts back from the newest.
WaterfallRows::WaterfallRows(double lowestHz, double binHz, std::size_t bins, double rowSeconds,
                             std::size_t capacity)
    : binHz_(binHz),
      rowSeconds_(rowSeconds),
      first_(static_cast<std::size_t>(std::lround(lowestHz / binHz))),
      bins_(std::max<std::size_t>(1, bins)),
      capacity_(std::max<std::size_t>(1, capacity)),
      rows_(bins_ * capacity_, -200.0f) {
  // Snapped to the bin grid: 103 Hz asked with 5 Hz bins gives bin 21, 105 Hz.
  lowestHz_ = static_cast<double>(first_) * binHz_;
}

float* WaterfallRows::NextRow() {
  // Once full, the slot after the newest holds the oldest row, which is overwritten.
  newest_ = size_ == 0 ? 0 : (newest_ + 1) % capacity_;
  size_ = std::min(size_ + 1, capacity_);
  ++pushed_;
  return rows_.data() + newest_ * bins_;
}

void WaterfallRows::PushDb(const float* db) { std::copy(db, db + bins_, NextRow()); }

void WaterfallRows::Push(const std::vector<float>& power) {
  float* row = NextRow();
  for (std::size_t k = 0; k < bins_; ++k) {
    const std::size_t at = first_ + k;
    // 1e-20: below any sound a file holds, so silence paints as the darkest.
    row[k] = at < power.size() ? 10 * std::log10(std::max(power[at], 1e-20f)) : -200.0f;
  }
}

const float* WaterfallRows::Row(std::size_t age) const {
  // Adding capacity_ first keeps the unsigned difference from wrapping: capacity 4, newest 1, age
  // 3 gives slot 2.
  return rows_.data() + ((newest_ + capacity_ - age % capacity_) % capacity_) * bins_;
}

}  // namespace corvane
