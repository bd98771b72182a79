// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The main window as the program opens it: start-up work, then shown and
// active, so that key events and the focus behave as for the user.

#include <QApplication>
#include <QTest>

#include <memory>

#include "app/translator_dlg.h"

inline std::unique_ptr<CTranslatorDlg> OpenWindow() {
  auto dlg = std::make_unique<CTranslatorDlg>();
  dlg->OnInitDialog();
  dlg->show();
  QApplication::setActiveWindow(dlg.get());
  if (!QTest::qWaitForWindowActive(dlg.get())) qWarning("window not active");
  return dlg;
}
