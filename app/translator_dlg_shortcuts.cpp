// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The keys that desktop users try first, added to the buttons and keys the
// window already has.
#include <QPushButton>
#include <QShortcut>

#include <array>
#include <utility>

#include "app/pane_edit.h"
#include "app/translator_dlg.h"

void CTranslatorDlg::AddShortcuts() {
  // A shortcut presses its button, so it does nothing while a translation
  // has the buttons disabled.
  const auto press = [this](const QKeySequence& keys, QWidget* on, Qt::ShortcutContext context, const char* id) {
    auto* shortcut = new QShortcut(keys, on);
    shortcut->setContext(context);
    connect(shortcut, &QShortcut::activated, Button(id), &QPushButton::click);
  };
  const std::pair<corvane::PaneEdit*, std::array<const char*, 3>> panes[] = {
      {HanziEdit, {"IDC_HANZI_LOAD", "IDC_HANZI_SAVE", "IDC_HANZI_PRINT"}},
      {CodeEdit, {"IDC_CODE_LOAD", "IDC_CODE_SAVE", "IDC_CODE_PRINT"}},
  };
  for (const auto& [pane, ids] : panes) {
    press(QKeySequence(Qt::CTRL | Qt::Key_O), pane, Qt::WidgetShortcut, ids[0]);
    press(QKeySequence(Qt::CTRL | Qt::Key_S), pane, Qt::WidgetShortcut, ids[1]);
    press(QKeySequence(Qt::CTRL | Qt::Key_P), pane, Qt::WidgetShortcut, ids[2]);
  }
  press(QKeySequence(Qt::CTRL | Qt::Key_Q), this, Qt::WindowShortcut, "IDC_EXIT");
}
