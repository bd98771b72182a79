// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/window_size.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace corvane {

void WindowSize::AnchorControls(QDialog& window, QWidget* hanziEdit, QWidget* codeEdit, const QLabel* hint) {
  least_ = window.size();
  window.setMinimumSize(least_);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window.setWindowFlag(Qt::WindowMaximizeButtonHint);
  const auto button = [&window](const char* id) { return window.findChild<QPushButton*>(QString::fromUtf8(id)); };
  // The panes share the extra height and take the extra width; each group of
  // buttons keeps beside its pane, with the label that names the pane; the
  // last two buttons and the hint line keep to the foot, the hint taking the
  // extra width.
  const Anchor withHanzi{1, 0, 0, 0};
  const Anchor withCode{1, 0, 0.5, 0};
  const Anchor atFoot{1, 0, 1, 0};
  geometry_.Add(hanziEdit, {0, 1, 0, 0.5});
  geometry_.Add(codeEdit, {0, 1, 0.5, 0.5});
  for (const char* id : {"IDC_HANZI_LOAD", "IDC_HANZI_PASTE", "IDC_HANZI_COPY", "IDC_HANZI_SAVE", "IDC_HANZI_PRINT"})
    geometry_.Add(button(id), withHanzi);
  // Below the hanzi pane's buttons, at the foot of that pane.
  geometry_.Add(button("IDC_HELP_TEXT"), withCode);
  for (const char* id : {"IDC_CODE_LOAD", "IDC_CODE_PASTE", "IDC_CODE_SAVE", "IDC_CODE_COPY", "IDC_CODE_PRINT"})
    geometry_.Add(button(id), withCode);
  for (const char* id : {"IDC_PRINT_BOTH", "IDC_EXIT"}) geometry_.Add(button(id), atFoot);
  // The row under them: the book box at the left foot, the reading view's
  // button under the last two.
  QWidget* book = window.findChild<QWidget*>(QStringLiteral("IDC_BOOK"));
  if (book != nullptr) geometry_.Add(book, {0, 0, 1, 0});
  if (QPushButton* reading = button("IDC_READING")) geometry_.Add(reading, atFoot);
  // The labels have no name of their own: each is its control's buddy.
  for (auto* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label == hint) {
      geometry_.Add(label, {0, 1, 1, 0});
    } else if (label->buddy() == hanziEdit) {
      geometry_.Add(label, withHanzi);
    } else if (label->buddy() == codeEdit) {
      geometry_.Add(label, withCode);
    } else if (book != nullptr && label->buddy() == book) {
      geometry_.Add(label, {0, 0, 1, 0});
    }
  }
}

void WindowSize::Restore(QDialog& window) const {
  const QSettings store(QStringLiteral("Corvane"), QStringLiteral("brannic"));
  const QSize size = store.value(QStringLiteral("window/size")).toSize();
  if (size.isValid()) window.resize(size.expandedTo(least_));
  if (store.value(QStringLiteral("window/maximized"), false).toBool())
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void WindowSize::Follow(const QDialog& window) const { geometry_.Apply(window.size() - least_); }

void WindowSize::Keep(const QDialog& window) {
  QSettings store(QStringLiteral("Corvane"), QStringLiteral("brannic"));
  store.setValue(QStringLiteral("window/maximized"), window.isMaximized());
  // The size it had before it was maximized comes back with it.
  store.setValue(QStringLiteral("window/size"), window.isMaximized() ? window.normalGeometry().size() : window.size());
}

}  // namespace corvane
