// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/song_font.h"

#include <QFont>
#include <QStringList>

#include <mutex>

namespace corvane {

// Gives Qt three CJK families to try in order where the Song family is missing; call_once makes
// the registration run a single time, even when several threads ask together.
QString SongFamily() { return QString::fromUtf8("宋体"); }

void RegisterSongSubstitution() {
  static std::once_flag once;
  std::call_once(once, [] {
    QFont::insertSubstitutions(SongFamily(), {QStringLiteral("AR PL UMing CN"),
                                              QStringLiteral("Noto Serif CJK SC"),
                                              QStringLiteral("Noto Sans CJK SC")});
  });
}

}  // namespace corvane
