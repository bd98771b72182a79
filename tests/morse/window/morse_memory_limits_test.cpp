// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The morse dialog with its address space limited, as prlimit --as limits a
// program: a text too big to convert within the limit is refused before the
// conversion starts, and one that runs out part way leaves both edits as
// they were; the dialog goes on converting. Built without AddressSanitizer,
// which reserves more address space than these limits allow.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <string>

#include "desktop/memory_room.h"
#include "morse/window/morse_dialog.h"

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
  void cleanup();
  void bigTextLeavesBothEdits_data();
  void bigTextLeavesBothEdits();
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

QTEST_MAIN(MorseMemoryLimitsTest)
#include "morse_memory_limits_test.moc"
