// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "morse/code_page_936.h"
#include "morse/dialog_units.h"
#include "morse/morse_dialog.h"
#include "tests/app/state_folder.h"

using corvane::DialogUnits;
using corvane::MorseDialog;

// Drives the Morse dialog through its widgets as a user would and compares the window, its
// controls and the converted text with what is expected. Qt Test runs the private slots; a slot
// ending in _data fills the table whose rows the slot of the same name reads with QFETCH. Each
// dialog test builds its own MorseDialog and finds the widgets by object name, so those names are
// part of what is tested. Tests that depend on focus or visibility first show the dialog and wait
// until it is active; the others work on a dialog that is never shown.
class MorseDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialog keeps its lines when it closes: none may come back in the next case.
  void init() {
    // The old folder has to go before the new one is made. Assignment alone would construct the
    // new one first and run the old one's destructor last, with both alive in between.
    stateFolder_.reset();
    stateFolder_ = std::make_unique<StateFolder>();
  }
  void windowFollowsTemplate();
  void controlsFollowTemplate_data();
  void controlsFollowTemplate();
  void encodesAndDecodesHelloWorld();
  void longTextConvertsWhole();
  void emptySourceLeavesTarget_data();
  void emptySourceLeavesTarget();
  void targetIsReplaced_data();
  void targetIsReplaced();
  void textCrossesInCodePage936_data();
  void textCrossesInCodePage936();
  void loneLeadByteAtTheEndIsShown();
  void enterInAnEditDoesNothing_data();
  void enterInAnEditDoesNothing();
  void enterPressesTheFocusedButton();
  void escapeAndCloseBoxEndTheDialog_data();
  void escapeAndCloseBoxEndTheDialog();
  void focusStartsOnEnAndFollowsTemplateOrder();

 private:
  // Replaced before each test and each data row. It outlives the dialog, a local of the test, so
  // the folder still exists when the dialog closes and keeps its lines.
  std::unique_ptr<StateFolder> stateFolder_;
};

namespace {

QPushButton* Button(MorseDialog& dialog, const char* id) {
  // The id is the object name given to the widget by the dialog; a name changed there must be
  // changed here too.
  auto* button = dialog.findChild<QPushButton*>(QLatin1String(id));
  Q_ASSERT(button);
  return button;
}

QLineEdit* Edit(MorseDialog& dialog, const char* id) {
  auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(id));
  Q_ASSERT(edit);
  return edit;
}

QLineEdit* Plain(MorseDialog& dialog) { return Edit(dialog, "IDC_PLAIN_EDIT"); }
QLineEdit* Morse(MorseDialog& dialog) { return Edit(dialog, "IDC_MORSE_EDIT"); }

}  // namespace

void MorseDialogTest::windowFollowsTemplate() {
  MorseDialog dialog;
  QCOMPARE(dialog.objectName(), QStringLiteral("IDD_MORSE"));
  QCOMPARE(dialog.windowTitle(), QStringLiteral("MORSE CODE"));
  QCOMPARE(dialog.font().pointSize(), 10);
  const DialogUnits units(dialog.font());
  // Dialog units scale with the font, so the expected pixels are computed from the dialog's own
  // font and not written as fixed numbers.
  QCOMPARE(dialog.geometry(), units.ToPixels(QRect(80, 80, 190, 57)));
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  QVERIFY(!dialog.windowIcon().isNull());
  QVERIFY(dialog.windowIcon().availableSizes().contains(QSize(32, 32)));
  // Qt makes push buttons in a dialog autoDefault unless told otherwise, and Enter in an edit
  // would then press one. enterInAnEditDoesNothing relies on both flags being off.
  for (auto* button : dialog.findChildren<QPushButton*>()) {
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
  }
}

void MorseDialogTest::controlsFollowTemplate_data() {
  // The column types must match exactly what the rows stream in and what QFETCH names, or Qt Test
  // aborts the run.
  QTest::addColumn<QString>("id");
  QTest::addColumn<QRect>("dlu");
  QTest::addColumn<QString>("text");
  QTest::newRow("en button") << QStringLiteral("IDC_ENCODE") << QRect(158, 13, 25, 10)
                             << QStringLiteral("en");
  QTest::newRow("de button one unit further right")
      << QStringLiteral("IDC_DECODE") << QRect(159, 35, 25, 10) << QStringLiteral("de");
  QTest::newRow("plain edit") << QStringLiteral("IDC_PLAIN_EDIT") << QRect(12, 10, 137, 14)
                              << QString();
  QTest::newRow("Morse edit") << QStringLiteral("IDC_MORSE_EDIT") << QRect(12, 33, 137, 14)
                              << QString();
}

