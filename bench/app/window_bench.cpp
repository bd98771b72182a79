// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The real main window: one keystroke into a pane holding a long text, timed
// until the other pane holds the translation (with the code pane's marks on,
// as by default), and with both panes painted again; a paste of a long text, timed
// until the other pane is filled, with the longest stretch in which the
// window handled no events and the peak memory; and the window's start-up.
// Run with QT_QPA_PLATFORM=offscreen (or on a display) from any directory:
// the table comes from data/.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/gbk_text.h"
#include "app/pane_edit.h"
#include "app/pane_snapshot.h"
#include "app/translator_dlg.h"
#include "desktop/memory_room.h"
#include "desktop/state_keeper.h"
#include "files/text_file.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The processor time this thread has had, in ms.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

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

// Code text of the given size: lines of 30 codes, as a translation gives them.
// With marked codes, a third of them read as different characters in the two
// books (0262 and 0247), so that the code pane draws marks on every line.
std::string CodeText(std::size_t bytes, bool markedCodes = false) {
  std::string line;
  for (int i = 0; i < 10; ++i) line += markedCodes ? "0262 0052 0247 " : "0022 0002 7193 ";
  line += "\r\n";
  std::string text;
  text.reserve(bytes + line.size());
  while (text.size() < bytes) text += line;
  text.resize(bytes);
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

long StatusKiB(const char* field) { return static_cast<long>(corvane::ProcessStatusBytes(field) / 1024); }

// Starts the peak resident set size afresh.
void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// One keystroke into a pane that holds a text of range(0) bytes, at its end
// (range(1) == 0) or in the middle line (range(1) == 1). Each keystroke is
// timed alone; the counters give the median and the slowest.
void Keystrokes(benchmark::State& state, bool hanzi) {
  auto dlg = OpenWindow();
  const auto size = static_cast<std::size_t>(state.range(0));
  corvane::PaneEdit* pane = hanzi ? dlg->HanziEdit : dlg->CodeEdit;
  corvane::PaneEdit* other = hanzi ? dlg->CodeEdit : dlg->HanziEdit;
  pane->SetBytes(hanzi ? HanziText(size) : CodeText(size));
  if (hanzi) {
    dlg->OnHanziChange();
  } else {
    dlg->OnCodeChange();
  }
  if (state.range(1) == 0) {
    pane->moveCursor(QTextCursor::End);
  } else {
    QTextCursor cursor(pane->document()->findBlockByNumber(pane->document()->blockCount() / 2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    pane->setTextCursor(cursor);
  }
  const QString key = hanzi ? QString::fromUtf8("中") : QStringLiteral("1");
  std::vector<double> times;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Keystroke(pane, key);
    const double ms = Ms(Clock::now() - start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  state.counters["median_ms"] = Median(times);
  state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
  state.counters["other_pane_bytes"] = static_cast<double>(other->Bytes().size());
}

void BM_KeystrokeIntoHanziPane(benchmark::State& state) { Keystrokes(state, true); }
void BM_KeystrokeIntoCodePane(benchmark::State& state) { Keystrokes(state, false); }

void KeystrokeArgs(benchmark::internal::Benchmark* b) {
  for (long size : {100L * 1024, 1024L * 1024, 10L * 1024 * 1024}) {
    for (long middle : {0L, 1L}) b->Args({size, middle});
  }
  b->ArgNames({"bytes", "middle"})->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_KeystrokeIntoHanziPane)->Apply(KeystrokeArgs);
BENCHMARK(BM_KeystrokeIntoCodePane)->Apply(KeystrokeArgs);

// One keystroke into the code pane of a 10 MB text with codes to mark, timed
// until both panes are painted again, with the marks on (range(0) == 1) or
// off: what the marks add to a keystroke on screen.
void BM_KeystrokeAndPaint(benchmark::State& state) {
  auto dlg = OpenWindow();
  dlg->OnMarkDifferentCodes(state.range(0) == 1);
  dlg->CodeEdit->SetBytes(CodeText(10L * 1024 * 1024, true));
  dlg->OnCodeChange();
  QTextCursor cursor(dlg->CodeEdit->document()->findBlockByNumber(dlg->CodeEdit->document()->blockCount() / 2));
  cursor.movePosition(QTextCursor::EndOfBlock);
  dlg->CodeEdit->setTextCursor(cursor);
  dlg->CodeEdit->centerCursor();
  std::vector<double> times;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Keystroke(dlg->CodeEdit, QStringLiteral("1"));
    dlg->CodeEdit->viewport()->repaint();
    dlg->HanziEdit->viewport()->repaint();
    const double ms = Ms(Clock::now() - start);
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  state.counters["median_ms"] = Median(times);
  state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_KeystrokeAndPaint)
    ->ArgName("marks")->Arg(0)->Arg(1)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// One paint of the code pane, in the middle of 10 MB of codes to mark, with
// the marks on or off: the marks' own cost, in CPU time, which the other
// programs on a busy machine do not inflate.
void BM_PaintCodePane(benchmark::State& state) {
  auto dlg = OpenWindow();
  dlg->OnMarkDifferentCodes(state.range(0) == 1);
  dlg->CodeEdit->SetBytes(CodeText(10L * 1024 * 1024, true));
  QTextCursor cursor(dlg->CodeEdit->document()->findBlockByNumber(dlg->CodeEdit->document()->blockCount() / 2));
  dlg->CodeEdit->setTextCursor(cursor);
  dlg->CodeEdit->centerCursor();
  for (auto _ : state) dlg->CodeEdit->viewport()->repaint();
}
BENCHMARK(BM_PaintCodePane)->ArgName("marks")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A paste of range(0) bytes into an empty pane with the pane's paste button.
// filled_ms: from the click until the other pane holds the translation;
// stall_ms: the longest time after the pasted text is in the pane in which
// the window handled no events (a 1 ms timer measures it); peak_rss_x: the
// peak memory above that before the paste, as a multiple of the text;
// held_rss_x: the same for the memory still held when both panes are full.
void Paste(benchmark::State& state, bool hanzi) {
  const auto size = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto dlg = OpenWindow();
    corvane::PaneEdit* pane = hanzi ? dlg->HanziEdit : dlg->CodeEdit;
    corvane::PaneEdit* other = hanzi ? dlg->CodeEdit : dlg->HanziEdit;
    QApplication::clipboard()->setText(
        corvane::GbkText::FromBytes(hanzi ? HanziText(size) : CodeText(size)));
    QApplication::processEvents();
    ResetPeakRss();
    const long baseKiB = StatusKiB("VmRSS:");

    std::vector<Clock::time_point> ticks;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] { ticks.push_back(Clock::now()); });
    Clock::time_point inserted{};
    QObject::connect(pane->document(), &QTextDocument::contentsChange, pane,
                     [&] { if (inserted == Clock::time_point{}) inserted = Clock::now(); });
    timer.start();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    if (hanzi) {
      dlg->OnHanziPaste();
    } else {
      dlg->OnCodePaste();
    }
    const Clock::time_point filled = Clock::now();
    state.PauseTiming();
    timer.stop();

    double stall = 0;
    Clock::time_point last = inserted;
    for (const Clock::time_point& t : ticks) {
      if (t < inserted) continue;
      stall = std::max(stall, Ms(t - last));
      last = t;
    }
    stall = std::max(stall, Ms(filled - last));
    state.counters["filled_ms"] = Ms(filled - start);
    state.counters["insert_ms"] = Ms(inserted - start);
    state.counters["stall_ms"] = stall;
    state.counters["peak_rss_MiB"] = static_cast<double>(StatusKiB("VmHWM:")) / 1024.0;
    state.counters["peak_rss_x"] =
        static_cast<double>(StatusKiB("VmHWM:") - baseKiB) * 1024.0 / static_cast<double>(size);
    // What stays resident once both panes are full, as a multiple of the text.
    state.counters["held_rss_x"] =
        static_cast<double>(StatusKiB("VmRSS:") - baseKiB) * 1024.0 / static_cast<double>(size);
    state.counters["other_pane_bytes"] = static_cast<double>(other->Bytes().size());
    dlg.reset();
    QApplication::clipboard()->clear();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_PasteIntoHanziPane(benchmark::State& state) { Paste(state, true); }
void BM_PasteIntoCodePane(benchmark::State& state) { Paste(state, false); }
BENCHMARK(BM_PasteIntoHanziPane)
    ->Arg(10L * 1024 * 1024)->Arg(50L * 1024 * 1024)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PasteIntoCodePane)
    ->Arg(10L * 1024 * 1024)->Arg(50L * 1024 * 1024)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// Times how long the application takes to deliver each event to one object:
// the keeping's own work on the window's thread, told apart from painting
// and typing in the same turn of the event loop.
class TimingApplication : public QApplication {
 public:
  using QApplication::QApplication;
  const QObject* watched = nullptr;
  double longestMs = 0;
  double longestCpuMs = 0;
  bool notify(QObject* receiver, QEvent* event) override {
    if (receiver != watched || watched == nullptr) return QApplication::notify(receiver, event);
    const double cpu = ThreadCpuMs();
    const Clock::time_point start = Clock::now();
    const bool result = QApplication::notify(receiver, event);
    longestMs = std::max(longestMs, Ms(Clock::now() - start));
    longestCpuMs = std::max(longestCpuMs, ThreadCpuMs() - cpu);
    return result;
  }
};

// Keystroke i of lines of 30 hanzi, each line ended by Return, as the texts
// are laid out: typing into one line that only grows would make every
// keystroke dearer than the last, and the run that types more (keeping on,
// which types until a copy is written) would look slower for that alone.
void TypeKey(QWidget* pane, long i) {
  if (i % 31 != 30) return Keystroke(pane, QString::fromUtf8("中"));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(pane, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(pane, &release);
}

// Keeping the panes (range(1) == 1, else off) while the user types, at
// range(0) bytes in the hanzi pane (and its codes in the other), at its end
// (range(2) == 0) or in its middle line: each iteration waits for the pause
// in typing that starts a recovery copy, then types keystrokes, letting the
// event loop turn after each, until the copy has been read block by block
// and written on its own thread. Keeping off types as many keys the same
// way. The counters: each keystroke's time (median_ms, max_ms, and
// max_cpu_ms in the thread's own processor time, which other programs on a
// busy machine do not inflate); each turn of the event loop between
// keystrokes (painting, and with keeping on the blocks the copy reads:
// turn_*, turn_max_cpu_ms in processor time); keep_max_ms and
// keep_cpu_max_ms: the longest the keeping itself held the window's thread
// at once (starting a copy, reading a block, handing the copy over); and
// how long the writing thread took to encode a copy (encode_ms).
void BM_KeystrokeWhileKeeping(benchmark::State& state) {
  auto* app = static_cast<TimingApplication*>(QCoreApplication::instance());
  auto dlg = OpenWindow();
  corvane::StateKeeper* keeper = dlg->Keeper();
  const auto size = static_cast<std::size_t>(state.range(0));
  dlg->HanziEdit->SetBytes(HanziText(size));
  dlg->OnHanziChange();
  if (state.range(2) == 0) {
    dlg->HanziEdit->moveCursor(QTextCursor::End);
  } else {
    QTextCursor cursor(dlg->HanziEdit->document()->findBlockByNumber(dlg->HanziEdit->document()->blockCount() / 2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    dlg->HanziEdit->setTextCursor(cursor);
  }
  int prepared = 0;
  double prepareMs = 0;
  double prepareCpuMs = 0;
  std::atomic<double> encodeMs{0};
  keeper->Prepare = [&, prepare = keeper->Prepare](std::function<void(corvane::StateKeeper::Job)> ready) {
    ++prepared;
    const double cpu = ThreadCpuMs();
    const Clock::time_point start = Clock::now();
    prepare([&encodeMs, ready](corvane::StateKeeper::Job job) {
      if (!job) return ready(nullptr);
      ready([job, &encodeMs](QDataStream& out) {
        const Clock::time_point begun = Clock::now();
        job(out);
        encodeMs = std::max(encodeMs.load(), Ms(Clock::now() - begun));
      });
    });
    prepareMs = std::max(prepareMs, Ms(Clock::now() - start));
    prepareCpuMs = std::max(prepareCpuMs, ThreadCpuMs() - cpu);
    // The timer that reads the panes a block at a time.
    app->watched = dlg->findChild<QTimer*>(QStringLiteral("keepStep"));
  };
  int written = 0;
  QObject::connect(keeper, &corvane::StateKeeper::Written, [&] { ++written; });
  // Keeping off: the same typing, for comparison.
  const bool keeping = state.range(1) != 0;
  if (!keeping) {
    keeper->SetEnabled(false);
  }
  app->longestMs = 0;
  app->longestCpuMs = 0;
  double slowestCpu = 0;
  double slowestTurnCpu = 0;
  std::vector<double> times;
  std::vector<double> turns;
  long typed = 0;
  for (auto _ : state) {
    if (keeping) {
      const int before = prepared;
      QElapsedTimer waited;
      waited.start();
      while (prepared == before && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const int writes = written;
    double slowest = 0;
    // Keeping off: about as many keystrokes as a copy takes to read and write.
    const auto more = [&](int i) { return keeping ? written == writes && i < 20000 : i < 1000; };
    for (int i = 0; i < 20 || more(i); ++i) {
      const double cpu = ThreadCpuMs();
      Clock::time_point start = Clock::now();
      TypeKey(dlg->HanziEdit, typed++);
      const double ms = Ms(Clock::now() - start);
      slowestCpu = std::max(slowestCpu, ThreadCpuMs() - cpu);
      times.push_back(ms);
      slowest = std::max(slowest, ms);
      const double turnCpu = ThreadCpuMs();
      start = Clock::now();
      QApplication::processEvents();
      turns.push_back(Ms(Clock::now() - start));
      slowestTurnCpu = std::max(slowestTurnCpu, ThreadCpuMs() - turnCpu);
    }
    state.SetIterationTime(slowest / 1000.0);
    keeper->WaitForWrites();
  }
  app->watched = nullptr;
  state.counters["median_ms"] = Median(times);
  state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
  state.counters["max_cpu_ms"] = slowestCpu;
  state.counters["turn_median_ms"] = Median(turns);
  state.counters["turn_max_ms"] = *std::max_element(turns.begin(), turns.end());
  state.counters["turn_max_cpu_ms"] = slowestTurnCpu;
  state.counters["keep_max_ms"] = std::max(prepareMs, app->longestMs);
  state.counters["keep_cpu_max_ms"] = std::max(prepareCpuMs, app->longestCpuMs);
  state.counters["encode_ms"] = encodeMs.load();
  state.counters["keystrokes"] = static_cast<double>(times.size());
  keeper->SetEnabled(false);  // leaves no copy behind
}
BENCHMARK(BM_KeystrokeWhileKeeping)
    ->ArgNames({"bytes", "keeping", "middle"})
    ->Args({10L * 1024 * 1024, 0, 0})
    ->Args({10L * 1024 * 1024, 1, 0})
    ->Args({10L * 1024 * 1024, 0, 1})
    ->Args({10L * 1024 * 1024, 1, 1})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One block of a pane's text read for a recovery copy, and reading it
// whole at once for comparison (the pause a copy taken at once would be),
// in a code pane of range(0) bytes.
void BM_PaneSnapshotStep(benchmark::State& state) {
  corvane::PaneEdit edit;
  edit.SetBytes(CodeText(static_cast<std::size_t>(state.range(0))));
  double slowest = 0;
  double whole = 0;
  for (auto _ : state) {
    corvane::PaneSnapshot snapshot(&edit);
    for (;;) {
      const Clock::time_point start = Clock::now();
      const bool done = snapshot.Step();
      slowest = std::max(slowest, Ms(Clock::now() - start));
      if (done) break;
    }
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(edit.Text());
    whole = Ms(Clock::now() - start);
  }
  state.counters["step_max_ms"] = slowest;
  state.counters["whole_ms"] = whole;
}
BENCHMARK(BM_PaneSnapshotStep)->Arg(25L * 1024 * 1024)->Iterations(3)->Unit(benchmark::kMillisecond);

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
  TimingApplication app(argc, argv);
  QDir::setCurrent(QStringLiteral(CORVANE_DATA_DIR));
  // The window's settings (the marks are on unless turned off) stay apart
  // from the user's own.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  // So do the copies the windows keep.
  const QTemporaryDir state;
  qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
