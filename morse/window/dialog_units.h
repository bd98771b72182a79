// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Dialog units to pixels, from the dialog's font, as dialog templates
// expect: a horizontal unit is a quarter of the average Latin letter width,
// a vertical unit an eighth of the font's height.

#include <QRect>

class QFont;

namespace corvane {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  DialogUnits(int base_x, int base_y) : base_x_(base_x), base_y_(base_y) {}

  int BaseX() const { return base_x_; }
  int BaseY() const { return base_y_; }

  int ToPixelsX(int dlu) const;
  int ToPixelsY(int dlu) const;
  // Each of x, y, width and height converts on its own.
  QRect ToPixels(const QRect& dlu) const;

 private:
  int base_x_;
  int base_y_;
};

}  // namespace corvane
