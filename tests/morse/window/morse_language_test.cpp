// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The morse window in the desktop's language. ctest runs this once per
// language, with LANG and LANGUAGE set before the application starts, and
// names the language the window must then speak in CORVANE_EXPECTED_LANGUAGE
// (Simplified, Traditional or English).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTableView>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

#include "desktop/memory_room.h"
#include "desktop/qt_translations.h"
#include "files/data_files.h"
#include "files/file_exception.h"
#include "morse/window/morse_dialog.h"
#include "morse/window/morse_sound.h"
#include "morse/window/practice_window.h"
#include "morse/window/practice_window_part.h"

using corvane::Language;
using corvane::MorseDialog;
using corvane::MorseSound;

namespace {

// A text the window shows, under a key that says where.
struct Shown {
  // Keys may repeat, for instance for each item of a combo box, so a text is identified by its
  // place in the list, not by its key.
  QString key;
  QString text;
};

// An unset variable, or a name other than the two tested, counts as Simplified.
Language Expected() {
  const QByteArray name = qgetenv("CORVANE_EXPECTED_LANGUAGE");
  if (name == "Traditional") return Language::Traditional;
  if (name == "English") return Language::English;
  return Language::Simplified;
}

// An unnamed label takes the name of the control it is buddy to, as in label(IDC_PLAIN_EDIT); what
// has neither falls back to its class name. CollectTexts() filters on the "IDC_" and "label("
// beginnings.
QString WidgetKey(QWidget* widget) {
  if (!widget->objectName().isEmpty()) return widget->objectName();
  if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->buddy() != nullptr)
    return QStringLiteral("label(%1)").arg(label->buddy()->objectName());
  return QString::fromLatin1(widget->metaObject()->className());
}

// Runs open and, once it shows a modal window, hands that to read and
// closes it.
void ReadModal(const std::function<void()>& open, const std::function<void(QWidget*)>& read) {
  // open() blocks in the modal window's own event loop, so code after it would run too late. The
  // timer still fires inside that loop and does the reading from there.
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // Nothing modal is up yet; the timer stays on and looks again 10 ms later.
    if (modal == nullptr) return;
    // Stopped before reading, so that a second tick cannot read the same window twice.
    watcher.stop();
    read(modal);
    // Rejecting ends the inner event loop, which lets open() return.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  watcher.start(10);
  // If open() shows no modal window, read never runs and its texts are absent; the comparison with
  // the golden file then fails.
  open();
}

void AddButtons(QList<Shown>& shown, const QString& key, QDialogButtonBox* buttons) {
  if (buttons == nullptr) return;
  for (QAbstractButton* button : buttons->buttons()) shown << Shown{key + QStringLiteral(" button"), button->text()};
}