void MorseDialogTest::controlsFollowTemplate() {
  QFETCH(QString, id);
  QFETCH(QRect, dlu);
  QFETCH(QString, text);
  MorseDialog dialog;
  // Looked up as a plain QWidget because the rows name both buttons and edits; the casts below
  // tell them apart.
  auto* widget = dialog.findChild<QWidget*>(id);
  QVERIFY(widget);
  QCOMPARE(widget->geometry(), DialogUnits(dialog.font()).ToPixels(dlu));
  // The cast gives null for an edit, which then takes the other branch. There the text column is
  // not used, as an edit must simply start empty.
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QCOMPARE(button->text(), text);
  } else {
    auto* edit = qobject_cast<QLineEdit*>(widget);
    QVERIFY(edit);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(edit->hasFrame());
    // Tests the single flag and not the whole value, since the alignment also carries a vertical
    // part.
    QVERIFY(edit->alignment() & Qt::AlignLeft);
  }
}

void MorseDialogTest::encodesAndDecodesHelloWorld() {
  MorseDialog dialog;
  // Typed key by key, so the edit's own input handling is covered as well; most other tests set
  // the text directly.
  QTest::keyClicks(Plain(dialog), QStringLiteral("Hello, World"));
  QTest::mouseClick(Button(dialog, "IDC_ENCODE"), Qt::LeftButton);
  QCOMPARE(Morse(dialog)->text(),
           QStringLiteral(".... . .-.. .-.. --- --..--  .-- --- .-. .-.. -.. "));
  QCOMPARE(Plain(dialog)->text(), QStringLiteral("Hello, World"));

  // Decodes what the first click produced. The plain edit is overwritten, so the capitals typed at
  // the start are gone.
  QTest::mouseClick(Button(dialog, "IDC_DECODE"), Qt::LeftButton);
  QCOMPARE(Plain(dialog)->text(), QStringLiteral("hello, world"));
  QCOMPARE(Morse(dialog)->text(),
           QStringLiteral(".... . .-.. .-.. --- --..--  .-- --- .-. .-.. -.. "));
}

void MorseDialogTest::longTextConvertsWhole() {
  // Well past 1023 bytes and past a line edit's default 32767 characters.
  MorseDialog dialog;
  // Each 'E' becomes a dot and a space, so 20000 characters give 40000 in the Morse edit. Only the
  // result passes the default limit, which would cut it short if left in place.
  const QString plain(20000, u'E');
  Plain(dialog)->setText(plain);
  QTest::mouseClick(Button(dialog, "IDC_ENCODE"), Qt::LeftButton);
  QString expected;
  for (int i = 0; i < plain.size(); ++i) expected += QStringLiteral(". ");
  QCOMPARE(Morse(dialog)->text(), expected);
  QTest::mouseClick(Button(dialog, "IDC_DECODE"), Qt::LeftButton);
  QCOMPARE(Plain(dialog)->text(), plain.toLower());
}

void MorseDialogTest::emptySourceLeavesTarget_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("target");
  QTest::newRow("en with empty plain edit")
      << QStringLiteral("IDC_ENCODE") << QStringLiteral("IDC_PLAIN_EDIT")
      << QStringLiteral("IDC_MORSE_EDIT");
  QTest::newRow("de with empty Morse edit")
      << QStringLiteral("IDC_DECODE") << QStringLiteral("IDC_MORSE_EDIT")
      << QStringLiteral("IDC_PLAIN_EDIT");
}

void MorseDialogTest::emptySourceLeavesTarget() {
  QFETCH(QString, button);
  QFETCH(QString, source);
  QFETCH(QString, target);
  MorseDialog dialog;
  auto* target_edit = dialog.findChild<QLineEdit*>(target);
  // With text already in the target, a click that cleared it or wrote an empty result would show.
  target_edit->setText(QStringLiteral("kept as it was"));
  // Guards the premise of the test: the source must really be empty, with no line remembered from
  // an earlier dialog.
  QVERIFY(dialog.findChild<QLineEdit*>(source)->text().isEmpty());
  QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
  QCOMPARE(target_edit->text(), QStringLiteral("kept as it was"));
}

