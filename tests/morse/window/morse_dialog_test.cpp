// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "morse/window/dialog_units.h"
#include "morse/window/morse_dialog.h"
#include "morse/window/morse_sound.h"
#include "morse/window/practice_window_part.h"
#include "tests/app/state_folder.h"

using corvane::DialogUnits;
using corvane::MorseDialog;

// Drives the Morse window through its widgets and checks layout, conversion between the plain and
// Morse lines, keyboard behaviour, and sound in and out by way of WAV files. The _data slots
// supply rows which Qt Test feeds to the slot of the same name, one run per row, and init() gives
// every run a fresh StateFolder. The cases find controls by object name, act with simulated clicks
// and keys, then read the lines and the status line back. File choosers are replaced by functions
// returning a path, so nothing waits for a person. Recordings are read after the click has
// returned, so those cases poll with a timeout. Several cases build a second dialog to see what
// was remembered, and put the setting back afterwards.
class MorseDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first case, so a case that changes the stored window size or the alphabet
  // has to undo that itself.
  void initTestCase();
  // The dialog keeps its lines when it closes: none may come back in the next case.
  void init() {
    // Destroys the previous folder before the next one is built. The assignment alone would
    // construct the new one first and destroy the old one after it, so the two would overlap.
    stateFolder_.reset();
    stateFolder_ = std::make_unique<StateFolder>();
  }
  void windowFollowsTemplate();
  void windowGrowsAndKeepsItsSize();
  void controlsFollowTemplate_data();
  void controlsFollowTemplate();
  void encodesAndDecodesHelloWorld();
  void longTextConvertsWhole();
  void emptySourceLeavesTarget_data();
  void emptySourceLeavesTarget();
  void targetIsReplaced_data();
  void targetIsReplaced();
  void textCrossesAsUtf8_data();
  void textCrossesAsUtf8();
  void decodingFollowsTheChosenAlphabet();
  void playWithoutASoundServerSaysSo();
  void savedWavReadsBackAsTheText();
  void recordingWasReadInEveryAlphabet();
  void recordingWithoutMorseOrUnreadableSaysSo_data();
  void recordingWithoutMorseOrUnreadableSaysSo();
  void recordingWithoutMorseBlankedBothLines_data();
  void recordingWithoutMorseBlankedBothLines();
  void recordingFromANamedPipeHungTheWindow();
  void enterInALineConvertsIt_data();
  void enterInALineConvertsIt();
  void linesAreLabelled();
  void speedOutOfRangeIsRefusedWithAMessage_data();
  void speedOutOfRangeIsRefusedWithAMessage();
  void saveDialogProposedMusic_data();
  void saveDialogProposedMusic();
  void enterPressesTheFocusedButton();
  void escapeAndCloseBoxEndTheDialog_data();
  void escapeAndCloseBoxEndTheDialog();
  void focusStartsOnEnAndFollowsTemplateOrder();
  void inputListCameAfterTheBandInTabOrder();

 private:
  // Held by the test object, not by a case, so it outlives every dialog a case builds on its stack
  // and goes only at the next init() or at the end.
  std::unique_ptr<StateFolder> stateFolder_;
};

namespace {

// Looks the button up by object name among all descendants. The assertion stops a debug build at a
// wrong id, before the null pointer is used.
QPushButton* Button(MorseDialog& dialog, const char* id) {
  auto* button = dialog.findChild<QPushButton*>(QLatin1String(id));
  Q_ASSERT(button);
  return button;
}

QLineEdit* Edit(MorseDialog& dialog, const char* id) {
  auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(id));
  Q_ASSERT(edit);
  return edit;
}

// The source and target of both conversions: en reads Plain and writes Morse, de the reverse.
QLineEdit* Plain(MorseDialog& dialog) { return Edit(dialog, "IDC_PLAIN_EDIT"); }
QLineEdit* Morse(MorseDialog& dialog) { return Edit(dialog, "IDC_MORSE_EDIT"); }

// The status line's text at this moment. Cases that wait for a reading call it again on every
// poll, so it must fetch the text afresh and not keep a copy.
QString Status(MorseDialog& dialog) {
  return dialog.findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"))->text();
}

}  // namespace

// Settings left by an earlier run would change the window's size.
void MorseDialogTest::initTestCase() { QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).clear(); }

