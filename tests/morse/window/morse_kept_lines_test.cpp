// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The morse dialog's lines come back at the next start: after closing,
// after a recovery copy written while typing, and never from a copy that
// cannot be read, which is set aside with a box. Lines that cannot be kept
// are shown, and closing then asks.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "desktop/state_keeper.h"
#include "morse/window/kept_lines.h"
#include "morse/window/morse_dialog.h"
#include "tests/app/box_answer.h"
#include "tests/app/box_watcher.h"
#include "tests/app/state_folder.h"

using corvane::MorseDialog;

namespace {

QLineEdit* Plain(MorseDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("IDC_PLAIN_EDIT")); }
QLineEdit* Morse(MorseDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("IDC_MORSE_EDIT")); }

}  // namespace

// Most tests give one dialog its lines, destroy it and read what a second one shows; the others
// look at the folder or at the closing question.
class MorseKeptLinesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Assigning alone would build the new StateFolder first and destroy the old one after it, so
    // the old destructor would run last.
    stateFolder_.reset();
    stateFolder_ = std::make_unique<StateFolder>();
  }
  void closedLinesComeBack();
  void recoveryCopyOutlivesADialogNeverClosed();
  void emptyLinesKeepNothing();
  void unreadableCopyIsSetAside();
  void unwritableLinesAreShownAndClosingAsks();

 private:
  // Lists the folder afresh at each call. The default pattern finds the kept copies,
  // "morse-*.unreadable" those set aside.
  QStringList Copies(const char* pattern = "morse-*.state") const {
    return QDir(stateFolder_->Copies()).entryList({QString::fromUtf8(pattern)}, QDir::Files);
  }
  std::unique_ptr<StateFolder> stateFolder_;
};

void MorseKeptLinesTest::closedLinesComeBack() {
  // A character outside code page 936 and a lone surrogate come back too.
  const QString plain = QString::fromUtf8("SOS 中文 \xF0\x9F\x98\x80 ") + QChar(0xD800);
  {
    // The inner block destroys this dialog before the second is built, so the lines cannot come
    // from a window still open.
    MorseDialog dialog;
    dialog.show();
    Plain(dialog)->setText(plain);
    Morse(dialog)->setText(QStringLiteral("... --- ..."));
    // setText() leaves the cursor at the end, so position 2 tells a restored cursor from an
    // untouched one.
    Plain(dialog)->setCursorPosition(2);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
  }
  QCOMPARE(Copies().size(), 1);
  MorseDialog dialog;
  QCOMPARE(Plain(dialog)->text(), plain);
  QCOMPARE(Morse(dialog)->text(), QStringLiteral("... --- ..."));
  QCOMPARE(Plain(dialog)->cursorPosition(), 2);
}

void MorseKeptLinesTest::recoveryCopyOutlivesADialogNeverClosed() {
  {
    MorseDialog dialog;
    dialog.show();
    auto* kept = dialog.findChild<corvane::KeptLines*>();
    // The spy must be connected before the typing, or it could miss the signal.
    QSignalSpy written(kept->Keeper(), &corvane::StateKeeper::Written);
    QTest::keyClicks(Plain(dialog), QStringLiteral("CQ"));
    // wait() runs the event loop and returns false if no new signal comes within 3 seconds.
    QVERIFY(written.wait(3000));
  }
  // The first dialog went away without Escape, close() or reject(), so the closing path had no
  // part in this.
  MorseDialog dialog;
  QCOMPARE(Plain(dialog)->text(), QStringLiteral("CQ"));
}

void MorseKeptLinesTest::emptyLinesKeepNothing() {
  {
    MorseDialog dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
  }
  // No file at all is expected, not a copy holding two empty lines.
  QVERIFY(Copies().isEmpty());
}

void MorseKeptLinesTest::unreadableCopyIsSetAside() {
  {
    MorseDialog dialog;
    Plain(dialog)->setText(QStringLiteral("CQ"));
    dialog.reject();
  }
  QCOMPARE(Copies().size(), 1);
  QFile file(stateFolder_->Copies() + QLatin1Char('/') + Copies().at(0));
  // ReadWrite keeps the content; WriteOnly alone would empty the file.
  QVERIFY(file.open(QIODevice::ReadWrite));
  // Only the last byte is replaced, so the copy keeps its length and the damage lies in the
  // content.
  file.seek(file.size() - 1);
  file.write("?");
  file.close();
  // The box appears while the dialog is being constructed, so the watcher has to exist before it.
  BoxWatcher box;
  MorseDialog dialog;
  QVERIFY(box.seen);
  QCOMPARE(box.icon, QMessageBox::Warning);
  QVERIFY(Plain(dialog)->text().isEmpty());
  QVERIFY(Copies().isEmpty());
  QCOMPARE(Copies("morse-*.unreadable").size(), 1);
}

void MorseKeptLinesTest::unwritableLinesAreShownAndClosingAsks() {
  // A file where the folder should be: no copy can be written, also as root.
  QTemporaryDir dir;
  const QString notAFolder = dir.filePath(QStringLiteral("state"));
  QFile file(notAFolder);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  // Must be set before the dialog is built, as the failure already shows in its status line before
  // anything is typed.
  qputenv("XDG_STATE_HOME", QFile::encodeName(notAFolder));
  const QString failing = QString::fromUtf8("无法保留窗口的内容");
  {
    MorseDialog dialog;
    dialog.show();
    auto* status = dialog.findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"));
    QVERIFY2(status->text().contains(failing), qPrintable(status->text()));
    Plain(dialog)->setText(QStringLiteral("CQ"));
    Morse(dialog)->setText(QStringLiteral("-.-. --.-"));
    {
      BoxAnswer answer(QStringLiteral("IDC_KEEP_OPEN"));
      QTest::keyClick(&dialog, Qt::Key_Escape);
      QVERIFY(answer.seen);
      QCOMPARE(answer.name, QStringLiteral("IDD_CLOSE_UNKEPT"));
    }
    QVERIFY(dialog.isVisible());
    // Takes the place of the file dialog. The lambda holds dir by reference, which works because
    // dir outlives this dialog.
    dialog.findChild<corvane::KeptLines*>()->ChooseSavePath = [&] { return dir.filePath(QStringLiteral("lines.txt")); };
    {
      BoxAnswer answer(QStringLiteral("IDC_SAVE_ELSEWHERE"));
      // Escape was tried above; close() must lead to the same question.
      dialog.close();
      QVERIFY(answer.seen);
    }
    QVERIFY(!dialog.isVisible());
    QFile saved(dir.filePath(QStringLiteral("lines.txt")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The plain line comes first, then the Morse line, each ended by a newline.
    QCOMPARE(saved.readAll(), QByteArray("CQ\n-.-. --.-\n"));
  }
  MorseDialog dialog;
  dialog.show();
  Plain(dialog)->setText(QStringLiteral("SOS"));
  BoxAnswer answer(QStringLiteral("IDC_CLOSE_ANYWAY"));
  QTest::keyClick(&dialog, Qt::Key_Escape);
  QVERIFY(answer.seen);
  QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(MorseKeptLinesTest)
#include "morse_kept_lines_test.moc"
