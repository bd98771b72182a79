// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The brannic window in the desktop's language. ctest runs this once per
// language, with LANG and LANGUAGE set before the application starts, and
// names the language the window must then speak in CORVANE_EXPECTED_LANGUAGE
// (Simplified, Traditional or English).
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/about_dlg.h"
#include "app/encoding_choice.h"
#include "app/pane_edit.h"
#include "app/reading_view.h"
#include "app/translator_dlg.h"
#include "desktop/memory_room.h"
#include "desktop/qt_translations.h"
#include "encoding/code_page_936.h"
#include "files/data_files.h"

using corvane::Language;

namespace {

// A text the window shows, under a key that says where. A hover note may
// quote the panes' content, which is in no particular script: those
// characters are left out of the script check.
struct Shown {
  QString key;
  QString text;
  QString content = {};
};

Language Expected() {
  const QByteArray name = qgetenv("CORVANE_EXPECTED_LANGUAGE");
  if (name == "Traditional") return Language::Traditional;
  if (name == "English") return Language::English;
  return Language::Simplified;
}

QString WidgetKey(QWidget* widget) {
  if (!widget->objectName().isEmpty()) return widget->objectName();
  if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->buddy() != nullptr)
    return QStringLiteral("label(%1)").arg(label->buddy()->objectName());
  return QString::fromLatin1(widget->metaObject()->className());
}

// Runs open and, once it shows a modal window, hands that to read and
// closes it.
void ReadModal(const std::function<void()>& open, const std::function<void(QWidget*)>& read) {
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    watcher.stop();
    read(modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  watcher.start(10);
  open();
}

void AddControls(QList<Shown>& shown, const QString& prefix, QWidget* parent) {
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QString key = prefix + WidgetKey(w);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) shown << Shown{key + QStringLiteral(" text"), button->text()};
    if (auto* label = qobject_cast<QLabel*>(w)) shown << Shown{key + QStringLiteral(" text"), label->text()};
    shown << Shown{key + QStringLiteral(" tooltip"), w->toolTip()};
    shown << Shown{key + QStringLiteral(" name"), w->accessibleName()};
    shown << Shown{key + QStringLiteral(" description"), w->accessibleDescription()};
  }
}

void AddMenu(QList<Shown>& shown, const QString& key, QMenu* menu) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
    shown << Shown{key + QStringLiteral(" item ") + name, action->text()};
    if (action->menu() != nullptr) AddMenu(shown, key + QLatin1Char('/') + name, action->menu());
  }
}

void AddButtons(QList<Shown>& shown, const QString& key, QWidget* box) {
  for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;  // the file dialog's tool buttons
    shown << Shown{key + QStringLiteral(" button"), button->text()};
    shown << Shown{key + QStringLiteral(" button name"), button->accessibleName()};
    shown << Shown{key + QStringLiteral(" button description"), button->accessibleDescription()};
  }
}