// The lines and the status line take the extra width, the buttons and the
// lamp keep to the right; the size comes back at the next start.
void MorseDialogTest::windowGrowsAndKeepsItsSize() {
  QSize grown;
  {
    MorseDialog dialog;
    dialog.show();
    // The size before any change, which is also the smallest the window accepts; the refusal
    // further down relies on that.
    const QSize base = dialog.size();
    auto geometry = [&dialog](const char* id) { return dialog.findChild<QWidget*>(QLatin1String(id))->geometry(); };
    // Taken before the resize, because the checks below compare each control with where it stood
    // then.
    const QRect plain = geometry("IDC_PLAIN_EDIT"), en = geometry("IDC_ENCODE"), lamp = geometry("IDC_LAMP"),
                status = geometry("IDC_SOUND_STATUS"), play = geometry("IDC_PLAY");
    // Different amounts for width and height, so a control that follows the wrong one shows up:
    // 200 must appear only in x and widths, 60 only in heights.
    grown = base + QSize(200, 60);
    dialog.resize(grown);
    // The window system may deliver the resize later, so the size is polled and the geometries are
    // read only once it has arrived.
    QTRY_COMPARE(dialog.size(), grown);
    // adjusted(0, 0, 200, 0) moves the right edge alone: the line starts where it did and is 200
    // wider. translated(200, 0), used for the button and the lamp, moves both edges and keeps the
    // width.
    QCOMPARE(geometry("IDC_PLAIN_EDIT"), plain.adjusted(0, 0, 200, 0));
    QCOMPARE(geometry("IDC_MORSE_EDIT").width(), plain.width() + 200);
    QCOMPARE(geometry("IDC_ENCODE"), en.translated(200, 0));
    QCOMPARE(geometry("IDC_LAMP"), lamp.translated(200, 0));
    // The status line takes the extra height as well, all 60 pixels of it.
    QCOMPARE(geometry("IDC_SOUND_STATUS"), status.adjusted(0, 0, 200, 60));
    // placeholder
    QCOMPARE(geometry("IDC_PLAY"), play);
    // Smaller than the default is refused.
    dialog.resize(base - QSize(50, 50));
    // Qt holds a resize to the minimum size, so asking for 50 less each way ends at base, not at
    // base minus 50.
    QTRY_COMPARE(dialog.size(), base);
    dialog.resize(grown);
    QTRY_COMPARE(dialog.size(), grown);
    // Ends the dialog the way Escape does, at the grown size, so that this is the size the next
    // dialog finds.
    dialog.reject();
  }
  MorseDialog again;
  // Compared without show(): the remembered size has to be applied while the dialog is being
  // constructed.
  QCOMPARE(again.size(), grown);
  // The grown size would otherwise reach later cases, such as those that compare geometry with the
  // template.
  QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).clear();
}

void MorseDialogTest::windowFollowsTemplate() {
  MorseDialog dialog;
  QCOMPARE(dialog.objectName(), QStringLiteral("IDD_MORSE"));
  QCOMPARE(dialog.windowTitle(), QStringLiteral("MORSE CODE"));
  QCOMPARE(dialog.font().pointSize(), 10);
  // Dialog units scale with the font, so the expected pixels are computed from the dialog's own
  // font and not written down as numbers that hold on one machine only.
  const DialogUnits units(dialog.font());
  // The two lines' part as first laid out, with the sound's controls below.
  QCOMPARE(dialog.geometry(),
           units.ToPixels(QRect(80, 80, 190, MorseDialog::kTemplateHeight + corvane::MorseSound::kHeight +
                                                 corvane::PracticeWindowPart::kHeight)));
  // The first layout is the smallest one allowed, while the maximum must leave room to grow.
  QCOMPARE(dialog.minimumSize(), dialog.size());
  QVERIFY(dialog.maximumSize().width() > dialog.width());
  QVERIFY(!dialog.windowIcon().isNull());
  QVERIFY(dialog.windowIcon().availableSizes().contains(QSize(32, 32)));
  // In a QDialog, Enter presses the default button, and an auto-default button becomes the default
  // when focused. Either would make Enter in a line press some button besides converting that
  // line.
  for (auto* button : dialog.findChildren<QPushButton*>()) {
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
  }
}

void MorseDialogTest::controlsFollowTemplate_data() {
  // The rectangles are x, y, width and height in dialog units. The en button spans 158 to 183 and
  // de 159 to 184, so the two must not be lined up when the layout is touched.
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
  auto* widget = dialog.findChild<QWidget*>(id);
  QVERIFY(widget);
  // Read before the dialog is shown, so the positions must already be set by the constructor.
  QCOMPARE(widget->geometry(), DialogUnits(dialog.font()).ToPixels(dlu));
  // The text column counts for buttons only; the rows for the lines leave it empty and are checked
  // for an empty, framed, left-aligned edit instead.
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QCOMPARE(button->text(), text);
  } else {
    auto* edit = qobject_cast<QLineEdit*>(widget);
    QVERIFY(edit);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(edit->hasFrame());
    QVERIFY(edit->alignment() & Qt::AlignLeft);
  }
}

