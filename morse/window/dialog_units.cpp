// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/dialog_units.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace corvane {
namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRound(int a, int b, int c) {
  // Widened before multiplying, so the product of two ints cannot overflow.
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  // Division truncates towards zero, so the half takes the product's sign: 18 / 4 becomes 20 / 4 =
  // 5, and -18 / 4 becomes -5. This needs c above 0.
  return static_cast<int>(product >= 0 ? (product + half) / c
                                       : (product - half) / c);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  base_x_ = MulDivRound(letters, 1, 52);
  base_y_ = metrics.height();
}

int DialogUnits::ToPixelsX(int dlu) const { return MulDivRound(dlu, base_x_, 4); }

int DialogUnits::ToPixelsY(int dlu) const { return MulDivRound(dlu, base_y_, 8); }

QRect DialogUnits::ToPixels(const QRect& dlu) const {
  // Neighbouring edges can differ by a pixel: with a base of 7, x = 3 and width = 3 give 5 + 5 =
  // 10, but 6 gives 11.
  return QRect(ToPixelsX(dlu.x()), ToPixelsY(dlu.y()), ToPixelsX(dlu.width()),
               ToPixelsY(dlu.height()));
}

}  // namespace corvane
