// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Lays out controls placed by dialog units in a window that may grow: each
// control keeps its place at the default size and takes given shares of
// the extra width and height, moving or growing by them. Shared by both
// programs' windows (header only: its users link Qt's widgets).

#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace corvane {

struct Anchor {
  double moveX = 0, growX = 0, moveY = 0, growY = 0;  // shares of the extra size, 0 to 1
};

class AnchoredGeometry {
 public:
  // Takes the control's present geometry as its place at the default size.
  void Add(QWidget* widget, Anchor anchor) { items_.push_back({widget, widget->geometry(), anchor}); }
  void Apply(QSize extra) const {
    // Each edge is rounded on its own, so that edges at the same place at the
    // default size (one pane's foot, the next one's head) stay together.
    const auto at = [](int base, int by, double share) { return base + static_cast<int>(by * share); };
    for (const Item& item : items_) {
      const QRect& r = item.base;
      const Anchor& a = item.anchor;
      const int left = at(r.x(), extra.width(), a.moveX);
      const int top = at(r.y(), extra.height(), a.moveY);
      const int right = at(r.x() + r.width(), extra.width(), a.moveX + a.growX);
      const int bottom = at(r.y() + r.height(), extra.height(), a.moveY + a.growY);
      item.widget->setGeometry(left, top, right - left, bottom - top);
    }
  }

 private:
  struct Item {
    QWidget* widget;
    QRect base;
    Anchor anchor;
  };
  std::vector<Item> items_;
};

}  // namespace corvane
