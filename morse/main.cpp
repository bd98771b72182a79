// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// morse: one modal dialog converting between plain text and Morse code.

#include <QApplication>

#include "edge/qt_translations.h"
#include "morse/morse_dialog.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  corvane::InstallQtChinese(app);
  corvane::MorseDialog dialog;
  // However the dialog ends (Escape, the close box), the program ends with 0.
  dialog.exec();
  return 0;
}
