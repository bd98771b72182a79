// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "morse/sound/keying.h"

namespace corvane {

// One station on the band: its keying (from TimeMorse) and what the path and
// its transmitter do to it.
struct Sender {
  std::vector<KeyElement> elements;
  double dotSeconds = 0.06;  // the keying's dot, for weighting
  double toneHz = 600;
  double levelDb = 0;         // against the first sender
  double startSeconds = 0;    // after the lead-in
  double driftHz = 0;         // the tone moves this far, evenly, from first mark to last
  double chirpHz = 0;         // each mark starts this far off the tone...
  double chirpSeconds = 0.02;  // ...and settles with this time constant
  double weight = 1;          // marks longer by (weight - 1) dots, gaps shorter by as much
  double spread = 0;          // hand keying: each element and gap scaled by 1 + N(0, spread)
  double fadeDb = 0;          // QSB: the amplitude swings evenly down to this far below...
  double fadeHz = 0.1;        // ...this often
};

struct Band {
  double snrDb = INFINITY;  // first sender's key-down power over white noise within 2,500 Hz
  double crashesPerSecond = 0;  // static: bursts of a few ms to tens of ms
  double crashDb = 20;          // their peak over the first sender's tone
  double humDb = -INFINITY;     // mains hum (fundamental and harmonics) against the tone
  double humHz = 50;
  double leadSeconds = 1;       // silence (noise only) before and after
};

// The sound at `rate`, in -1..1. The first sender's amplitude leaves room for
// the noise and the rest without clipping.
std::vector<float> RenderBand(std::vector<Sender> senders, const Band& band, int rate, std::mt19937& random);

// The keying of `morse` at a steady speed, as TimeMorse gives it.
Sender SenderFor(const std::string& morse, double wpm, double toneHz);

// The noise's standard deviation per unit of tone amplitude for an SNR in
// 2,500 Hz at a sample rate.
double NoisePerAmplitude(double snrDb, int rate);

}  // namespace corvane
