// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The morse dialog with its address space limited, as prlimit --as limits a
// program: a text too big to convert within the limit is refused before the
// conversion starts, and one that runs out part way leaves both edits as
// they were; the dialog goes on converting. Built without AddressSanitizer,
// which reserves more address space than these limits allow.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <string>

#include "desktop/memory_room.h"
#include "desktop/painting_threads.h"
#include "morse/window/morse_dialog.h"
#include "morse/window/morse_sound.h"

namespace {

constexpr std::uint64_t kMB = 1 << 20;

void LimitAddressSpace(std::uint64_t limit) {
  const rlimit r{limit, RLIM_INFINITY};
  ::setrlimit(RLIMIT_AS, &r);
}

}  // namespace

class MorseMemoryLimitsTest : public QObject {
  Q_OBJECT

 private slots:
  // As the program starts: painting must never need a thread it cannot start.
  void initTestCase() { corvane::StartPaintingThreads(); }
  void cleanup();
  void bigTextLeavesBothEdits_data();
  void bigTextLeavesBothEdits();
  void recordingHeaderClaimsWereAllocated_data();
  void recordingHeaderClaimsWereAllocated();
};

void MorseMemoryLimitsTest::cleanup() {
  LimitAddressSpace(RLIM_INFINITY);
  corvane::SetMemoryRoomForTesting(std::nullopt);
}

void MorseMemoryLimitsTest::bigTextLeavesBothEdits_data() {
  QTest::addColumn<bool>("encode");
  QTest::addColumn<bool>("estimatePasses");  // the limit alone stops the work
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("limitMB");
  for (const bool encode : {true, false}) {
    const char* name = encode ? "en" : "de";
    QTest::addRow("%s refused", name) << encode << false << QString::fromUtf8("可用内存") << 40;
    // Enough for the source's bytes, not for the conversion's output.
    QTest::addRow("%s runs out part way", name) << encode << true << QString::fromUtf8("内存不足。") << (encode ? 20 : 8);
  }
}

void MorseMemoryLimitsTest::bigTextLeavesBothEdits() {
  QFETCH(bool, encode);
  QFETCH(bool, estimatePasses);
  QFETCH(QString, text);
  QFETCH(int, limitMB);
  corvane::MorseDialog dialog;
  dialog.show();
  auto* plain = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_PLAIN_EDIT"));
  auto* morse = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_MORSE_EDIT"));
  auto* encodeButton = dialog.findChild<QPushButton*>(QStringLiteral("IDC_ENCODE"));
  auto* decodeButton = dialog.findChild<QPushButton*>(QStringLiteral("IDC_DECODE"));
  // The user's text in the other edit first, then a big one in the source.
  QLineEdit* source = encode ? plain : morse;
  QLineEdit* target = encode ? morse : plain;
  target->setText(encode ? QStringLiteral("... --- ... ") : QStringLiteral("sos"));
  const QString big(qsizetype{3} << 20, encode ? QLatin1Char('.') : QLatin1Char('x'));
  source->setText(big);
  // Laid out and painted as the user would have seen it, before the limit.
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  dialog.repaint();
  const QString before = target->text();
  if (estimatePasses) corvane::SetMemoryRoomForTesting(corvane::MemorySize{UINT64_MAX, UINT64_MAX});

  QString seenCaption;
  QString seenText;
  QTimer watcher;
  connect(&watcher, &QTimer::timeout, &watcher, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seenCaption = box->windowTitle();
    seenText = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  watcher.start(10);
  LimitAddressSpace(corvane::ProcessStatusBytes("VmSize:") + static_cast<std::uint64_t>(limitMB) * kMB);
  (encode ? encodeButton : decodeButton)->click();
  LimitAddressSpace(RLIM_INFINITY);
  watcher.stop();
  // Captioned as the window that gave it.
  QCOMPARE(seenCaption, QStringLiteral("MORSE CODE"));
  QVERIFY2(seenText.contains(text), qPrintable(seenText));
  QCOMPARE(target->text(), before);
  QCOMPARE(source->text(), big);

  // The dialog goes on.
  plain->setText(QStringLiteral("E"));
  encodeButton->click();
  QCOMPARE(morse->text(), QStringLiteral(". "));
}

// A small WAV file whose header claims an absurd rate, or many channels at
// a high one: the reader took a block of a second at the claimed rate and
// channels (8 GB for 2,147,483,647 Hz) and died. Now memory is bounded by a
// number of samples, and rates past 4 MHz are refused with a message.
void MorseMemoryLimitsTest::recordingHeaderClaimsWereAllocated_data() {
  QTest::addColumn<quint32>("rate");
  QTest::addColumn<int>("channels");
  QTest::addColumn<QString>("status");  // %1: the path
  QTest::newRow("2,147,483,647 Hz") << quint32{2147483647} << 1
                                    << QString::fromUtf8("录音 %1 的文件头声称采样率为 2147483647 Hz");
  QTest::newRow("4 MHz, 1024 channels") << quint32{4000000} << 1024 << QString::fromUtf8("录音里没有找到莫尔斯码。");
}

void MorseMemoryLimitsTest::recordingHeaderClaimsWereAllocated() {
  QFETCH(quint32, rate);
  QFETCH(int, channels);
  QFETCH(QString, status);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("claims.wav"));
  QByteArray wav("RIFF");
  auto le = [&wav](quint32 v, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const quint32 data = 2048u * static_cast<quint32>(channels) * 2;
  le(36 + data, 4);
  wav += "WAVEfmt ";
  le(16, 4);
  le(1, 2);
  le(static_cast<quint32>(channels), 2);
  le(rate, 4);
  le(rate * static_cast<quint32>(channels) * 2, 4);
  le(static_cast<quint32>(channels) * 2, 2);
  le(16, 2);
  wav += "data";
  le(data, 4);
  wav += QByteArray(static_cast<qsizetype>(data), '\0');
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(wav);
  file.close();

  corvane::MorseDialog dialog;
  dialog.Sound()->ChooseRecordingPath = [&] { return path; };
  auto* open = dialog.findChild<QPushButton*>(QStringLiteral("IDC_OPEN_RECORDING"));
  auto* shown = dialog.findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"));
  LimitAddressSpace(corvane::ProcessStatusBytes("VmSize:") + 200 * kMB);
  open->click();
  QTRY_COMPARE_WITH_TIMEOUT(open->text(), QString::fromUtf8("打开录音"), 30000);
  LimitAddressSpace(RLIM_INFINITY);
  QVERIFY2(shown->text().startsWith(status.arg(path)), qPrintable(shown->text()));
}

QTEST_MAIN(MorseMemoryLimitsTest)
#include "morse_memory_limits_test.moc"
