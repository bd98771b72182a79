// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Measures what the main window needs in memory for a text: loads a file of
// generated text into one pane, lets the translation fill the other, and
// prints the growth of the resident set and of the address space per byte
// of the file, with the time it took. The same for a paste of the text, and
// for a change of code book once the text is in (which translates it again).
// One command per run, so that no earlier text skews the figures:
//   QT_QPA_PLATFORM=offscreen bench_pane_memory load|paste|book hanzi|code chinese|ascii|codes|blank BYTES
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "app/gbk_text.h"
#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "desktop/memory_room.h"

namespace {

long StatusKiB(const char* field) { return static_cast<long>(corvane::ProcessStatusBytes(field) / 1024); }

// Lines of 30 characters of the given kind, size bytes in all.
std::string Text(const std::string& kind, std::size_t size) {
  std::string line;
  if (kind == "chinese") {
    line = corvane::GbkText::ToBytes(QString::fromUtf8("电报码是四位数字的中文编码每个汉字译成四位电报码后面跟一个空格翻译\n"));
  } else if (kind == "ascii") {
    line = "The quick brown fox jumps over the lazy dog, 0123456789.\r\n";
  } else if (kind == "codes") {
    for (int i = 0; i < 10; ++i) line += "0022 0002 7193 ";
    line += "\r\n";
  } else {
    line = "\r\n";
  }
  std::string text;
  text.reserve(size + line.size());
  while (text.size() < size) text += line;
  text.resize(size);
  return text;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s load|paste|book hanzi|code chinese|ascii|codes|blank BYTES\n", argv[0]);
    return 2;
  }
  const std::string command = argv[1];
  const bool hanzi = std::strcmp(argv[2], "hanzi") == 0;
  const std::size_t size = std::stoull(argv[4]);
  QDir::setCurrent(QStringLiteral(CORVANE_DATA_DIR));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("text.txt"));
  {
    const std::string text = Text(argv[3], size);
    std::ofstream(path.toStdString(), std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  CTranslatorDlg dlg;
  dlg.OnInitDialog();
  dlg.show();
  QApplication::processEvents();
  dlg.ChooseOpenPath = [&] { return path; };
  const auto load = [&] {
    if (hanzi) {
      dlg.OnHanziLoad();
    } else {
      dlg.OnCodeLoad();
    }
  };
  if (command == "paste") {
    QApplication::clipboard()->setText(corvane::GbkText::FromBytes(Text(argv[3], size)));
  } else if (command == "book") {
    load();
  }
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak resident set starts afresh
  const long rss = StatusKiB("VmRSS:");
  const long vm = StatusKiB("VmSize:");
  const long vmPeak = StatusKiB("VmPeak:");
  const auto start = std::chrono::steady_clock::now();
  if (command == "load") {
    load();
  } else if (command == "paste") {
    (hanzi ? dlg.HanziEdit : dlg.CodeEdit)->paste();
  } else {
    dlg.OnCodeBook(corvane::CodeBook::Taiwan);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double kib = 1024.0 / static_cast<double>(size);
  std::printf("%s, %s pane, %s, %zu bytes: resident peak %.2f, address space peak %.2f, kept %.2f bytes a byte; %.2f s\n",
              argv[1], argv[2], argv[3], size, (StatusKiB("VmHWM:") - rss) * kib,
              (std::max(StatusKiB("VmPeak:"), vmPeak) - vm) * kib, (StatusKiB("VmRSS:") - rss) * kib, seconds);
  return 0;
}
