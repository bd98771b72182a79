// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// morse: one modal dialog converting between plain text and Morse code, or
// with options a command-line tool that writes and reads Morse sound.

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/painting_threads.h"
#include "desktop/qt_translations.h"
#include "desktop/state_keeper.h"
#include "morse/cli/morse_cli.h"
#include "morse/window/morse_dialog.h"

int main(int argc, char* argv[]) {
  const std::string program = std::filesystem::path(argc > 0 ? argv[0] : "corvane-morse").filename().string();
  if (const auto status =
          corvane::RunMorseCommandLine(program, std::vector<std::string>(argv + 1, argv + argc), stdout, stderr))
    return *status;
  QApplication app(argc, argv);
  corvane::StartPaintingThreads();
  // The toolkit takes its own options; anything left is no option of ours.
  if (app.arguments().size() > 1) {
    std::fprintf(stderr, "%s: unknown option %s (see %s --help)\n", program.c_str(), qPrintable(app.arguments().at(1)),
                 program.c_str());
    return 2;
  }
  corvane::InstallTranslations(app);
  // Each other dialog gone that kept its lines comes back in a process of its own.
  corvane::StateKeeper::OpenWindowFor = corvane::StateKeeper::StartProgramFor;
  corvane::MorseDialog dialog;
  // However the dialog ends (Escape, the close box), the program ends with 0.
  dialog.exec();
  return 0;
}