// Every text of the window and what its commands show, in a fixed order:
// the controls' own, the status lines, the boxes, the file dialogs with
// Qt's own texts in them, and the shared file error texts.
QList<Shown> CollectTexts() {
  // The golden file is compared by position, so moving a step in this function moves its lines and
  // calls for a new golden file.
  QList<Shown> shown;
  MorseDialog dialog;
  shown << Shown{QStringLiteral("window title"), dialog.windowTitle()};
  // Direct children only, which leaves out the widgets Qt builds inside a control, such as a combo
  // box's list. The band's controls lie deeper and are added separately.
  QList<QWidget*> widgets = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // The band's panel, hidden until asked for, with its own controls.
  auto* band = dialog.findChild<QWidget*>(QStringLiteral("IDC_BAND_PANEL"));
  if (band != nullptr) widgets << band->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    const QString key = WidgetKey(w);
    // The casts are tried one after the other on every widget; those that do not match add
    // nothing.
    if (auto* button = qobject_cast<QAbstractButton*>(w)) shown << Shown{key + QStringLiteral(" text"), button->text()};
    if (auto* label = qobject_cast<QLabel*>(w)) shown << Shown{key + QStringLiteral(" text"), label->text()};
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) shown << Shown{key + QStringLiteral(" item"), combo->itemText(i)};
    }
    // Many controls have no tooltip, name or description; the empty entries are dropped at the
    // end.
    shown << Shown{key + QStringLiteral(" tooltip"), w->toolTip()};
    shown << Shown{key + QStringLiteral(" name"), w->accessibleName()};
    shown << Shown{key + QStringLiteral(" description"), w->accessibleDescription()};
  }

  for (QAction* action : dialog.actions()) shown << Shown{action->objectName() + QStringLiteral(" text"), action->text()};
  if (auto* list = dialog.findChild<QTableView*>(QStringLiteral("IDC_SIGNAL_LIST"))) {
    // The headings are the model's, not widgets, so the search for children cannot find them.
    for (int c = 0; c < list->model()->columnCount(); ++c)
      shown << Shown{QStringLiteral("IDC_SIGNAL_LIST column"), list->model()->headerData(c, Qt::Horizontal).toString()};
  }
  // The practice window: its pages and every named control on them, with
  // the labels that name one.
  dialog.Practice()->OnOpen();
  // Fetched after OnOpen() and used without a null check, so OnOpen() has to come first.
  QDialog* practice = dialog.Practice()->Window();
  shown << Shown{QStringLiteral("practice title"), practice->windowTitle()};
  auto* tabs = practice->findChild<QTabWidget*>(QStringLiteral("IDC_PRACTICE_TABS"));
  for (int i = 0; i < tabs->count(); ++i) shown << Shown{QStringLiteral("practice tab"), tabs->tabText(i)};
  for (QWidget* w : practice->findChildren<QWidget*>()) {
    const QString key = WidgetKey(w);
    // This search goes to every depth and also meets Qt's own inner widgets, which the key's
    // beginning sorts out.
    if (!key.startsWith(QLatin1String("IDC_")) && !key.startsWith(QLatin1String("label("))) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) shown << Shown{key + QStringLiteral(" text"), button->text()};
    if (auto* box = qobject_cast<QGroupBox*>(w)) shown << Shown{key + QStringLiteral(" title"), box->title()};
    if (auto* label = qobject_cast<QLabel*>(w)) shown << Shown{key + QStringLiteral(" text"), label->text()};
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) shown << Shown{key + QStringLiteral(" item"), combo->itemText(i)};
    }
    shown << Shown{key + QStringLiteral(" name"), w->accessibleName()};
    shown << Shown{key + QStringLiteral(" description"), w->accessibleDescription()};
  }
  // Closed before the ReadModal() calls below, which take whichever modal window is active.
  practice->reject();

  auto* sound = dialog.findChild<MorseSound*>();
  auto* status = dialog.findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"));
  sound->OnPlay();
  // Read before the next command, which writes its own message into the same label.
  shown << Shown{QStringLiteral("status, nothing to play"), status->text()};
  sound->OnSaveWav();
  shown << Shown{QStringLiteral("status, nothing to save"), status->text()};

  // Only the functions that ask for a path are called, so nothing is saved or read after the
  // dialog is rejected.
  for (const auto& [key, choose] : {std::pair{QStringLiteral("save dialog"), sound->ChooseWavPath},
                                    std::pair{QStringLiteral("recording dialog"), sound->ChooseRecordingPath}}) {
    ReadModal([&choose] { choose(); },
              [&shown, key](QWidget* modal) {
                auto* files = qobject_cast<QFileDialog*>(modal);
                // A failed QVERIFY returns from this lambda only. ReadModal() then still rejects
                // the dialog, so the test does not hang.
                QVERIFY(files != nullptr);
                shown << Shown{key + QStringLiteral(" title"), files->windowTitle()};
                for (const QString& filter : files->nameFilters()) shown << Shown{key + QStringLiteral(" filter"), filter};
                // These are the object names inside Qt's own widget file dialog. A native dialog
                // of the platform has no such children, so the search would give null.
                for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                  shown << Shown{key + QLatin1Char(' ') + QLatin1String(label),
                                 files->findChild<QLabel*>(QLatin1String(label))->text()};
                AddButtons(shown, key, files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")));
              });
  }

  // The box that says the memory is too small, with its numbers fixed.
  corvane::SetMemoryRoomForTesting(corvane::MemorySize{0, 0});
  // Gives the encode button a text to work on.
  dialog.findChild<QLineEdit*>(QStringLiteral("IDC_PLAIN_EDIT"))->setText(QStringLiteral("sos"));
  ReadModal([&dialog] { dialog.findChild<QPushButton*>(QStringLiteral("IDC_ENCODE"))->click(); },
            [&shown](QWidget* modal) {
              auto* box = qobject_cast<QMessageBox*>(modal);
              QVERIFY(box != nullptr);
              shown << Shown{QStringLiteral("memory box"), box->text()};
              AddButtons(shown, QStringLiteral("memory box"), box->findChild<QDialogButtonBox*>());
            });
  // The setting is global to the process and would otherwise also hold for dialogs built by later
  // tests.
  corvane::SetMemoryRoomForTesting(std::nullopt);

  // The causes are run through by number, so a cause added after 14 is collected only when this
  // bound is raised.
  for (int cause = 1; cause <= 14; ++cause) {
    const corvane::FileException named(static_cast<corvane::FileCause>(cause), 0, QStringLiteral("a.wav"));
    shown << Shown{QStringLiteral("file error %1").arg(cause), named.ErrorMessage()};
  }
  shown << Shown{QStringLiteral("file error, no name"),
                 corvane::FileException(corvane::FileCause::FileNotFound, 0, QString()).ErrorMessage()};

  // What the decoder found, as the listening row shows it.
  shown << Shown{QStringLiteral("found, all"), corvane::ListeningPanel::FoundText(996, 18, 21)};
  // Fixed arguments keep these texts the same in every run, with no recording to decode.
  shown << Shown{QStringLiteral("found, speed not yet"), corvane::ListeningPanel::FoundText(996, 0, 0)};
  shown << Shown{QStringLiteral("found, clean"), corvane::ListeningPanel::FoundText(996, 18, 70)};

  // Has to be the last step. A text that is empty in one language only changes the number of
  // lines, which the test then reports.
  shown.removeIf([](const Shown& s) { return s.text.isEmpty(); });
  return shown;
}

