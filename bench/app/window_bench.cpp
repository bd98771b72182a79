// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The real main window: one keystroke into a pane holding a long text, timed
// until the other pane holds the translation; the window's start-up; and
// the peak memory with both panes full. Run with QT_QPA_PLATFORM=offscreen
// (or on a display) from any directory: the table comes from data/.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QTest>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "app/gbk_text.h"
#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "edge/text_file.h"

namespace {

// Text of the given size in bytes: lines of 30 hanzi from the instructions'
// own characters, so most of them are in the table.
std::string HanziText(std::size_t bytes) {
  const std::string line = corvane::GbkText::ToBytes(
      QString::fromUtf8("电报码是四位数字的中文编码每个汉字译成四位电报码后面跟一个空格翻译\n"));
  std::string text;
  text.reserve(bytes + line.size());
  while (text.size() < bytes) text += line;
  text.resize(bytes - bytes % 2);
  return text;
}

std::unique_ptr<CTranslatorDlg> OpenWindow() {
  auto dlg = std::make_unique<CTranslatorDlg>();
  dlg->OnInitDialog();
  dlg->show();
  QTest::qWaitForWindowExposed(dlg.get());
  return dlg;
}

void Keystroke(QWidget* pane, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(pane, &event);
}

long PeakRssKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
  }
  return -1;
}

// One hanzi typed at the end of a full hanzi pane; the code pane is then
// written with the translation of the whole pane.
void BM_KeystrokeIntoHanziPane(benchmark::State& state) {
  auto dlg = OpenWindow();
  dlg->HanziEdit->SetBytes(HanziText(static_cast<std::size_t>(state.range(0))));
  dlg->OnHanziChange();
  dlg->HanziEdit->moveCursor(QTextCursor::End);
  for (auto _ : state) {
    Keystroke(dlg->HanziEdit, QString::fromUtf8("中"));
  }
  state.counters["code_pane_bytes"] = static_cast<double>(dlg->CodeEdit->Bytes().size());
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakRssKiB()) / 1024.0;
}
BENCHMARK(BM_KeystrokeIntoHanziPane)->Arg(100 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

// One digit typed at the end of a full code pane; its lines are those of a
// translated text, 30 codes each.
void BM_KeystrokeIntoCodePane(benchmark::State& state) {
  auto dlg = OpenWindow();
  std::string line;
  for (int i = 0; i < 10; ++i) line += "0022 0002 7193 ";
  line += "\r\n";
  std::string text;
  while (text.size() < static_cast<std::size_t>(state.range(0))) text += line;
  text.resize(static_cast<std::size_t>(state.range(0)));
  dlg->CodeEdit->SetBytes(text);
  dlg->OnCodeChange();
  dlg->CodeEdit->moveCursor(QTextCursor::End);
  for (auto _ : state) {
    Keystroke(dlg->CodeEdit, QStringLiteral("1"));
  }
  state.counters["hanzi_pane_bytes"] = static_cast<double>(dlg->HanziEdit->Bytes().size());
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakRssKiB()) / 1024.0;
}
BENCHMARK(BM_KeystrokeIntoCodePane)->Arg(100 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

// A file's text put into a pane: as a translation result (not undoable) and
// as a loaded file (one undo step), each from code page 936 bytes.
void BM_PaneSetBytes(benchmark::State& state) {
  corvane::PaneEdit pane;
  const std::string text = HanziText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) pane.SetBytes(text);
}
BENCHMARK(BM_PaneSetBytes)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaneReplaceText(benchmark::State& state) {
  corvane::PaneEdit pane;
  const std::string text = HanziText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) pane.ReplaceText(corvane::DecodeTextFile(text));
}
BENCHMARK(BM_PaneReplaceText)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

// The conversions a keystroke makes at the pane edge: the hanzi pane's text
// to bytes, and a code pane's worth of result bytes to text.
void BM_HanziTextToBytes(benchmark::State& state) {
  const QString text = corvane::GbkText::FromBytes(HanziText(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(corvane::GbkText::ToBytes(text));
}
BENCHMARK(BM_HanziTextToBytes)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CodeBytesToText(benchmark::State& state) {
  std::string line;
  for (int i = 0; i < 10; ++i) line += "0022 0002 7193 ";
  line += "\r\n";
  std::string text;
  while (text.size() < static_cast<std::size_t>(state.range(0))) text += line;
  for (auto _ : state) benchmark::DoNotOptimize(corvane::GbkText::FromBytes(text));
}
BENCHMARK(BM_CodeBytesToText)->Arg(2560 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

// Construction, reading telex.dat and showing the window until it is exposed.
void BM_StartUpToShownWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto dlg = OpenWindow();
    benchmark::DoNotOptimize(dlg.get());
    state.PauseTiming();
    dlg.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDir::setCurrent(QStringLiteral(CORVANE_DATA_DIR));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
