// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The language chosen from the desktop's, and Qt's own texts in the real
// widgets: in Simplified Chinese under the C locale, as the programs' own.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "desktop/qt_translations.h"

// Installs the translations once, then builds real message boxes and file dialogs and compares the
// texts they show. Qt Test runs initTestCase before the other slots and skips them if it fails, so
// the widget checks can count on translators being in place before a widget is built. The language
// choice is checked apart from that, on lists of tags passed straight to ChooseLanguage. Language
// is declared a metatype because test rows carry their values through Qt's metatype system.
Q_DECLARE_METATYPE(corvane::Language)

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QLocale().language(), QLocale::C);  // the test means a desktop not set to Chinese
    QVERIFY(corvane::InstallTranslations(*qApp));
    QCOMPARE(corvane::InstalledLanguage(), corvane::Language::Simplified);
  }

  // The lists are as QLocale::uiLanguages gives them for LANG, LANGUAGE and
  // LC_MESSAGES.
  void languageFollowsTheDesktop_data() {
    using corvane::Language;
    // Column names and types must match the QFETCH lines of the slot that reads them, or the fetch
    // fails at run time.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    // Skipping empty parts makes list("") a list of no tags; without it the "nothing" row would
    // hold one empty tag.
    auto list = [](const char* tags) { return QString::fromLatin1(tags).split(u',', Qt::SkipEmptyParts); };
    QTest::newRow("zh_TW") << list("zh-TW,zh-Hant-TW") << Language::Traditional;
    QTest::newRow("zh_HK") << list("zh-HK,zh-Hant-HK") << Language::Traditional;
    QTest::newRow("zh_MO") << list("zh-MO,zh-Hant-MO") << Language::Traditional;
    QTest::newRow("zh_Hant") << list("zh-Hant,zh-Hant-TW") << Language::Traditional;
    QTest::newRow("zh_CN") << list("zh-CN,zh-Hans-CN,zh") << Language::Simplified;
    QTest::newRow("zh_SG") << list("zh-SG,zh-Hans-SG") << Language::Simplified;
    QTest::newRow("zh") << list("zh") << Language::Simplified;
    QTest::newRow("C") << list("C") << Language::Simplified;
    QTest::newRow("nothing") << list("") << Language::Simplified;
    QTest::newRow("en_US") << list("en-US,en-Latn-US,en") << Language::English;
    // German, which the programs lack, ends in English, while "C" and an empty list end in
    // Simplified Chinese.
    QTest::newRow("de_DE") << list("de-DE,de-Latn-DE,de") << Language::English;
    // LANGUAGE=fr:zh_TW: the first language the programs have.
    QTest::newRow("fr then zh_TW") << list("fr,fr-Latn-FR,fr-FR,zh-TW,zh-Hant-TW") << Language::Traditional;
    // Order decides: en-GB stands before zh-TW, so the later Chinese tag must not win.
    QTest::newRow("en then zh_TW") << list("en-GB,zh-TW") << Language::English;
  }
  void languageFollowsTheDesktop() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(corvane::Language, language);
    QCOMPARE(corvane::ChooseLanguage(uiLanguages), language);
  }

  void standardButtons_data() {
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("OK") << QMessageBox::Ok << QString::fromUtf8("确定");
    QTest::newRow("Cancel") << QMessageBox::Cancel << QString::fromUtf8("取消");
    QTest::newRow("Yes") << QMessageBox::Yes << QString::fromUtf8("是(&Y)");
    QTest::newRow("No") << QMessageBox::No << QString::fromUtf8("否(&N)");
  }
  void standardButtons() {
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(QString, text);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("brannic"), QStringLiteral("x"), button);
    QCOMPARE(box.button(button)->text(), text);
  }

  void fileDialogLabelsAndButtons_data() {
    QTest::addColumn<QFileDialog::AcceptMode>("mode");
    QTest::addColumn<QString>("accept");
    QTest::newRow("open") << QFileDialog::AcceptOpen << QString::fromUtf8("打开(&O)");
    QTest::newRow("save") << QFileDialog::AcceptSave << QString::fromUtf8("保存(&S)");
  }
  void fileDialogLabelsAndButtons() {
    QFETCH(QFileDialog::AcceptMode, mode);
    QFETCH(QString, accept);
    QFileDialog dialog;
    // The labels and the button box are child widgets of Qt's own dialog; a native one would give
    // findChild nothing to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), QString::fromUtf8("查找范围："));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(), QString::fromUtf8("文件名称(&N)："));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("取消"));
    QPushButton* acceptButton =
        buttons->button(mode == QFileDialog::AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save);
    QCOMPARE(acceptButton->text(), accept);
  }

  void saveOverExistingFileAsksInChinese() {
    // The file has to exist on disk, though empty, for the dialog to ask about replacing it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(dir.path());
    dialog.selectFile(path);
    // Stays empty if no box appears, so the comparison at the end also fails when the question is
    // never asked.
    QString question;
    QTimer watcher;
    // accept() does not return while the question is open, so the answer has to come from a timer
    // that fires inside the box's own event loop. Ticks that find no message box do nothing and
    // wait for the next.
    connect(&watcher, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      // Stopped before the click, so that no later tick answers a second time.
      watcher.stop();
      question = box->text();
      box->button(QMessageBox::No)->click();
    });
    watcher.start(10);
    dialog.show();
    // accept() is protected in QFileDialog but public in QDialog; being virtual, the call through
    // the base still runs the file dialog's version.
    static_cast<QDialog&>(dialog).accept();  // as its accept button does
    QCOMPARE(question, QString::fromUtf8("old.txt 已存在。\n您想要替换它吗？"));
  }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