// The golden file has one text per line, so a newline within a text is written as a backslash and
// an n.
QString Escaped(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")); }

// Every translation in the language's file, including those of texts this
// test cannot make the window show (a sound device that fails midway).
QStringList TranslationsInFile(const QString& name) {
  // The folder macro is a string literal that the compiler joins to the slash; the file read is
  // the translation source, not what the application loads.
  QFile file(QStringLiteral(CORVANE_TRANSLATIONS_SOURCE "/") + name);
  // The caller requires a list that is not empty, so a file that cannot be opened fails the test
  // there.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList texts;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    xml.readNext();
    // readElementText() leaves the reader on the closing tag, and the loop goes on from there to
    // the next message.
    if (xml.isStartElement() && xml.name() == u"translation") texts << xml.readElementText();
  }
  return texts;
}

// The file's characters simply follow one another. toUcs4() makes one entry of a character that
// takes two UTF-16 units. An unreadable file gives an empty set, which the caller's check on known
// characters catches.
QSet<char32_t> SimplifiedOnly() {
  QFile file(QStringLiteral(CORVANE_SIMPLIFIED_ONLY));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QSet<char32_t> set;
  for (char32_t c : QString::fromUtf8(file.readAll()).trimmed().toUcs4()) set.insert(c);
  return set;
}

bool IsChinese(char32_t c) {
  // Punctuation counts too: the full stop 。 (U+3002) lies in the first range and the full-width
  // comma (U+FF0C) in the third. Curly quotes (U+201C) lie in none, so English may use them.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// The characters of text that the language must not use.
QString Foreign(const QString& text, Language language, const QSet<char32_t>& simplifiedOnly) {
  // A character that occurs twice is listed twice; an empty result means that the text passes.
  QString found;
  for (char32_t c : text.toUcs4()) {
    // Nothing is foreign to Simplified, whose texts are compared with the golden file instead.
    const bool bad = language == Language::Traditional ? simplifiedOnly.contains(c)
                     : language == Language::English   ? IsChinese(c)
                                                       : false;
    if (bad) found += QString::fromUcs4(&c, 1);
  }
  return found;
}

}  // namespace

