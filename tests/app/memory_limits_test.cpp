// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The main window with its address space limited, as prlimit --as limits a
// program: a load or paste too big for the limit is refused before it
// starts, and one that runs out part way is undone; either way both panes
// keep what they held, text typed into the other pane first included, and
// the window goes on translating. Built without AddressSanitizer, which
// reserves more address space than any of these limits allows.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/pane_edit.h"
#include "app/pump.h"
#include "app/translator_app.h"
#include "app/translator_dlg.h"
#include "box_watcher.h"
#include "desktop/memory_room.h"
#include "desktop/painting_threads.h"
#include "files/data_files.h"
#include "open_window.h"
#include "state_folder.h"
#include "test_files.h"
#include "translate/codes_to_text.h"
#include "translate/telegraph_table.h"

namespace {

constexpr std::uint64_t kMB = 1 << 20;
constexpr char kPaintUnderLimit[] = "--paint-under-limit";

// The address space limit, this much above what the process maps now.
void LimitAddressSpace(std::uint64_t more) {
  const rlimit limit{corvane::ProcessStatusBytes("VmSize:") + more, RLIM_INFINITY};
  QCOMPARE(::setrlimit(RLIMIT_AS, &limit), 0);
}

void LiftLimit() {
  const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
  ::setrlimit(RLIMIT_AS, &limit);
}

// Text of about the given size in code page 936 bytes for the pane: lines
// of characters in the small table, or lines of their codes.
std::string BigText(bool hanzi, std::size_t bytes) {
  const std::string line = hanzi ? Gbk("中一丁七中一丁七中一丁七中一丁七中一丁七中一丁七\r\n")
                                 : std::string("0022 0001 0002 0003 0022 0001 0002 0003 0022\r\n");
  std::string text;
  text.reserve(bytes + line.size());
  while (text.size() < bytes) text += line;
  return text;
}

}  // namespace

class MemoryLimitsTest : public QObject {
  Q_OBJECT

 private slots:
  // As the program starts: painting must never need a thread it cannot start.
  void initTestCase() { corvane::StartPaintingThreads(); }
  void init();
  void cleanup();
  void tooBigIsRefusedBeforeItStarts_data();
  void tooBigIsRefusedBeforeItStarts();
  void runningOutPartWayIsUndone_data();
  void runningOutPartWayIsUndone();
  void paintingWithNoRoomForANewThreadHung();

 private:
  std::unique_ptr<StateFolder> stateFolder_;
  void Columns();
  // Types into the other pane, runs the command on a text of `bytes`, and
  // checks that both panes are as they were and the window goes on.
  void RunAndCheckPanes(std::size_t bytes, std::uint64_t limit, const QString& caption, const QString& text);

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QTemporaryDir> settings_;
  QString oldCwd_;
};

void MemoryLimitsTest::init() {
  stateFolder_.reset();  // gives the environment back before the next takes it
  stateFolder_ = std::make_unique<StateFolder>();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  oldCwd_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir_->path()));
  WriteFile(dir_->filePath(QStringLiteral("telex.dat")), SmallTable());
  corvane::SetInstalledDataFolder(dir_->filePath(QStringLiteral("installed")));
  settings_ = std::make_unique<QTemporaryDir>();
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
}

void MemoryLimitsTest::cleanup() {
  LiftLimit();
  corvane::SetMemoryRoomForTesting(std::nullopt);
  QGuiApplication::clipboard()->clear();
  corvane::SetInstalledDataFolder({});
  QDir::setCurrent(oldCwd_);
  dir_.reset();
  settings_.reset();
}

void MemoryLimitsTest::Columns() {
  QTest::addColumn<bool>("paste");
  QTest::addColumn<bool>("hanzi");  // into the hanzi pane, else the code pane
}