void MorseDialogTest::encodesAndDecodesHelloWorld() {
  MorseDialog dialog;
  QTest::keyClicks(Plain(dialog), QStringLiteral("Hello, World"));
  QTest::mouseClick(Button(dialog, "IDC_ENCODE"), Qt::LeftButton);
  // Every sign is followed by one space and the space between words adds another, so two spaces
  // stand after the comma's --..-- and one stands at the very end.
  QCOMPARE(Morse(dialog)->text(),
           QStringLiteral(".... . .-.. .-.. --- --..--  .-- --- .-. .-.. -.. "));
  QCOMPARE(Plain(dialog)->text(), QStringLiteral("Hello, World"));

  QTest::mouseClick(Button(dialog, "IDC_DECODE"), Qt::LeftButton);
  // Morse has no capitals, so the text comes back in lower case. That also proves the plain line
  // was rewritten and not just left as typed.
  QCOMPARE(Plain(dialog)->text(), QStringLiteral("hello, world"));
  QCOMPARE(Morse(dialog)->text(),
           QStringLiteral(".... . .-.. .-.. --- --..--  .-- --- .-. .-.. -.. "));
}

void MorseDialogTest::longTextConvertsWhole() {
  // Well past 1023 bytes and past a line edit's default 32767 characters.
  MorseDialog dialog;
  // Each E becomes a dot and a space, so 20000 letters give 40000 characters, past the 32767 a
  // QLineEdit holds by default. Without a raised limit the Morse line would be cut and the way
  // back would come up short.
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
  // Text that neither conversion could produce from an empty source, so any write to the target is
  // noticed, including a write of nothing.
  target_edit->setText(QStringLiteral("kept as it was"));
  // Makes sure the source starts empty, without which the case would prove nothing.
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
  // Puts the cursor inside "old text", so that inserting at the cursor would leave pieces of the
  // old text around the result.
  target_edit->setCursorPosition(3);
  auto* push = dialog.findChild<QPushButton*>(button);
  QTest::mouseClick(push, Qt::LeftButton);
  QCOMPARE(target_edit->text(), expected);
  // A second press must give the same line again; appending would show here as ". . " in place of
  // ". ".
  QTest::mouseClick(push, Qt::LeftButton);
  QCOMPARE(target_edit->text(), expected);
  QCOMPARE(source_edit->text(), input);
}

void MorseDialogTest::textCrossesAsUtf8_data() {
  QTest::addColumn<bool>("encode");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("expected");
  // Characters without a Morse sign pass through with no space added, while A becomes .- and its
  // space, hence 中文.- with a space at the end.
  QTest::newRow("Chinese copied through by en")
      << true << QStringLiteral(u"中文A") << QStringLiteral(u"中文.- ");
  // The space after .- only ends the sign and is used up, so nothing stands between a and 文 in the
  // result.
  QTest::newRow("Chinese copied through by de")
      << false << QStringLiteral(u"中.- 文") << QStringLiteral(u"中a文");
  QTest::newRow("a character whose second byte was a letter stays whole")
      << true << QStringLiteral(u"乤") << QStringLiteral(u"乤");
  // Here the typed space is kept after 한, then a gives .- with its own space, and the euro sign
  // follows unchanged.
  QTest::newRow("characters of any script copied through")
      << true << QStringLiteral(u"한 a€") << QStringLiteral(u"한 .- €");
  // One row shows both outcomes: Å has a sign of its own, .--.-, and ß has none here and is
  // copied.
  QTest::newRow("Latin extensions encoded") << true << QStringLiteral(u"Åß") << QStringLiteral(u".--.- ß");
  QTest::newRow("Cyrillic encoded") << true << QStringLiteral(u"Мир") << QStringLiteral(u"-- .. .-. ");
}

void MorseDialogTest::textCrossesAsUtf8() {
  QFETCH(bool, encode);
  QFETCH(QString, input);
  QFETCH(QString, expected);
  MorseDialog dialog;
  // The flag swaps the two lines and the button together, so one body checks both directions.
  QLineEdit* source = encode ? Plain(dialog) : Morse(dialog);
  QLineEdit* target = encode ? Morse(dialog) : Plain(dialog);
  source->setText(input);
  QTest::mouseClick(Button(dialog, encode ? "IDC_ENCODE" : "IDC_DECODE"), Qt::LeftButton);
  QCOMPARE(target->text(), expected);
  QCOMPARE(source->text(), input);
}

// de reads letters in the alphabet chosen below the lines, and the choice
// is remembered.
void MorseDialogTest::decodingFollowsTheChosenAlphabet() {
  {
    MorseDialog dialog;
    // The same signs spell mir in Latin letters and мир in Cyrillic, so only the chosen alphabet
    // can make the difference between the two results.
    Morse(dialog)->setText(QStringLiteral("-- .. .-. "));
    QTest::mouseClick(Button(dialog, "IDC_DECODE"), Qt::LeftButton);
    QCOMPARE(Plain(dialog)->text(), QStringLiteral("mir"));
    dialog.findChild<QComboBox*>(QStringLiteral("IDC_ALPHABET"))->setCurrentIndex(1);
    // Pressed again because the check is on what de does after the choice, not on whether the
    // choice alone rewrites the line.
    QTest::mouseClick(Button(dialog, "IDC_DECODE"), Qt::LeftButton);
    QCOMPARE(Plain(dialog)->text(), QStringLiteral(u"мир"));
  }
  // Built after the first dialog is gone, so the index can only come from what was stored. It is
  // then set back to 0, the Latin letters the first decode used.
  MorseDialog again;
  QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("IDC_ALPHABET"))->currentIndex(), 1);
  again.findChild<QComboBox*>(QStringLiteral("IDC_ALPHABET"))->setCurrentIndex(0);
}

