// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/dialog_units.h"

#include <QFontMetrics>

namespace corvane {

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The average of the 52 letters, rounded half up.
  baseX_ = (letters / 26 + 1) / 2;
  baseY_ = metrics.height();
}

QRect DialogUnits::Rect(int x, int y, int w, int h) const {
  // Both corners are converted, so neighbouring controls meet exactly.
  const int left = X(x);
  const int top = Y(y);
  return QRect(left, top, X(x + w) - left, Y(y + h) - top);
}

}  // namespace corvane
