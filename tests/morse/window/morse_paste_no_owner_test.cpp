// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The "MORSE CODE" window on an X server of its own (run_on_x_server.sh),
// where no program owns the clipboard or the selection: every way of
// pasting into either line leaves both lines as they were and says so.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "morse/window/morse_dialog.h"
#include "tests/app/state_folder.h"

using corvane::MorseDialog;

// Tries to paste an empty clipboard into the dialog's two edits. initTestCase first confirms that
// the platform is xcb and that neither the clipboard nor the selection offers data, since the rows
// mean nothing otherwise. Each row then opens a fresh MorseDialog, gives both edits known text,
// focuses one and pastes in one way. Both edits must keep their text, and after the keys or the
// mouse the status label must carry the message.
class MorsePasteNoOwnerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void pasteWithNoClipboardOwnerCrashed_data();
  void pasteWithNoClipboardOwnerCrashed();

 private:
  QTemporaryDir settings_;
  StateFolder stateFolder_;
};

void MorsePasteNoOwnerTest::initTestCase() {
  QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  // QSettings objects made after this use the temporary folder, so it has to come before a case
  // builds its dialog.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  // The keys paste from the clipboard and the middle click from the selection, so both must be
  // empty.
  for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    QVERIFY2(data != nullptr && data->formats().isEmpty(), "the X server must start with no clipboard owner");
  }
}

void MorsePasteNoOwnerTest::pasteWithNoClipboardOwnerCrashed_data() {
  QTest::addColumn<bool>("plain");
  QTest::addColumn<QString>("way");
  for (const bool plain : {true, false}) {
    for (const char* way : {"Ctrl+V", "Shift+Insert", "context menu", "middle click"})
      QTest::addRow("%s line, %s", plain ? "plain" : "Morse", way) << plain << QString::fromLatin1(way);
  }
}

void MorsePasteNoOwnerTest::pasteWithNoClipboardOwnerCrashed() {
  QFETCH(bool, plain);
  QFETCH(QString, way);
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  dialog.activateWindow();  // no window manager gives it the focus here
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  auto* plainEdit = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_PLAIN_EDIT"));
  auto* morseEdit = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_MORSE_EDIT"));
  plainEdit->setText(QStringLiteral("SOS"));
  morseEdit->setText(QStringLiteral("... --- ... "));
  QLineEdit* edit = plain ? plainEdit : morseEdit;
  edit->setFocus();
  QTRY_VERIFY(edit->hasFocus());

  if (way == QLatin1String("Ctrl+V")) {
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  } else if (way == QLatin1String("Shift+Insert")) {
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
  } else if (way == QLatin1String("context menu")) {
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    // The line's menu names its items only by their text and keys.
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    // An item's text ends with a tab and its keys, so matching the end finds Paste whatever
    // language the label is in.
    for (QAction* action : menu->actions())
      if (action->text().endsWith(QLatin1Char('\t') + keys)) paste = action;
    QVERIFY(paste != nullptr);
    // With nothing to paste the item is disabled; it is triggered all the same to see that both
    // lines keep their text. No message is expected this way, hence the exception at the end.
    QVERIFY(!paste->isEnabled());
    paste->trigger();
  } else {
    QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, edit->rect().center());
  }

  QCOMPARE(plainEdit->text(), QStringLiteral("SOS"));
  QCOMPARE(morseEdit->text(), QStringLiteral("... --- ... "));
  if (way != QLatin1String("context menu"))
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"))->text(),
             MorseDialog::tr("剪贴板里没有文本，没有粘贴。"));
}

QTEST_MAIN(MorsePasteNoOwnerTest)
#include "morse_paste_no_owner_test.moc"