void MorseDialogTest::enterInALineConvertsIt_data() {
  QTest::addColumn<QString>("edit");
  // The key travels as an int, a type the test table knows without registration, and is cast back
  // to Qt::Key where it is sent.
  QTest::addColumn<int>("key");
  // Both lines as they must stand afterwards. They start as sos and .-, so encoding changes only
  // the Morse line to ... --- ... and decoding changes only the plain line to a.
  QTest::addColumn<QString>("plain");
  QTest::addColumn<QString>("morse");
  QTest::newRow("Return in plain edit encodes")
      << QStringLiteral("IDC_PLAIN_EDIT") << int(Qt::Key_Return) << QStringLiteral("sos") << QStringLiteral("... --- ... ");
  QTest::newRow("keypad Enter in plain edit encodes")
      << QStringLiteral("IDC_PLAIN_EDIT") << int(Qt::Key_Enter) << QStringLiteral("sos") << QStringLiteral("... --- ... ");
  QTest::newRow("Return in Morse edit decodes")
      << QStringLiteral("IDC_MORSE_EDIT") << int(Qt::Key_Return) << QStringLiteral("a") << QStringLiteral(".-");
  QTest::newRow("keypad Enter in Morse edit decodes")
      << QStringLiteral("IDC_MORSE_EDIT") << int(Qt::Key_Enter) << QStringLiteral("a") << QStringLiteral(".-");
}

// The line's own conversion, and nothing closes.
void MorseDialogTest::enterInALineConvertsIt() {
  QFETCH(QString, edit);
  QFETCH(int, key);
  QFETCH(QString, plain);
  QFETCH(QString, morse);
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  Plain(dialog)->setText(QStringLiteral("sos"));
  Morse(dialog)->setText(QStringLiteral(".-"));
  // Attached before the key is sent, so it would catch the dialog being accepted as well as
  // rejected.
  QSignalSpy finished(&dialog, &QDialog::finished);
  auto* focus = dialog.findChild<QLineEdit*>(edit);
  focus->setFocus();
  // A real keypad Enter arrives with the keypad modifier, so the simulated one carries it too.
  const Qt::KeyboardModifiers modifiers =
      key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
  QTest::keyClick(focus, Qt::Key(key), modifiers);
  QCOMPARE(Plain(dialog)->text(), plain);
  QCOMPARE(Morse(dialog)->text(), morse);
  QVERIFY(dialog.isVisible());
  QCOMPARE(finished.count(), 0);
}

// Each line has a label in the window's language whose mnemonic takes the focus to it.
void MorseDialogTest::linesAreLabelled() {
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  for (QLineEdit* edit : {Plain(dialog), Morse(dialog)}) {
    QLabel* label = nullptr;
    // The label is found through its buddy, the widget Qt focuses for the label's mnemonic, so a
    // label that merely stands nearby does not count.
    for (auto* l : dialog.findChildren<QLabel*>())
      if (l->buddy() == edit) label = l;
    QVERIFY2(label != nullptr, qPrintable(edit->objectName()));
    QVERIFY(label->isVisible());
    QVERIFY(label->geometry().bottom() < edit->geometry().top());
    // The character after the ampersand is the mnemonic. Reading it from the text keeps the test
    // right when the wording changes, as long as the letter is one Latin-1 has.
    const qsizetype amp = label->text().indexOf(QLatin1Char('&'));
    QVERIFY(amp >= 0);
    // Moves the focus away first; if the line had it already, the shortcut could do nothing and
    // the check would still pass.
    Button(dialog, "IDC_ENCODE")->setFocus();
    QTest::keyClick(&dialog, label->text().at(amp + 1).toLower().toLatin1(), Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), edit);
  }
}

