// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/translator_app.h"
#include "desktop/state_keeper.h"
#include "print/print_worker.h"

int main(int argc, char** argv) {
  CTranslatorApp app(argc, argv);
  // Each other window gone that kept its panes comes back in a brannic of its own.
  corvane::StateKeeper::OpenWindowFor = corvane::StateKeeper::StartProgramFor;
  app.InitInstance();
  // Closing the window ends the program at once, also while a print worker
  // still paints: its job is abandoned rather than Qt torn down under it.
  corvane::ExitIfPrintWorkersRun(0);
  return 0;
}
