// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/morse_practice_player.h"

#include <random>

#include "morse/window/morse_player.h"

namespace corvane {

// Sends a practice round through a player it shares, and passes on the round's end. Play joins the
// requested speeds with the window's pitch and volume, then starts either plain Morse or the
// band's mix. The flag mine_ records that a round started, and decides whether Finished is passed
// on and whether Stop reaches the player.
MorsePracticePlayer::MorsePracticePlayer(MorsePlayer* player, QObject* parent)
    : PracticePlayer(parent), player_(player) {
  connect(player_, &MorsePlayer::Finished, this, [this] {
    if (!mine_) return;
    // Cleared before the signal, so that a round started from its handler keeps its own mark.
    mine_ = false;
    emit Finished();
  });
}

bool MorsePracticePlayer::Play(const std::string& morse, const KeyingSettings& requested) {
  KeyingSettings keying = requested;
  if (WindowKeying) {
    const KeyingSettings window = WindowKeying();
    keying.toneHz = window.toneHz;
    keying.volume = window.volume;
  }
  const BandConditions band = Band ? Band() : BandConditions{};
  bool started = false;
  if (band.on) {
    const std::uint32_t seed = bandSeed ? *bandSeed : std::random_device{}();
    started = player_->PlaySound([&](int rate) { return BandSound(morse, keying, band, rate, seed); });
  } else {
    started = player_->Play(morse, keying);
  }
  mine_ = started;
  return started;
}

void MorsePracticePlayer::Stop() {
  if (mine_) player_->Stop();
}

QString MorsePracticePlayer::Error() const { return player_->error(); }

}  // namespace corvane