void MorseDialogTest::speedOutOfRangeIsRefusedWithAMessage_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("value");  // afterwards
  // The first 9 is within range by itself, so a spin box that only blocks the second digit would
  // end at 9. The whole number must be refused and the former 20 kept.
  QTest::newRow("99 WPM keeps 20, not 9") << QStringLiteral("IDC_WPM") << QStringLiteral("99") << 20;
  QTest::newRow("2 WPM") << QStringLiteral("IDC_WPM") << QStringLiteral("2") << 20;
  QTest::newRow("45 WPM is taken") << QStringLiteral("IDC_WPM") << QStringLiteral("45") << 45;
  // The limit here is not fixed: the overall speed may not exceed the character speed, which
  // stands at 20, so 30 is refused and 20 stays.
  QTest::newRow("overall above the character speed") << QStringLiteral("IDC_FARNSWORTH") << QStringLiteral("30") << 20;
  QTest::newRow("tone 5000 Hz") << QStringLiteral("IDC_TONE") << QStringLiteral("5000") << 600;
}

void MorseDialogTest::speedOutOfRangeIsRefusedWithAMessage() {
  QFETCH(QString, id);
  QFETCH(QString, typed);
  QFETCH(int, value);
  // A speed or tone remembered from an earlier run would replace the 20 and 600 that the rows
  // count on.
  QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).clear();
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  auto* spin = dialog.findChild<QSpinBox*>(id);
  spin->setFocus();
  // With everything selected, the typed digits replace the old number; otherwise 45 would be
  // joined to the 20 already there.
  spin->selectAll();
  QTest::keyClicks(spin, typed);
  QTest::keyClick(spin, Qt::Key_Return);
  QCOMPARE(spin->value(), value);
  // Worked out from the row: 45 typed and 45 expected is an acceptance, 99 typed and 20 expected a
  // refusal. The message must then quote the number as typed and also give the field's upper
  // limit, and must not quote it when the value was taken.
  const bool refused = value != typed.toInt();
  QCOMPARE(Status(dialog).contains(QStringLiteral("“%1”").arg(typed)), refused);
  if (refused) QVERIFY2(Status(dialog).contains(QString::number(spin->maximum())), qPrintable(Status(dialog)));
  // Leaving the field after a refusal says nothing more and changes nothing.
  Button(dialog, "IDC_ENCODE")->setFocus();
  QCOMPARE(spin->value(), value);
  QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).clear();
}

void MorseDialogTest::saveDialogProposedMusic_data() {
  QTest::addColumn<QString>("plain");
  QTest::addColumn<QString>("morse");
  QTest::addColumn<QString>("name");
  // Six words are typed and four are used, so pse and k drop out of the name.
  QTest::newRow("first four words") << QStringLiteral("CQ CQ de DL1ABC pse k") << QString()
                                    << QStringLiteral("CQ CQ de DL1ABC.wav");
  // The comma and the exclamation mark vanish, but the slash separates words: a/b counts as a and
  // b, the third and fourth. A slash left in would make a folder of the name's first part.
  QTest::newRow("marks and slashes left out")
      << QStringLiteral("  Hello, world! a/b") << QString() << QStringLiteral("Hello world a b.wav");
  QTest::newRow("Chinese words") << QStringLiteral("你好 世界") << QString() << QStringLiteral("你好 世界.wav");
  // With no plain text the Morse line is decoded for the name: .- and -... give ab.
  QTest::newRow("from the Morse line") << QString() << QStringLiteral(".- -... ") << QStringLiteral("ab.wav");
  QTest::newRow("nothing to name it by") << QStringLiteral("?!.") << QString() << QStringLiteral("morse.wav");
  // The limit of 40 characters applies to the name before .wav is added, so the whole file name
  // has 44.
  QTest::newRow("one long word cut") << QString(60, u'x') << QString() << QString(40, u'x') + QStringLiteral(".wav");
}

