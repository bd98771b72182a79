// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/morse_settings.h"

#include <QSettings>

#include <algorithm>

namespace corvane {
// Reads and writes the sound settings and the alphabet through QSettings. Load bounds what it
// reads, and Save stores whole numbers, the volume as a percentage. Both must use the same store
// and key names, or a saved value is not found again.
MorseSettings MorseSettings::Load() {
  const QSettings store(QStringLiteral("Corvane"), QStringLiteral("morse"));
  MorseSettings s;
  KeyingSettings& k = s.keying;
  k.wpm = std::clamp(store.value(QStringLiteral("sound/wpm"), 20).toInt(), kMinWpm, kMaxWpm);
  // Read after wpm, which is both its fallback and its upper limit: a stored 15 with a wpm of 12
  // gives 12.
  k.farnsworthWpm = std::clamp(store.value(QStringLiteral("sound/farnsworth"), k.wpm).toInt(), kMinWpm,
                               static_cast<int>(k.wpm));
  k.toneHz = std::clamp(store.value(QStringLiteral("sound/tone"), 600).toInt(), kMinToneHz, kMaxToneHz);
  k.volume = std::clamp(store.value(QStringLiteral("sound/volume"), 80).toInt(), 0, 100) / 100.0;
  const int alphabet = store.value(QStringLiteral("alphabet"), 0).toInt();
  if (alphabet >= 0 && alphabet <= static_cast<int>(MorseAlphabet::Wabun)) s.alphabet = static_cast<MorseAlphabet>(alphabet);
  return s;
}

void MorseSettings::Save() const {
  QSettings store(QStringLiteral("Corvane"), QStringLiteral("morse"));
  store.setValue(QStringLiteral("sound/wpm"), static_cast<int>(keying.wpm));
  store.setValue(QStringLiteral("sound/farnsworth"), static_cast<int>(keying.farnsworthWpm));
  store.setValue(QStringLiteral("sound/tone"), static_cast<int>(keying.toneHz));
  // The cast cuts off the fraction, so 0.5 is added to round: 0.29 * 100 can come to just under
  // 29.
  store.setValue(QStringLiteral("sound/volume"), static_cast<int>(keying.volume * 100 + 0.5));
  store.setValue(QStringLiteral("alphabet"), static_cast<int>(alphabet));
}

}  // namespace corvane
