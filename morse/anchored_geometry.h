// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Lays out controls placed by dialog units in a window that may grow: each
// control keeps its place at the default size and takes given shares of
// the extra width and height, moving or growing by them.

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
    for (const Item& item : items_) {
      const QRect& r = item.base;
      item.widget->setGeometry(r.x() + static_cast<int>(extra.width() * item.anchor.moveX),
                               r.y() + static_cast<int>(extra.height() * item.anchor.moveY),
                               r.width() + static_cast<int>(extra.width() * item.anchor.growX),
                               r.height() + static_cast<int>(extra.height() * item.anchor.growY));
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