void AddFileDialog(QList<Shown>& shown, const QString& key, const std::function<QString()>& choose) {
  ReadModal([&choose] { choose(); },
            [&shown, key](QWidget* modal) {
              auto* files = qobject_cast<QFileDialog*>(modal);
              QVERIFY(files != nullptr);
              shown << Shown{key + QStringLiteral(" title"), files->windowTitle()};
              for (const QString& filter : files->nameFilters()) shown << Shown{key + QStringLiteral(" filter"), filter};
              for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                shown << Shown{key + QLatin1Char(' ') + QLatin1String(label),
                               files->findChild<QLabel*>(QLatin1String(label))->text()};
              if (auto* encoding = files->findChild<QComboBox*>(QStringLiteral("IDC_ENCODING"))) {
                for (int i = 0; i < encoding->count(); ++i)
                  shown << Shown{key + QStringLiteral(" encoding"), encoding->itemText(i)};
                shown << Shown{key + QStringLiteral(" encoding name"), encoding->accessibleName()};
                for (QLabel* label : files->findChildren<QLabel*>())
                  if (label->buddy() == encoding) shown << Shown{key + QStringLiteral(" encoding label"), label->text()};
              }
              AddButtons(shown, key, files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")));
            });
}

// The hover notes, over codes and characters that show each kind: the
// same in both books, different, only traditional and simplified apart,
// in one book only, in neither, found by a variant, outside code page 936.
struct NoteCase {
  const char* key;
  const char* text;  // UTF-8, hovered at its first character
  bool code;
  const char* content;  // the characters the note quotes
};
constexpr NoteCase kNotes[] = {
    {"code, same", "0022", true, "中"},
    {"code, different", "0262", true, "偷傔"},
    {"code, variant", "0052", true, "乱亂"},
    {"code, one book", "0018", true, "丏"},
    {"code, neither", "9999", true, ""},
    {"char, same", "中", false, "中"},
    {"char, different", "您", false, "您"},
    {"char, by variant", "為", false, "為为爲"},
    {"char, one book", "丌", false, "丌"},
    {"char, neither, not in 936", "\xF0\xA0\xAE\xB7", false, "\xF0\xA0\xAE\xB7"},
};

void AddNotes(QList<Shown>& shown, const CTranslatorDlg& dlg) {
  for (const NoteCase& c : kNotes) {
    const corvane::PaneEdit::LineWindow window{QString::fromUtf8(c.text), 0, true, true};
    shown << Shown{QStringLiteral("note ") + QLatin1String(c.key),
                   c.code ? dlg.Notes().CodeNote(window, 0) : dlg.Notes().CharNote(window, 0),
                   QString::fromUtf8(c.text) + QString::fromUtf8(c.content)};
  }
}

// Every text of the window and what its commands show, in a fixed order.
QList<Shown> CollectTexts() {
  QList<Shown> shown;
  auto dlg = std::make_unique<CTranslatorDlg>();
  dlg->OnInitDialog();
  shown << Shown{QStringLiteral("window title"), dlg->windowTitle()};
  AddControls(shown, QString(), dlg.get());
  AddMenu(shown, QStringLiteral("window menu"), dlg->SystemMenu());
  shown << Shown{QStringLiteral("hint, Big5 loaded"), corvane::LoadedEncodingHint(corvane::TextEncoding::Big5)};
  AddNotes(shown, *dlg);
  // The book box's items, and the reading view with all its columns.
  auto* books = dlg->findChild<QComboBox*>(QStringLiteral("IDC_BOOK"));
  for (int i = 0; i < books->count(); ++i) shown << Shown{QStringLiteral("IDC_BOOK item"), books->itemText(i)};
  dlg->OnReading();
  shown << Shown{QStringLiteral("reading title"), dlg->Reading()->windowTitle()};
  AddControls(shown, QStringLiteral("reading "), dlg->Reading());
  for (const QString& heading : corvane::ReadingHeadings(dlg->Book(), true)) {
    shown << Shown{QStringLiteral("reading heading"), heading};
  }
  dlg->Reading()->close();

  {
    CAboutDlg about;
    shown << Shown{QStringLiteral("about title"), about.windowTitle()};
    AddControls(shown, QStringLiteral("about "), &about);
  }

  AddFileDialog(shown, QStringLiteral("open dialog"), dlg->ChooseOpenPath);
  AddFileDialog(shown, QStringLiteral("save dialog"), dlg->ChooseSavePath);

  // Without a default printer (ctest gives no print server) the box says so
  // and offers a PDF file.
  if (QPrinterInfo::defaultPrinter().isNull()) {
    dlg->HanziEdit->setPlainText(QStringLiteral("abc"));
    ReadModal([&dlg] { dlg->OnHanziPrint(); },
              [&shown](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box != nullptr);
                shown << Shown{QStringLiteral("no printer box"), box->text()};
                AddButtons(shown, QStringLiteral("no printer box"), box);
              });
  }

  // The box that says the memory is too small, with its numbers fixed.
  dlg->HanziEdit->clear();
  QApplication::clipboard()->setText(QStringLiteral("abc"));
  corvane::SetMemoryRoomForTesting(corvane::MemorySize{0, 0});
  ReadModal([&dlg] { dlg->OnHanziPaste(); },
            [&shown](QWidget* modal) {
              auto* box = qobject_cast<QMessageBox*>(modal);
              QVERIFY(box != nullptr);
              shown << Shown{QStringLiteral("memory box"), box->text()};
              AddButtons(shown, QStringLiteral("memory box"), box);
            });
  corvane::SetMemoryRoomForTesting(std::nullopt);

  shown.removeIf([](const Shown& s) { return s.text.isEmpty(); });
  return shown;
}

