// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The main window's size. The window grows from the template's size, which
// is its least, and may be maximized, which the template's fixed size did
// not allow; its controls keep to their places (AnchoredGeometry). The
// size it had, and whether it was maximized, come back at the next start.

#include <QSize>

#include "desktop/anchored_geometry.h"

class QDialog;
class QLabel;
class QWidget;

namespace corvane {

class WindowSize {
 public:
  // The window's present size, the template's, becomes its least.
  void AnchorControls(QDialog& window, QWidget* hanziEdit, QWidget* codeEdit, const QLabel* hint);
  // The size kept when the window closed last.
  void Restore(QDialog& window) const;
  // On each resize of the window.
  void Follow(const QDialog& window) const;
  // When the window closes.
  static void Keep(const QDialog& window);

 private:
  AnchoredGeometry geometry_;
  QSize least_;
};

}  // namespace corvane
