// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/translator_app.h"

int main(int argc, char** argv) {
  CTranslatorApp app(argc, argv);
  app.InitInstance();
  return 0;
}