void MorseDialogTest::targetIsReplaced_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("target");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("expected");
  QTest::newRow("en") << QStringLiteral("IDC_ENCODE") << QStringLiteral("IDC_PLAIN_EDIT")
                      << QStringLiteral("IDC_MORSE_EDIT") << QStringLiteral("E")
                      << QStringLiteral(". ");
  QTest::newRow("de") << QStringLiteral("IDC_DECODE") << QStringLiteral("IDC_MORSE_EDIT")
                      << QStringLiteral("IDC_PLAIN_EDIT") << QStringLiteral(". ")
                      << QStringLiteral("e");
}

void MorseDialogTest::targetIsReplaced() {
  QFETCH(QString, button);
  QFETCH(QString, source);
  QFETCH(QString, target);
  QFETCH(QString, input);
  QFETCH(QString, expected);
  MorseDialog dialog;
  auto* source_edit = dialog.findChild<QLineEdit*>(source);
  auto* target_edit = dialog.findChild<QLineEdit*>(target);
  source_edit->setText(input);
  target_edit->setText(QStringLiteral("old text"));
  // With the cursor in the middle, a result inserted instead of replacing the text would show: ".
  // " at position 3 would give "old.  text".
  target_edit->setCursorPosition(3);
  auto* push = dialog.findChild<QPushButton*>(button);
  QTest::mouseClick(push, Qt::LeftButton);
  QCOMPARE(target_edit->text(), expected);
  // A second click converts the same unchanged source, so the result must be the same and not be
  // appended to the first.
  QTest::mouseClick(push, Qt::LeftButton);
  QCOMPARE(target_edit->text(), expected);
  QCOMPARE(source_edit->text(), input);
}

void MorseDialogTest::textCrossesInCodePage936_data() {
  QTest::addColumn<bool>("encode");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("expected");
  QTest::newRow("Chinese copied through by en")
      << true << QStringLiteral(u"中文A") << QStringLiteral(u"中文.- ");
  // The space after ".-" is the separator and is used up, so the letter stands directly between
  // the two characters.
  QTest::newRow("Chinese copied through by de")
      << false << QStringLiteral(u"中.- 文") << QStringLiteral(u"中a文");
  QTest::newRow("euro sign is byte 0x80 and copied")
      << true << QStringLiteral(u"€1") << QStringLiteral(u"€.---- ");
  // 乤 is 0x81 0x61: its second byte is the letter 'a' and encodes as such,
  // leaving a lead byte before '.' that shows as a replacement character.
  QTest::newRow("second byte in letter range encoded as the letter")
      << true << QStringLiteral(u"乤") << QStringLiteral(u"\uFFFD.- ");
  // The '?' is copied without a separator, so the one space after it is the space of the input.
  QTest::newRow("character outside code page 936 becomes ?")
      << true << QStringLiteral(u"한 a") << QStringLiteral(u"? .- ");
  // The superscript two becomes the digit 2 and the no-break space a plain space. The result
  // therefore ends in two spaces, the digit's separator and the space itself.
  QTest::newRow("character with a held compatibility form is folded")
      << true << QStringLiteral(u"\u00B2\u00A0") << QStringLiteral(u"..---  ");
  QTest::newRow("character outside code page 936 becomes ? in de")
      << false << QStringLiteral(u"ß-") << QStringLiteral(u"?t");
}

void MorseDialogTest::textCrossesInCodePage936() {
  QFETCH(bool, encode);
  QFETCH(QString, input);
  QFETCH(QString, expected);
  MorseDialog dialog;
  // One body serves both directions: the flag chooses which edit is read, which is written and
  // which button is clicked.
  QLineEdit* source = encode ? Plain(dialog) : Morse(dialog);
  QLineEdit* target = encode ? Morse(dialog) : Plain(dialog);
  source->setText(input);
  QTest::mouseClick(Button(dialog, encode ? "IDC_ENCODE" : "IDC_DECODE"), Qt::LeftButton);
  QCOMPARE(target->text(), expected);
  // The source keeps its original characters even where the result shows '?' or a replacement
  // character.
  QCOMPARE(source->text(), input);
}

void MorseDialogTest::loneLeadByteAtTheEndIsShown() {
  // 0x81 begins a two-byte character. With no byte after it, it must still appear as U+FFFD and
  // not be silently dropped.
  QCOMPARE(corvane::FromCodePage936(QByteArrayView("a\x81")), QStringLiteral(u"a\uFFFD"));
  // A complete pair gives one character, and the space after it must not be swallowed.
  QCOMPARE(corvane::FromCodePage936(QByteArrayView("\xD6\xD0 ")), QStringLiteral(u"中 "));
}

