// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The application: runs the main window once and ends with it.

#include <QApplication>

class CTranslatorApp : public QApplication {
  Q_OBJECT
 public:
  CTranslatorApp(int& argc, char** argv);
  // Shows the main window until it is closed; there is no other loop.
  // Always false: the program then ends.
  bool InitInstance();
};
