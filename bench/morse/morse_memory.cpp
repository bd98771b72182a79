// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Measures what the morse dialog needs in memory to convert a text: puts
// text of the given length into the source edit, presses the button and
// prints the growth of the resident set and of the address space per
// character of the source, with the time it took:
//   QT_QPA_PLATFORM=offscreen bench_morse_memory en|de CHARACTERS
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "desktop/memory_room.h"
#include "morse/window/morse_dialog.h"

namespace {

long StatusKiB(const char* field) { return static_cast<long>(corvane::ProcessStatusBytes(field) / 1024); }

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s en|de CHARACTERS\n", argv[0]);
    return 2;
  }
  const bool encode = std::strcmp(argv[1], "en") == 0;
  const qsizetype size = std::stoll(argv[2]);
  corvane::MorseDialog dialog;
  dialog.show();
  QApplication::processEvents();
  // Full stops encode to the longest pattern; their Morse decodes back.
  const QString unit = encode ? QStringLiteral(".") : QStringLiteral(".-.-.- ");
  QString text;
  text.reserve(size);
  while (text.size() < size) text += unit;
  text.truncate(size);
  dialog.findChild<QLineEdit*>(encode ? QStringLiteral("IDC_PLAIN_EDIT") : QStringLiteral("IDC_MORSE_EDIT"))->setText(text);
  text = QString();
  std::ofstream("/proc/self/clear_refs") << "5";
  const long rss = StatusKiB("VmRSS:");
  const long vm = StatusKiB("VmSize:");
  const long vmPeak = StatusKiB("VmPeak:");
  const auto start = std::chrono::steady_clock::now();
  dialog.findChild<QPushButton*>(encode ? QStringLiteral("IDC_ENCODE") : QStringLiteral("IDC_DECODE"))->click();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double kib = 1024.0 / static_cast<double>(size);
  std::printf("%s, %lld characters: resident peak %.2f, address space peak %.2f bytes a character; %.2f s\n",
              argv[1], static_cast<long long>(size), (StatusKiB("VmHWM:") - rss) * kib,
              (std::max(StatusKiB("VmPeak:"), vmPeak) - vm) * kib, seconds);
  return 0;
}
