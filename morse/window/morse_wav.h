// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Morse text saved as a WAV file, written as it is made: the sound is never
// held whole, so a long text costs little memory. A sound longer than a WAV
// file can hold is refused before anything is written.

#include <QString>

#include <cstdint>
#include <exception>
#include <string_view>

#include "morse/sound/keying.h"

namespace corvane {

class WavTooLong : public std::exception {
 public:
  WavTooLong(double seconds, double mostSeconds) : seconds_(seconds), mostSeconds_(mostSeconds) {}
  double Seconds() const { return seconds_; }
  // The longest a WAV file holds at the rate asked for.
  double MostSeconds() const { return mostSeconds_; }
  const char* what() const noexcept override { return "the sound is too long for a WAV file"; }

 private:
  double seconds_;
  double mostSeconds_;
};

// Throws WavTooLong, or FileException as ByteFile::Save does.
void SaveMorseWav(const QString& path, std::string_view morse, const KeyingSettings& keying);

}  // namespace corvane