QString Escaped(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")); }

// Every translation in the language's file, including those of texts this
// test cannot make the window show (a damaged kept state, a failed print).
QStringList TranslationsInFile(const QString& name) {
  QFile file(QStringLiteral(CORVANE_TRANSLATIONS_SOURCE "/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList texts;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"translation") texts << xml.readElementText();
  }
  return texts;
}

QSet<char32_t> SimplifiedOnly() {
  QFile file(QStringLiteral(CORVANE_SIMPLIFIED_ONLY));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QSet<char32_t> set;
  for (char32_t c : QString::fromUtf8(file.readAll()).trimmed().toUcs4()) set.insert(c);
  return set;
}

bool IsChinese(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// The characters of text, other than those of content, that the language
// must not use.
QString Foreign(const QString& text, const QString& content, Language language,
                const QSet<char32_t>& simplifiedOnly) {
  const QList<uint> quoted = content.toUcs4();
  QString found;
  for (char32_t c : text.toUcs4()) {
    if (quoted.contains(c)) continue;
    const bool bad = language == Language::Traditional ? simplifiedOnly.contains(c)
                     : language == Language::English   ? IsChinese(c)
                                                       : false;
    if (bad) found += QString::fromUcs4(&c, 1);
  }
  return found;
}

}  // namespace

class BrannicLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    corvane::SetInstalledDataFolder(QStringLiteral(CORVANE_BUILD_DATADIR));
    QVERIFY(corvane::InstallTranslations(*qApp));
    QCOMPARE(corvane::InstalledLanguage(), Expected());
    // The tables and help texts as shipped.
    corvane::SetInstalledDataFolder(QStringLiteral(CORVANE_DATA_DIR));
  }

  // Traditional uses no character of the Simplified script, English no
  // Chinese character at all, apart from what the notes quote of the panes;
  // Simplified (zh_CN and no language) shows the texts word for word as the
  // window has always shown them.
  void textsAreInTheLanguage() {
    const QList<Shown> shown = CollectTexts();
    QVERIFY(shown.size() > 60);
    QFile golden(QStringLiteral(CORVANE_SIMPLIFIED_TEXTS));
    QVERIFY(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList today = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList lines;
    for (const Shown& s : shown) lines << s.key + QLatin1Char('\t') + Escaped(s.text);

    if (Expected() == Language::Simplified) {
      for (qsizetype i = 0; i < std::max(lines.size(), today.size()); ++i) QCOMPARE(lines.value(i), today.value(i));
      return;
    }
    QCOMPARE(lines.size(), today.size());  // the same controls and texts, translated
    const QSet<char32_t> simplifiedOnly = SimplifiedOnly();
    QVERIFY(simplifiedOnly.contains(U'码') && !simplifiedOnly.contains(U'台'));
    auto chinese = [](const QString& text) { return std::ranges::any_of(text.toUcs4(), IsChinese); };
    QStringList wrong;
    for (qsizetype i = 0; i < shown.size(); ++i) {
      const Shown& s = shown[i];
      const QString foreign = Foreign(s.text, s.content, Expected(), simplifiedOnly);
      if (!foreign.isEmpty()) wrong << s.key + QStringLiteral(": ") + s.text + QStringLiteral(" [") + foreign + u']';
      // A Chinese text that came out in English lacks its translation (or
      // Qt's own file for the language).
      if (Expected() == Language::Traditional && chinese(today[i].section(u'\t', 1)) && !chinese(s.text))
        wrong << s.key + QStringLiteral(": ") + s.text + QStringLiteral(" [not Chinese]");
    }
    const QString file = Expected() == Language::Traditional ? QStringLiteral("corvane_zh_TW.ts")
                                                             : QStringLiteral("corvane_en.ts");
    const QStringList translations = TranslationsInFile(file);
    QVERIFY(!translations.isEmpty());
    for (const QString& t : translations) {
      const QString foreign = Foreign(t, QString(), Expected(), simplifiedOnly);
      if (!foreign.isEmpty()) wrong << file + QStringLiteral(": ") + t + QStringLiteral(" [") + foreign + u']';
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
  }

  // 使用说明 loads the instructions written in the window's language.
  void helpTextIsInTheLanguage() {
    auto dlg = std::make_unique<CTranslatorDlg>();
    dlg->OnInitDialog();
    dlg->findChild<QPushButton*>(QStringLiteral("IDC_HELP_TEXT"))->click();
    const QString help = dlg->HanziEdit->toPlainText();
    const QString first = help.section(u'\n', 0, 0);
    switch (Expected()) {
      case Language::Simplified:
        QCOMPARE(first, QString::fromUtf8("Corvane 使用说明"));
        break;
      case Language::Traditional:
        QCOMPARE(first, QString::fromUtf8("Corvane 使用說明"));
        QVERIFY(help.contains(QString::fromUtf8("<< 檔案：")));
        // Converted throughout: only the example of a simplified code stays.
        QCOMPARE(Foreign(help, QString::fromUtf8("乱"), Language::Traditional, SimplifiedOnly()), QString());
        break;
      case Language::English:
        QCOMPARE(first, QStringLiteral("Corvane instructions"));
        QVERIFY(help.contains(QStringLiteral("<< File: ")));
        break;
    }
    // Read whole and as the characters they are: the last line too, and no
    // byte shown as an escape box.
    QVERIFY(help.contains(QStringLiteral("Ctrl+Z")));
    QVERIFY(help.trimmed().endsWith(u'。') || help.trimmed().endsWith(u'.'));
    QVERIFY(std::ranges::none_of(help.toUcs4(), [](char32_t c) { return corvane::IsByteEscape(c); }));
  }

  // Rendered, each button's and label's text fits inside its control, also
  // in the About box.
  void textsFitTheirControls() {
    auto dlg = std::make_unique<CTranslatorDlg>();
    dlg->OnInitDialog();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    const QString lang = QString::fromLatin1(qgetenv("LANG"));
    dlg->grab().save(QStringLiteral("brannic-%1.png").arg(lang));
    CAboutDlg about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    about.grab().save(QStringLiteral("brannic-about-%1.png").arg(lang));

    QStringList clipped;
    for (QWidget* window : {static_cast<QWidget*>(dlg.get()), static_cast<QWidget*>(&about)}) {
      for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QString text;
        QRect room;
        bool wrap = false;
        if (auto* button = qobject_cast<QPushButton*>(w)) {
          QStyleOptionButton option;
          option.initFrom(button);
          option.text = button->text();
          text = button->text();
          room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->text().isEmpty()) {
          text = label->text();
          room = label->contentsRect();
          wrap = label->wordWrap();
        } else {
          continue;
        }
        const QFontMetrics metrics(w->font());
        const QString plain = QString(text).remove(QLatin1Char('&'));
        const QRect need = wrap ? metrics.boundingRect(room, Qt::TextWordWrap, plain)
                                : QRect(0, 0, metrics.horizontalAdvance(plain), metrics.height());
        if (need.width() > room.width() || need.height() > room.height())
          clipped << QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                         .arg(WidgetKey(w), text)
                         .arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
      }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
  }
};

// Writes the texts as the golden file has them, to refresh it after a
// deliberate change: CORVANE_WRITE_TEXTS=file.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (const QString out = qEnvironmentVariable("CORVANE_WRITE_TEXTS"); !out.isEmpty()) {
    corvane::SetInstalledDataFolder(QStringLiteral(CORVANE_BUILD_DATADIR));
    corvane::InstallTranslations(app);
    corvane::SetInstalledDataFolder(QStringLiteral(CORVANE_DATA_DIR));
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return 1;
    QTextStream stream(&file);
    for (const Shown& s : CollectTexts()) stream << s.key << '\t' << Escaped(s.text) << '\n';
    return 0;
  }
  BrannicLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "brannic_language_test.moc"
