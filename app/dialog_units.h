// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Dialog units to pixels, from the dialog font as the original window
// system measures it: a quarter of the average Latin letter width across,
// an eighth of the font height down.

#include <QFont>
#include <QRect>

namespace corvane {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  DialogUnits(int baseX, int baseY) : baseX_(baseX), baseY_(baseY) {}

  int BaseX() const { return baseX_; }
  int BaseY() const { return baseY_; }
  int X(int dlu) const { return dlu * baseX_ / 4; }
  int Y(int dlu) const { return dlu * baseY_ / 8; }
  QRect Rect(int x, int y, int w, int h) const;

 private:
  int baseX_;
  int baseY_;
};

}  // namespace corvane
