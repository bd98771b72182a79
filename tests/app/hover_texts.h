// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// For tests of the panes' hover texts: the shipped tables and facts found as
// an installed program finds them, and the tooltip a pane shows at a
// character.

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "app/pane_edit.h"
#include "files/data_files.h"
#include "state_folder.h"

// Runs each case in an empty working folder, with the repository's data
// folder as the installed one, settings and kept panes of its own.
class ShippedData {
 public:
  ShippedData() : oldCwd_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    corvane::SetInstalledDataFolder(QStringLiteral(CORVANE_DATA_DIR));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }
  ~ShippedData() {
    corvane::SetInstalledDataFolder({});
    QDir::setCurrent(oldCwd_);
  }
  ShippedData(const ShippedData&) = delete;
  ShippedData& operator=(const ShippedData&) = delete;
  // The working folder, for files that should shadow the shipped ones.
  QString WorkingFolder() const { return dir_.path(); }

 private:
  StateFolder stateFolder_;
  QTemporaryDir dir_;
  QTemporaryDir settings_;
  QString oldCwd_;
};

// The middle of the character at a position of the pane's text, in the
// viewport's coordinates.
inline QPoint CharacterPoint(corvane::PaneEdit* pane, int position) {
  QTextCursor cursor(pane->document());
  cursor.setPosition(position);
  const QRect left = pane->cursorRect(cursor);
  cursor.movePosition(QTextCursor::NextCharacter);
  const QRect right = pane->cursorRect(cursor);
  return QPoint((left.left() + right.left()) / 2, left.center().y());
}

// What a tooltip event at the character shows; empty for none.
inline QString Hover(corvane::PaneEdit* pane, int position) {
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(the last tooltip stayed)");
  const QPoint point = CharacterPoint(pane, position);
  QHelpEvent event(QEvent::ToolTip, point, pane->viewport()->mapToGlobal(point));
  QApplication::sendEvent(pane->viewport(), &event);
  QApplication::processEvents();
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}
