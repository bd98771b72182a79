// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/carrier_follower.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace corvane {

namespace {

// The smooth pitch follows the spectra's within some 5 s.
constexpr double kPitchSeconds = 5;
// The phase's turn between blocks of 8 steps, 8 blocks apart, summed over
// 250 blocks: what is left of the pitch, up to 4 Hz either way.
constexpr int kBlockSteps = 8, kLagBlocks = 8, kBlocks = 250;

}  // namespace

std::complex<float> CarrierFollower::Take(std::complex<float> step, double mixPitch, bool markLike) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  const double dt = stepSeconds_;
  if (pitch_ <= 0) {
    pitch_ = mixPitch;
  } else {
    pitch_ += dt * slope_;
    if (markLike) {
      const double w = 1 / kPitchSeconds, error = mixPitch - pitch_;
      pitch_ += 2 * w * dt * error;
      slope_ += w * w * dt * error;
    }
  }
  turn_ = std::remainder(turn_ + kTwoPi * (pitch_ - mixPitch) * dt, kTwoPi);
  const std::complex<double> z = std::complex<double>(step) * std::polar(1.0, -turn_);
  block_ += z;
  if (++blockFill_ == kBlockSteps) {
    blocks_.push_back(block_);
    block_ = 0;
    blockFill_ = 0;
    const std::size_t n = blocks_.size();
    if (n > kLagBlocks) lagSum_ += blocks_[n - 1] * std::conj(blocks_[n - 1 - kLagBlocks]);
    if (n > kBlocks + kLagBlocks) {
      lagSum_ -= blocks_[kLagBlocks] * std::conj(blocks_[0]);
      blocks_.pop_front();
    }
    if (std::norm(lagSum_) > 0) offset_ = std::arg(lagSum_) / (kBlockSteps * kLagBlocks);
  }
  phase_ = std::remainder(phase_ + offset_, kTwoPi);
  return std::complex<float>(z * std::polar(1.0, -phase_));
}

}  // namespace corvane