// The save dialog started in the music folder with the name "Music".
void MorseDialogTest::saveDialogProposedMusic() {
  QFETCH(QString, plain);
  QFETCH(QString, morse);
  QFETCH(QString, name);
  MorseDialog dialog;
  Plain(dialog)->setText(plain);
  Morse(dialog)->setText(morse);
  // Asks for the proposed path directly, so no save dialog opens. QFileInfo splits it, which lets
  // the name and the folder fail separately.
  const QFileInfo proposed(dialog.Sound()->ProposedWavPath());
  QCOMPARE(proposed.fileName(), name);
  QCOMPARE(proposed.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void MorseDialogTest::enterPressesTheFocusedButton() {
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  Plain(dialog)->setText(QStringLiteral("sos"));
  // No button is a default one, as windowFollowsTemplate checks, so the press has to come from the
  // button that has the focus.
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
  // Closing counts as rejecting, and exactly once: a close handler that also called reject itself
  // would raise the count to 2.
  QSignalSpy rejected(&dialog, &QDialog::rejected);
  if (escape) {
    QTest::keyClick(focus_widget, Qt::Key_Escape);
  } else {
    QVERIFY(dialog.close());  // what the window system's close request does
  }
  QCOMPARE(rejected.count(), 1);
  QVERIFY(!dialog.isVisible());
  // Escape on en must not press it as well; with sos in the plain line, a press would have filled
  // the Morse line.
  QCOMPARE(Morse(dialog)->text(), QString());
}

void MorseDialogTest::focusStartsOnEnAndFollowsTemplateOrder() {
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QCOMPARE(QApplication::focusWidget(), Button(dialog, "IDC_ENCODE"));
  // The template's four first, the sound's controls from top to bottom, practice, then the band's button (its panel follows it).
  QList<QWidget*> order = {Button(dialog, "IDC_DECODE"), Plain(dialog), Morse(dialog)};
  for (const char* id : {"IDC_ALPHABET", "IDC_WPM", "IDC_FARNSWORTH", "IDC_TONE", "IDC_VOLUME", "IDC_PLAY",
                         "IDC_SAVE_WAV", "IDC_OPEN_RECORDING", "IDC_LISTEN", "IDC_PRACTICE_OPEN", "IDC_BAND", "IDC_ENCODE"})
    order << dialog.findChild<QWidget*>(QLatin1String(id));
  for (QWidget* next : order) {
    // Each Tab goes to whichever widget has the focus now, so one wrong stop makes the following
    // ones wrong too; the first name reported is the one to look at.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // A spin box takes the focus in its line.
    QVERIFY2(QApplication::focusWidget() == next || next->isAncestorOf(QApplication::focusWidget()),
             qPrintable(next->objectName()));
  }
  // Shift+Tab reaches a widget as Key_Backtab. One step back from en must land on the band's
  // button, the reverse of the last step.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), Button(dialog, "IDC_BAND"));
}

// With a sound input the list of inputs takes the focus: it sits under
// «收听», above the practice and band buttons, and Tab must go there first.
void MorseDialogTest::inputListCameAfterTheBandInTabOrder() {
  MorseDialog dialog;
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  // Tab skips disabled widgets. Enabling the list by hand keeps the case independent of whether
  // the machine has a sound input.
  dialog.findChild<QWidget*>(QStringLiteral("IDC_INPUT_DEVICE"))->setEnabled(true);
  // Opens the band, since Tab skips hidden widgets and the waterfall and the signal list would not
  // be reached.
  Button(dialog, "IDC_BAND")->click();
  Button(dialog, "IDC_LISTEN")->setFocus();
  for (const char* id : {"IDC_INPUT_DEVICE", "IDC_PRACTICE_OPEN", "IDC_BAND", "IDC_WATERFALL", "IDC_SIGNAL_LIST"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(id));
  }
  Button(dialog, "IDC_BAND")->click();  // remembered otherwise
}

void MorseDialogTest::playWithoutASoundServerSaysSo() {
  MorseDialog dialog;
  // Only the plain line is filled, so playing first has to encode it. This case needs a machine
  // where no sound output can be opened.
  Plain(dialog)->setText(QStringLiteral("sos"));
  auto* play = Button(dialog, "IDC_PLAY");
  QCOMPARE(play->accessibleName(), QString::fromUtf8("播放"));
  QElapsedTimer timer;
  timer.start();
  QTest::mouseClick(play, Qt::LeftButton);
  // The click runs its handler before returning, so this bounds how long the window stands still
  // while the sound fails to start.
  QVERIFY(timer.elapsed() < 5000);
  // The Morse line was made from the plain line to be played.
  QCOMPARE(Morse(dialog)->text(), QStringLiteral("... --- ... "));
  // After the failure the button must offer playing again, not stay in a playing state.
  QCOMPARE(play->text(), QString::fromUtf8("播放"));
  QVERIFY2(Status(dialog).contains(QString::fromUtf8("无法播放")), qPrintable(Status(dialog)));
}

// The WAV file made of the Morse line is read back by the recording reader
// into both lines.
void MorseDialogTest::savedWavReadsBackAsTheText() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("cq.wav"));
  {
    MorseDialog dialog;
    dialog.findChild<QSpinBox*>(QStringLiteral("IDC_WPM"))->setValue(25);
    Plain(dialog)->setText(QStringLiteral("cq cq de corvane 73"));
    // Stands in for the save dialog. It captures path by reference, which holds because path is
    // declared before the dialog and outlives it.
    dialog.Sound()->ChooseWavPath = [&] { return path; };
    QTest::mouseClick(Button(dialog, "IDC_SAVE_WAV"), Qt::LeftButton);
    // Read straight after the click without waiting, so the file must have been written by the
    // time the click returns.
    QCOMPARE(Status(dialog), QString::fromUtf8("已存为 %1。").arg(path));
  }
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // A plain PCM WAV header is 44 bytes long. Bytes 4 to 7 hold the size, which depends on the
  // text, so the comparison skips from RIFF to byte 8.
  const QByteArray header = file.read(44);
  QCOMPARE(header.left(4), QByteArray("RIFF"));
  QCOMPARE(header.mid(8, 8), QByteArray("WAVEfmt "));

  MorseDialog dialog;
  // The result must replace this, not be added to it.
  Plain(dialog)->setText(QStringLiteral("old text"));
  dialog.Sound()->ChooseRecordingPath = [&] { return path; };
  QTest::mouseClick(Button(dialog, "IDC_OPEN_RECORDING"), Qt::LeftButton);
  // Reading goes on after the click, so the status is polled; the lines are complete only when it
  // says the recording is finished.
  QTRY_COMPARE_WITH_TIMEOUT(Status(dialog), QString::fromUtf8("录音已读完。"), 60000);
  QCOMPARE(Plain(dialog)->text().trimmed(), QStringLiteral("cq cq de corvane 73"));
  QCOMPARE(Button(dialog, "IDC_OPEN_RECORDING")->text(), QString::fromUtf8("打开录音"));
}