// Qt runs initTestCase() first, and both tests depend on it: the dialogs they build need the
// translations installed by then.
class MorseLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Settings left by an earlier run could otherwise change what the window shows.
    QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).clear();
    // The folder has to be set before InstallTranslations(); main() keeps the same order.
    corvane::SetInstalledDataFolder(QStringLiteral(CORVANE_BUILD_DATADIR));
    QVERIFY(corvane::InstallTranslations(*qApp));
    // When this fails, Qt Test runs none of the test functions, so no text is judged by the rules
    // of the wrong language.
    QCOMPARE(corvane::InstalledLanguage(), Expected());
  }

  // Traditional uses no character of the Simplified script, English no
  // Chinese character at all; Simplified (zh_CN and no language) shows the
  // texts word for word as the window has always shown them.
  void textsAreInTheLanguage() {
    const QList<Shown> shown = CollectTexts();
    // Guards against a collection that found next to nothing.
    QVERIFY(shown.size() > 40);
    QFile golden(QStringLiteral(CORVANE_SIMPLIFIED_TEXTS));
    QVERIFY(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    // Skipping empty parts drops the one after the file's last newline.
    const QStringList today = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList lines;
    for (const Shown& s : shown) lines << s.key + QLatin1Char('\t') + Escaped(s.text);

    if (Expected() == Language::Simplified) {
      // Runs to the longer of the two lists. value() gives an empty string past the end, so with
      // 100 lines against 99 the comparison fails at index 99 instead of reading out of range.
      for (qsizetype i = 0; i < std::max(lines.size(), today.size()); ++i)
        QCOMPARE(lines.value(i), today.value(i));
      return;
    }
    QCOMPARE(lines.size(), today.size());  // the same controls and texts, translated
    // The keys are the same in every language, so identical lists would mean that nothing was
    // translated.
    QVERIFY(lines != today);
    const QSet<char32_t> simplifiedOnly = SimplifiedOnly();
    // Two characters that must be in the list and one that must not: with an empty or wrong list,
    // Foreign() would find nothing and the test would pass for no reason.
    QVERIFY(simplifiedOnly.contains(U'码') && simplifiedOnly.contains(U'电') && !simplifiedOnly.contains(U'台'));
    // Collects every finding, so that one run names them all.
    QStringList wrong;
    for (qsizetype i = 0; i < shown.size(); ++i) {
      const Shown& s = shown[i];
      const QString foreign = Foreign(s.text, Expected(), simplifiedOnly);
      if (!foreign.isEmpty()) wrong << s.key + QStringLiteral(": ") + s.text + QStringLiteral(" [") + foreign + u']';
      // A Chinese text that came out in English lacks its translation (or
      // Qt's own file for the language).
      auto chinese = [](const QString& text) { return std::ranges::any_of(text.toUcs4(), IsChinese); };
      // Texts without Chinese in the golden file are exempt, since they may look the same in each
      // language. Indexing today by i relies on the equal sizes checked above.
      if (Expected() == Language::Traditional && chinese(today[i]) && !chinese(s.text))
        wrong << s.key + QStringLiteral(": ") + s.text + QStringLiteral(" [not Chinese]");
    }
    const QString file = Expected() == Language::Traditional ? QStringLiteral("corvane_zh_TW.ts")
                                                             : QStringLiteral("corvane_en.ts");
    const QStringList translations = TranslationsInFile(file);
    QVERIFY(!translations.isEmpty());
    for (const QString& t : translations) {
      const QString foreign = Foreign(t, Expected(), simplifiedOnly);
      if (!foreign.isEmpty()) wrong << file + QStringLiteral(": ") + t + QStringLiteral(" [") + foreign + u']';
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
  }

  // Rendered, each button's and label's text fits inside its control, also
  // the texts a button or the status line takes while the window works.
  void textsFitTheirControls() {
    MorseDialog dialog;
    dialog.show();
    // The controls have their final sizes only once the window is laid out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The picture goes to the working directory for a person to look at. LANG in its name keeps
    // the runs from overwriting each other's.
    dialog.grab().save(QStringLiteral("morse-%1.png").arg(QString::fromLatin1(qgetenv("LANG"))));

    QStringList clipped;
    // Notes a text that needs more width or height than room has. A text of 90x17 in a room of
    // 80x20 is noted for its width alone.
    auto fits = [&clipped](QWidget* w, const QString& text, const QRect& room, bool wrap) {
      const QFontMetrics metrics(w->font());
      // The ampersand marks the shortcut letter and is not drawn, so it must not count towards the
      // width.
      const QString plain = QString(text).remove(QLatin1Char('&'));
      // With wrap, the text is broken at the room's width and mostly grows in height; without it,
      // the text is measured as a single line.
      const QRect need = wrap ? metrics.boundingRect(room, Qt::TextWordWrap, plain)
                              : QRect(0, 0, metrics.horizontalAdvance(plain), metrics.height());
      if (need.width() > room.width() || need.height() > room.height())
        clipped << QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                       .arg(WidgetKey(w), text)
                       .arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
    };
    // The Chinese source text is itself the key, looked up under the class name. With no
    // translation it comes back unchanged, which is right for Simplified.
    auto translate = [](const char* context, const char* text) { return QCoreApplication::translate(context, text); };

    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        // Takes over the button's size and state, from which the style works out the area left for
        // the text.
        option.initFrom(button);
        option.text = button->text();
        fits(button, button->text(), button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
             false);
      } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->wordWrap()) {
        // Labels that wrap are passed over here; the status line is measured below with its
        // messages.
        fits(label, label->text(), label->contentsRect(), false);
      } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // The part of the box that holds the text, without the arrow.
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // Every item is measured, not just the current one, since any of them can be chosen.
        for (int i = 0; i < combo->count(); ++i) fits(combo, combo->itemText(i), field, false);
      }
    }

    // The texts a button changes to while it runs.
    const struct {
      const char* id;
      const char* text;
    } running[] = {{"IDC_PLAY", "停止"}, {"IDC_LISTEN", "停止收听"}, {"IDC_OPEN_RECORDING", "停止读取"}};
    // The button is not pressed; the text it would take is measured against its present size, so
    // no sound device is needed.
    for (const auto& r : running) {
      auto* button = dialog.findChild<QPushButton*>(QLatin1String(r.id));
      QStyleOptionButton option;
      option.initFrom(button);
      fits(button, translate("corvane::MorseSound", r.text),
           button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button), false);
    }

    // The status line wraps; every message it shows fits in its lines.
    auto* status = dialog.findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"));
    const struct {
      const char* context;
      const char* text;
    } messages[] = {
        {"corvane::MorseSound", "莫尔斯码框里没有可播放的点和划。"},
        {"corvane::MorseSound", "莫尔斯码框里没有可保存的点和划。"},
        {"corvane::MorseSound", "正在播放：字符速度 %1 WPM，总速度 %2 WPM，%3 Hz。"},
        {"corvane::MorseSound", "播放完毕。"},
        {"corvane::MorseSound", "播放已停止。"},
        {"corvane::MorseSound", "“%1”不在 %2–%3 之间，%4仍是 %5。"},
        {"corvane::MorseSound", "正在读取录音：%1%"},
        {"corvane::MorseSound", "录音里没有找到莫尔斯码。"},
        {"corvane::MorseSound", "两行的内容保持不变。"},
        {"corvane::MorseDialog", "剪贴板里没有文本，没有粘贴。"},
        {"corvane::MorseSound", "读取已停止。"},
        {"corvane::MorseSound", "录音已读完。"},
        {"corvane::MorseSound", "收听已停止。"},
        {"corvane::MorseSound", "正在收听声音输入……"},
        {"corvane::MorsePlayer", "没有声音设备，无法播放。"},
        {"corvane::MorsePlayer", "声音设备不接受单声道 16 位的声音，无法播放。"},
        {"corvane::MorsePlayer", "声音设备出错，播放停止。"},
        {"corvane::MorsePlayer", "无法打开声音设备，无法播放。"},
        {"corvane::MorseListener", "没有声音输入设备，无法收听。"},
        {"corvane::MorseListener", "声音输入设备给出的声音格式无法读取，无法收听。"},
        {"corvane::MorseListener", "无法打开声音输入设备，无法收听。"},
    };
    for (const auto& m : messages) {
      // Replaced by name because the messages use different numbers of placeholders. The range
      // message becomes “100”不在 1000–1000 之间，总速度仍是 20。 in Simplified, with numbers as wide as the
      // window may have to show.
      fits(status, translate(m.context, m.text).replace(QStringLiteral("%1"), QStringLiteral("100")).replace(
                       QStringLiteral("%2"), QStringLiteral("1000")).replace(QStringLiteral("%3"), QStringLiteral("1000")).replace(
                       QStringLiteral("%4"), translate("corvane::MorseSound", "总速度")).replace(
                       QStringLiteral("%5"), QStringLiteral("20")),
           status->contentsRect(), true);
    }
    // Checked once at the end, so the failure lists every text that does not fit.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
  }
};

// Writes the texts as the golden file has them, to refresh it after a
// deliberate change: CORVANE_WRITE_TEXTS=file.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (const QString out = qEnvironmentVariable("CORVANE_WRITE_TEXTS"); !out.isEmpty()) {
    // initTestCase() does not run on this path, so the folder and the translations are set up
    // here.
    corvane::SetInstalledDataFolder(QStringLiteral(CORVANE_BUILD_DATADIR));
    corvane::InstallTranslations(app);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return 1;
    // Declared after the file and so destroyed before it, which flushes the last text while the
    // file is still open.
    QTextStream stream(&file);
    // Key, tab, escaped text: the same form that textsAreInTheLanguage() builds for its
    // comparison.
    for (const Shown& s : CollectTexts()) stream << s.key << '\t' << Escaped(s.text) << '\n';
    return 0;
  }
  MorseLanguageTest test;
  // qExec() returns the number of failed tests, so ctest sees 0 only when all passed.
  return QTest::qExec(&test, argc, argv);
}

#include "morse_language_test.moc"
