// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Practice sounds through the Morse window's own player, so that one sound
// plays at a time: at the window's pitch and volume (which follow its
// controls while the round sounds) and, when band conditions are on, as
// the band would carry it.

#include <cstdint>
#include <functional>
#include <optional>

#include "morse/practice/band_conditions.h"
#include "morse/practice/practice_player.h"

namespace corvane {

class MorsePlayer;

class MorsePracticePlayer : public PracticePlayer {
  Q_OBJECT

 public:
  // The player is not owned.
  explicit MorsePracticePlayer(MorsePlayer* player, QObject* parent = nullptr);

  // Asked at each round's start: the window's sound settings, whose pitch
  // and volume the round takes, and the band conditions.
  std::function<KeyingSettings()> WindowKeying;
  std::function<BandConditions()> Band;
  // The band's noise the same each time, for tests; drawn afresh without.
  std::optional<std::uint32_t> bandSeed;

  bool Play(const std::string& morse, const KeyingSettings& settings) override;
  void Stop() override;
  QString Error() const override;

 private:
  MorsePlayer* player_;
  bool mine_ = false;  // the player sounds a round, not the window's lines
};

}  // namespace corvane