void MorseDialogTest::enterInAnEditDoesNothing_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<int>("key");
  // The key is cast to int because the column is declared as int, and Qt Test compares the types
  // exactly.
  QTest::newRow("Return in plain edit") << QStringLiteral("IDC_PLAIN_EDIT") << int(Qt::Key_Return);
  QTest::newRow("keypad Enter in plain edit")
      << QStringLiteral("IDC_PLAIN_EDIT") << int(Qt::Key_Enter);
  QTest::newRow("Return in Morse edit") << QStringLiteral("IDC_MORSE_EDIT") << int(Qt::Key_Return);
  QTest::newRow("keypad Enter in Morse edit")
      << QStringLiteral("IDC_MORSE_EDIT") << int(Qt::Key_Enter);
}

void MorseDialogTest::enterInAnEditDoesNothing() {
  QFETCH(QString, edit);
  QFETCH(int, key);
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  // Both edits hold text that would convert, so an unwanted press shows either way: en would write
  // "... --- ... " and de would write "a".
  Plain(dialog)->setText(QStringLiteral("sos"));
  Morse(dialog)->setText(QStringLiteral(".-"));
  QSignalSpy finished(&dialog, &QDialog::finished);
  auto* focus = dialog.findChild<QLineEdit*>(edit);
  focus->setFocus();
  // The Enter key of a real keypad arrives with the keypad modifier, so the simulated one carries
  // it too.
  const Qt::KeyboardModifiers modifiers =
      key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
  QTest::keyClick(focus, Qt::Key(key), modifiers);
  QCOMPARE(Plain(dialog)->text(), QStringLiteral("sos"));
  QCOMPARE(Morse(dialog)->text(), QStringLiteral(".-"));
  QVERIFY(dialog.isVisible());
  QCOMPARE(finished.count(), 0);
}

void MorseDialogTest::enterPressesTheFocusedButton() {
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  Plain(dialog)->setText(QStringLiteral("sos"));
  // No button is default or autoDefault, so the press has to come from the key reaching this
  // button and not from the dialog's search for a default one.
  QTest::keyClick(Button(dialog, "IDC_ENCODE"), Qt::Key_Return);
  QCOMPARE(Morse(dialog)->text(), QStringLiteral("... --- ... "));
  QVERIFY(dialog.isVisible());
}

void MorseDialogTest::escapeAndCloseBoxEndTheDialog_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<bool>("escape");
  QTest::newRow("Escape on en") << QStringLiteral("IDC_ENCODE") << true;
  QTest::newRow("Escape in plain edit") << QStringLiteral("IDC_PLAIN_EDIT") << true;
  QTest::newRow("Escape in Morse edit") << QStringLiteral("IDC_MORSE_EDIT") << true;
  // The focus only sets the scene here; the dialog is closed directly and no key is sent.
  QTest::newRow("close box") << QStringLiteral("IDC_ENCODE") << false;
}

void MorseDialogTest::escapeAndCloseBoxEndTheDialog() {
  QFETCH(QString, focus);
  QFETCH(bool, escape);
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  Plain(dialog)->setText(QStringLiteral("sos"));
  auto* focus_widget = dialog.findChild<QWidget*>(focus);
  focus_widget->setFocus();
  // Escape and the close box must both end in reject(), so one signal serves to check either way.
  QSignalSpy rejected(&dialog, &QDialog::rejected);
  if (escape) {
    QTest::keyClick(focus_widget, Qt::Key_Escape);
  } else {
    QVERIFY(dialog.close());  // what the window system's close request does
  }
  // Exactly one signal: closing must not reject a second time while the dialog hides.
  QCOMPARE(rejected.count(), 1);
  QVERIFY(!dialog.isVisible());
  // Plain text was waiting and en may have had the focus, so an empty Morse edit shows that
  // leaving the dialog converts nothing.
  QCOMPARE(Morse(dialog)->text(), QString());
}

void MorseDialogTest::focusStartsOnEnAndFollowsTemplateOrder() {
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QCOMPARE(QApplication::focusWidget(), Button(dialog, "IDC_ENCODE"));
  // The list starts after en, which already has the focus, and ends with en, so the wrap from the
  // last control to the first is checked too.
  const QList<QWidget*> order = {Button(dialog, "IDC_DECODE"), Plain(dialog), Morse(dialog),
                                 Button(dialog, "IDC_ENCODE")};
  for (QWidget* next : order) {
    // The key goes to whichever widget has the focus now, so each step builds on the one before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  // The focus is back on en, so one step backwards must wrap round to the Morse edit.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), Morse(dialog));
}

// Supplies main() with a QApplication. The .moc file has to be included below because a class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(MorseDialogTest)
#include "morse_dialog_test.moc"