// A sign only another alphabet has (Cyrillic ш, ----, read as Latin) is one
// unreadable mark, as on the command line, not a Latin guess; in its own
// alphabet the recording reads whole.
void MorseDialogTest::recordingWasReadInEveryAlphabet() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("shum.wav"));
  auto alphabet = [](MorseDialog& d) { return d.findChild<QComboBox*>(QStringLiteral("IDC_ALPHABET")); };
  {
    MorseDialog dialog;
    alphabet(dialog)->setCurrentIndex(1);
    Plain(dialog)->setText(QString::fromUtf8("шум шум шум"));
    dialog.Sound()->ChooseWavPath = [&] { return path; };
    QTest::mouseClick(Button(dialog, "IDC_SAVE_WAV"), Qt::LeftButton);
    QCOMPARE(Status(dialog), QString::fromUtf8("已存为 %1。").arg(path));
  }
  // шум шум шум holds three ш. Read with index 0, each gives one * and no ---- remains, so three
  // marks are expected; with index 1 the words come back whole.
  for (const int index : {0, 1}) {
    MorseDialog dialog;
    // Set for both passes, 0 included, because the dialog that saved the file left 1 remembered.
    // It must be set before the recording is opened.
    alphabet(dialog)->setCurrentIndex(index);
    dialog.Sound()->ChooseRecordingPath = [&] { return path; };
    QTest::mouseClick(Button(dialog, "IDC_OPEN_RECORDING"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Status(dialog), QString::fromUtf8("录音已读完。"), 60000);
    const QString morse = Morse(dialog)->text();
    if (index == 0) {
      QVERIFY2(!morse.contains(QStringLiteral("----")) && morse.count(QLatin1Char('*')) == 3, qPrintable(morse));
    } else {
      QCOMPARE(Plain(dialog)->text().trimmed(), QString::fromUtf8("шум шум шум"));
    }
  }
  // The temporary dialog lives until the end of the full expression, so the combo box is still
  // there when the index goes back to 0 for later cases.
  alphabet(*std::make_unique<MorseDialog>())->setCurrentIndex(0);
}

void MorseDialogTest::recordingWithoutMorseOrUnreadableSaysSo_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("status");
  // Two seconds of silence at 8,000 Hz, as a complete WAV file.
  QByteArray silence("RIFF");
  // Appends a number lowest byte first, as WAV wants it: 32036, which is 0x7D24, becomes 24 7D 00
  // 00 on any machine.
  auto le32 = [](QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // Two seconds of 8000 samples at 2 bytes each: 32000 bytes.
  const quint32 data = 2 * 8000 * 2;
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk, 8 for the
  // data chunk's head, then the samples, here 32036.
  le32(silence, 36 + data);
  silence += "WAVEfmt ";
  le32(silence, 16);
  // Format 1 is PCM and the next field is one channel. The explicit length of 4 is needed because
  // the bytes contain zeros, where a plain string would end.
  silence += QByteArray("\x01\x00\x01\x00", 4);
  le32(silence, 8000);
  // Bytes per second: 8000 samples of 2 bytes. It has to agree with the block size of 2 and the 16
  // bits written next.
  le32(silence, 16000);
  silence += QByteArray("\x02\x00\x10\x00", 4);
  silence += "data";
  le32(silence, data);
  silence += QByteArray(static_cast<int>(data), '\0');
  QTest::newRow("silence") << silence << QString::fromUtf8("录音里没有找到莫尔斯码。");
  QTest::newRow("not sound at all") << QByteArray("plain text, no sound") << QString::fromUtf8("无法读取录音");
}

void MorseDialogTest::recordingWithoutMorseOrUnreadableSaysSo() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, status);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("recording.wav"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  // Closing flushes the bytes to disk before the window opens the same path.
  file.close();
  MorseDialog dialog;
  dialog.Sound()->ChooseRecordingPath = [&] { return path; };
  QTest::mouseClick(Button(dialog, "IDC_OPEN_RECORDING"), Qt::LeftButton);
  // Looks for a part of the message only, since the text for an unreadable file goes on after
  // these words.
  QTRY_VERIFY2_WITH_TIMEOUT(Status(dialog).contains(status), qPrintable(Status(dialog)), 30000);
  QCOMPARE(Button(dialog, "IDC_OPEN_RECORDING")->text(), QString::fromUtf8("打开录音"));
  QVERIFY(Plain(dialog)->text().isEmpty());
}

