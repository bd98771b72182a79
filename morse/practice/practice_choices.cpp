// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/practice_choices.h"

#include <QSettings>

#include <algorithm>

#include "morse/practice/koch_order.h"

namespace corvane {

// Keeps the practice settings in QSettings, in one group of keys that Load() and Save() must spell
// alike. Save() writes the fields as they stand, while Load() does the checking, so a stored
// number outside its range is brought back within it before the caller sees it.
std::optional<PracticeChoices> PracticeChoices::Load() {
  QSettings store(QStringLiteral("Corvane"), QStringLiteral("morse"));
  store.beginGroup(QStringLiteral("practice"));
  // Save() writes this key each time, so its absence serves as the sign that nothing has been
  // saved.
  if (!store.contains(QStringLiteral("lesson"))) return std::nullopt;
  PracticeChoices c;
  const auto number = [&store](const char* key, int fallback, int least, int most) {
    // A value that is not a number reads as 0 and then becomes the least allowed, such as 20 for
    // the character speed.
    return std::clamp(store.value(QLatin1String(key), fallback).toInt(), least, most);
  };
  c.material = MaterialFromKey(store.value(QStringLiteral("material")).toString().toStdString());
  c.lesson = number("lesson", kFirstLesson, kFirstLesson, kLastLesson);
  c.wpm = number("wpm", kPracticeMinWpm, kPracticeMinWpm, kPracticeMaxWpm);
  // The character speed is the upper limit here, so it has to be read first: a stored 30 with a
  // character speed of 20 becomes 20.
  c.farnsworthWpm = number("farnsworth", 15, kPracticeMinFarnsworthWpm, c.wpm);
  c.groupLength = number("groupLength", 5, 0, kMaxGroupLength);
  c.count = number("count", 10, 1, kMaxItems);
  // Keeps up to 2000 × 4 = 8000 UTF-16 units, more than a round sends; OwnTextMaterial() makes the
  // final cut.
  c.ownText = store.value(QStringLiteral("ownText")).toString().left(static_cast<qsizetype>(kMaxOwnText) * 4);
  c.band.on = store.value(QStringLiteral("band/on"), false).toBool();
  c.band.snrDb = number("band/snr", c.band.snrDb, BandConditions::kMinSnrDb, BandConditions::kMaxSnrDb);
  c.band.fading = store.value(QStringLiteral("band/fading"), false).toBool();
  c.band.secondSignal = store.value(QStringLiteral("band/secondSignal"), false).toBool();
  c.band.crashes = store.value(QStringLiteral("band/crashes"), false).toBool();
  return c;
}

void PracticeChoices::Save() const {
  QSettings store(QStringLiteral("Corvane"), QStringLiteral("morse"));
  store.beginGroup(QStringLiteral("practice"));
  // Stored as a name, so the meaning does not depend on the enum's numbers.
  store.setValue(QStringLiteral("material"), QString::fromUtf8(MaterialKey(material)));
  store.setValue(QStringLiteral("lesson"), lesson);
  store.setValue(QStringLiteral("wpm"), wpm);
  store.setValue(QStringLiteral("farnsworth"), farnsworthWpm);
  store.setValue(QStringLiteral("groupLength"), groupLength);
  store.setValue(QStringLiteral("count"), count);
  store.setValue(QStringLiteral("ownText"), ownText);
  store.setValue(QStringLiteral("band/on"), band.on);
  store.setValue(QStringLiteral("band/snr"), band.snrDb);
  store.setValue(QStringLiteral("band/fading"), band.fading);
  store.setValue(QStringLiteral("band/secondSignal"), band.secondSignal);
  store.setValue(QStringLiteral("band/crashes"), band.crashes);
}

}  // namespace corvane