void MemoryLimitsTest::RunAndCheckPanes(std::size_t bytes, std::uint64_t limit, const QString& caption,
                                        const QString& text) {
  QFETCH(bool, paste);
  QFETCH(bool, hanzi);
  auto dlg = OpenWindow();
  corvane::PaneEdit* pane = hanzi ? dlg->HanziEdit : dlg->CodeEdit;
  corvane::PaneEdit* other = hanzi ? dlg->CodeEdit : dlg->HanziEdit;
  const QString typed = hanzi ? QStringLiteral("1234 0022") : QString::fromUtf8("七中");
  Type(other, typed);
  const std::string paneBefore = pane->Bytes();
  const std::string otherBefore = other->Bytes();
  QVERIFY(!paneBefore.empty());

  {
    const std::string big = BigText(hanzi, bytes);
    if (paste) {
      QGuiApplication::clipboard()->setText(corvane::GbkText::FromBytes(big));
    } else {
      WriteFile(dir_->filePath(QStringLiteral("big.txt")), big);
    }
  }
  dlg->ChooseOpenPath = [&] { return dir_->filePath(QStringLiteral("big.txt")); };
  const QString id = QString::fromLatin1(hanzi ? "IDC_HANZI_" : "IDC_CODE_") + QString::fromLatin1(paste ? "PASTE" : "LOAD");
  LimitAddressSpace(limit);
  BoxWatcher box;
  dlg->findChild<QPushButton*>(id)->click();
  LiftLimit();
  QVERIFY(box.seen);
  QCOMPARE(box.title, caption);
  QVERIFY2(box.text.contains(text), qPrintable(box.text));
  QCOMPARE(pane->Bytes(), paneBefore);
  QCOMPARE(other->Bytes(), otherBefore);
  QCOMPARE(other->toPlainText(), typed);
  QCOMPARE(dlg->Busy, 0);
  QVERIFY(dlg->findChild<QPushButton*>(id)->isEnabled());

  // The window goes on: the next change translates as ever.
  QGuiApplication::clipboard()->clear();
  Type(other, hanzi ? QStringLiteral(" 0001") : QString::fromUtf8("一"));
  const corvane::TelegraphTable table(SmallTable());
  if (hanzi) {
    QCOMPARE(dlg->HanziEdit->Bytes(), corvane::CodesToText(table, dlg->CodeEdit->Bytes()));
  } else {
    QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0003 0022 0001 "));
  }
}

void MemoryLimitsTest::tooBigIsRefusedBeforeItStarts_data() {
  Columns();
  QTest::newRow("load into hanzi pane") << false << true;
  QTest::newRow("load into code pane") << false << false;
  QTest::newRow("paste into hanzi pane") << true << true;
  QTest::newRow("paste into code pane") << true << false;
}

void MemoryLimitsTest::tooBigIsRefusedBeforeItStarts() {
  // 24 MB of text needs some hundreds of megabytes; 120 are allowed.
  RunAndCheckPanes(24 * kMB, 120 * kMB, QStringLiteral("Corvane"), QString::fromUtf8("可用内存"));
}

void MemoryLimitsTest::runningOutPartWayIsUndone_data() {
  Columns();
  QTest::addColumn<int>("limitMB");
  // 8 MB of text, and limits that run out while it is read, while it fills
  // its pane and while it is translated.
  for (const int limit : {12, 60, 110, 200}) {
    for (const bool paste : {false, true}) {
      for (const bool hanzi : {true, false}) {
        QTest::addRow("%s into %s pane, %d MB", paste ? "paste" : "load", hanzi ? "hanzi" : "code", limit)
            << paste << hanzi << limit;
      }
    }
  }
}

void MemoryLimitsTest::runningOutPartWayIsUndone() {
  QFETCH(int, limitMB);
  // The estimate is told there is room: the limit alone stops the work.
  corvane::SetMemoryRoomForTesting(corvane::MemorySize{UINT64_MAX, UINT64_MAX});
  RunAndCheckPanes(8 * kMB, static_cast<std::uint64_t>(limitMB) * kMB, QStringLiteral("test_memory_limits"),
                   QString::fromUtf8("内存不足。"));
}

// The raster engine hands a large fill to the thread pool in parts and
// waits for them all; with no room left for a new thread's stack, a part
// never ran and the window hung for good. A program just started (its own
// application object, no painting yet) paints under such a limit.
void MemoryLimitsTest::paintingWithNoRoomForANewThreadHung() {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kPaintUnderLimit)});
  QVERIFY(child.waitForStarted());
  const bool ended = child.waitForFinished(60000);
  if (!ended) child.kill();
  QVERIFY2(ended, "the paint waits for ever");
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
}

namespace {

int PaintUnderLimit(int argc, char** argv) {
  CTranslatorApp app(argc, argv);
  QImage image(1600, 1600, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  // Less room than one thread's stack.
  const rlimit limit{corvane::ProcessStatusBytes("VmSize:") + kMB, RLIM_INFINITY};
  if (::setrlimit(RLIMIT_AS, &limit) != 0) return 2;
  QPainter painter(&image);
  painter.fillRect(image.rect(), QColor(10, 20, 30, 128));
  painter.end();
  return image.pixelColor(800, 800).alpha() == 255 ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], kPaintUnderLimit) == 0) return PaintUnderLimit(argc, argv);
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);  // as QTEST_MAIN sets it
  MemoryLimitsTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "memory_limits_test.moc"