// The lines were emptied as the reading began; a recording with no Morse,
// or none at all, left both blank and the user's decode lost.
void MorseDialogTest::recordingWithoutMorseBlankedBothLines_data() {
  QTest::addColumn<QString>("name");  // in a folder of the test's own; "" is the folder
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("status");  // %1: the path
  QByteArray silence("RIFF");
  auto le32 = [](QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // One second this time, 16000 bytes, with the same header as in the other silent file.
  const quint32 data = 8000 * 2;
  le32(silence, 36 + data);
  silence += QByteArray("WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00", 16);
  le32(silence, 8000);
  le32(silence, 16000);
  // The literal is split because d and a are hex digits: joined, \x00data would be read as one
  // longer escape. Two fields of 2 bytes and the 4 letters make the 8.
  silence += QByteArray("\x02\x00\x10\x00" "data", 8);
  le32(silence, data);
  silence += QByteArray(static_cast<int>(data), '\0');
  QTest::newRow("silence") << QStringLiteral("quiet.wav") << silence
                           << QString::fromUtf8("录音里没有找到莫尔斯码。两行的内容保持不变。");
  QTest::newRow("not sound") << QStringLiteral("text.wav") << QByteArray("plain text")
                             << QString::fromUtf8("无法读取录音 %1：");
  // An empty name makes the test choose the temporary folder itself, and no file is written.
  QTest::newRow("folder") << QString() << QByteArray() << QString::fromUtf8("%1 是文件夹，不是录音文件。");
}

void MorseDialogTest::recordingWithoutMorseBlankedBothLines() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, status);
  QTemporaryDir dir;
  const QString path = name.isEmpty() ? dir.path() : dir.filePath(name);
  if (!name.isEmpty()) {
    // The file closes at the end of this block, so its contents are on disk before the reading
    // starts.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  MorseDialog dialog;
  Plain(dialog)->setText(QStringLiteral("sos"));
  Morse(dialog)->setText(QStringLiteral("... --- ... "));
  dialog.Sound()->ChooseRecordingPath = [&] { return path; };
  QTest::mouseClick(Button(dialog, "IDC_OPEN_RECORDING"), Qt::LeftButton);
  // The caption returning to 打开录音 marks the end of the reading, whichever message the row expects.
  QTRY_COMPARE_WITH_TIMEOUT(Button(dialog, "IDC_OPEN_RECORDING")->text(), QString::fromUtf8("打开录音"), 30000);
  // Compares the beginning only, because for a file that is not sound the reason follows the
  // colon.
  QVERIFY2(Status(dialog).startsWith(status.arg(path)), qPrintable(Status(dialog)));
  QCOMPARE(Plain(dialog)->text(), QStringLiteral("sos"));
  QCOMPARE(Morse(dialog)->text(), QStringLiteral("... --- ... "));
}

// A named pipe chosen as the recording: its open waited for a writer, so
// 停止读取 did nothing and closing the window waited on the reader for good.
// Now it is refused at once.
void MorseDialogTest::recordingFromANamedPipeHungTheWindow() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("pipe.wav"));
  // A FIFO opened for reading in the ordinary blocking way waits until somebody opens it for
  // writing, and nobody does here.
  QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
  {
    // Declared before release, so it is destroyed after it: locals go in reverse order, and the
    // writer opens the pipe before the dialog's destructor runs.
    auto dialog = std::make_unique<MorseDialog>();
    // Should the reader wait all the same, a writer lets it go before the
    // window closes, so that the test fails instead of hanging.
    struct Release {
      QString path;
      // With O_NONBLOCK, opening a FIFO for writing fails at once when no reader has it open, so
      // the clean-up cannot hang either; close then gets -1 and merely returns an error.
      ~Release() { ::close(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK)); }
    } release{path};
    dialog->Sound()->ChooseRecordingPath = [&] { return path; };
    QTest::mouseClick(Button(*dialog, "IDC_OPEN_RECORDING"), Qt::LeftButton);
    // The refusal must name the path and come within ten seconds, with the button back to its
    // first caption.
    QTRY_COMPARE_WITH_TIMEOUT(Status(*dialog),
                              QString::fromUtf8("%1 不是普通文件（是命名管道、设备或套接字），没有读取。").arg(path), 10000);
    QCOMPARE(Button(*dialog, "IDC_OPEN_RECORDING")->text(), QString::fromUtf8("打开录音"));
  }
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(MorseDialogTest)
#include "morse_dialog_test.moc"
