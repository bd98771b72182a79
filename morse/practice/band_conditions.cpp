// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/band_conditions.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "morse/band/band_sound.h"
#include "morse/codec/encode_morse.h"
#include "morse/practice/callsign_maker.h"
#include "morse/practice/koch_order.h"

namespace corvane {
namespace {

// Turns Morse text into 16-bit samples as heard on a radio band with noise and, if asked for,
// fading, crashes and a second station. BandSound times the text into key elements, wraps them in
// a Sender, has RenderBand mix the senders and scales the result. One seeded generator serves
// SecondStation first and RenderBand after it, so changing the order or number of draws changes
// the sound for a given seed.
double Seconds(const std::vector<KeyElement>& elements) {
  double t = 0;
  for (const KeyElement& e : elements) t += e.seconds;
  return t;
}

// Another station calling CQ, at a speed of its own, for as long as the round.
Sender SecondStation(double seconds, const KeyingSettings& keying, std::mt19937& random) {
  const CallsignMaker calls(kLastLesson, {});
  std::string text;
  KeyingSettings k = keying;
  k.wpm = k.farnsworthWpm = std::uniform_int_distribution<int>(16, 28)(random);
  std::vector<KeyElement> elements;
  // Times the whole text again after each added call, until it lasts at least as long as the
  // round. A round of no length leaves the elements empty.
  while (Seconds(elements) < seconds) {
    const std::string call = calls.Make(random);
    text += "CQ CQ DE " + call + ' ' + call + " K  ";
    elements = TimeMorse(EncodeMorse(text), k);
  }
  Sender s;
  s.elements = std::move(elements);
  // A dot lasts 1.2 / wpm seconds: 0.06 at 20 words a minute.
  s.dotSeconds = 1.2 / k.wpm;
  s.toneHz = keying.toneHz + BandConditions::kSecondOffsetHz;
  s.levelDb = BandConditions::kSecondLevelDb;
  s.startSeconds = std::uniform_real_distribution<double>(0, 1.5)(random);
  return s;
}

}  // namespace

std::vector<std::int16_t> BandSound(const std::string& morse, const KeyingSettings& keying,
                                    const BandConditions& conditions, int rate, std::uint32_t seed) {
  std::mt19937 random(seed);
  // Use k from here on, not keying: the speed divides below and the volume sets the scale.
  const KeyingSettings k = ClampKeying(keying);
  Sender first;
  first.elements = TimeMorse(morse, k);
  first.dotSeconds = 1.2 / k.wpm;
  first.toneHz = k.toneHz;
  if (conditions.fading) {
    first.fadeDb = BandConditions::kFadeDb;
    first.fadeHz = BandConditions::kFadeHz;
  }
  std::vector<Sender> senders{first};
  if (conditions.secondSignal) senders.push_back(SecondStation(Seconds(first.elements), k, random));

  Band band;
  band.snrDb = std::clamp(conditions.snrDb, BandConditions::kMinSnrDb, BandConditions::kMaxSnrDb);
  band.crashesPerSecond = conditions.crashes ? BandConditions::kCrashesPerSecond : 0;
  band.leadSeconds = 0.5;
  const std::vector<float> sound = RenderBand(std::move(senders), band, rate, random);

  // The band keeps its noise's peaks within -1..1 at full volume; a crash
  // may clip, as it does in a receiver.
  const double scale = k.volume * 32767.0;
  std::vector<std::int16_t> out(sound.size());
  // Clamped before the cast, so a crash flattens at the limit and does not wrap round: at full
  // volume 1.5 would be 49150.5 and becomes 32767.
  std::transform(sound.begin(), sound.end(), out.begin(),
                 [scale](float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v * scale, -32767.0, 32767.0))); });
  return out;
}

}  // namespace corvane
