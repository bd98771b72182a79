// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane {

// The last rows of a waterfall: each a spectrum in dB over the band, one a
// hop, oldest dropped first. A widget paints them; nothing here knows of one.
class WaterfallRows {
 public:
  // Rows of `bins` bins, the first at `lowestHz`, `binHz` apart, one every
  // `rowSeconds`.
  WaterfallRows(double lowestHz, double binHz, std::size_t bins, double rowSeconds, std::size_t capacity);
  // A power spectrum whose bin 0 lies at 0 Hz (SpectrumFrames' own).
  void Push(const std::vector<float>& power);
  // A row already in dB, Bins() of them from LowestHz() (another
  // WaterfallRows' own, copied across threads or gathered).
  void PushDb(const float* db);
  std::size_t Size() const { return size_; }
  std::size_t Capacity() const { return capacity_; }
  // Rows pushed since the start, those dropped included.
  std::uint64_t Pushed() const { return pushed_; }
  // `age` 0 is the newest row; `age` < Size().
  const float* Row(std::size_t age) const;
  std::size_t Bins() const { return bins_; }
  double LowestHz() const { return lowestHz_; }
  double BinHz() const { return binHz_; }
  double HighestHz() const { return lowestHz_ + binHz_ * static_cast<double>(bins_ - 1); }
  double RowSeconds() const { return rowSeconds_; }

 private:
  float* NextRow();

  double lowestHz_, binHz_, rowSeconds_;
  std::size_t first_;  // the spectrum's bin at lowestHz_
  std::size_t bins_, capacity_;
  std::vector<float> rows_;
  std::size_t newest_ = 0;
  std::size_t size_ = 0;
  std::uint64_t pushed_ = 0;
};

}  // namespace corvane
