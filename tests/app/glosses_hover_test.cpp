// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Readers of English see each character's reading and gloss in the hanzi
// pane's hover text; readers of Chinese see the hover text without them.
// Run once for each language (LANG, set by the test's entry).

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "desktop/qt_translations.h"
#include "files/data_files.h"
#include "hover_texts.h"
#include "open_window.h"

class GlossesHoverTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void hover_data();
  void hover();
  void codeHoverHasTheGlossesOfItsCharacters();

 private:
  std::unique_ptr<ShippedData> data_;
};

void GlossesHoverTest::init() {
  data_.reset();
  data_ = std::make_unique<ShippedData>();
  QCOMPARE(QDir::currentPath(), QDir(data_->WorkingFolder()).absolutePath());
}

void GlossesHoverTest::cleanup() { data_.reset(); }

void GlossesHoverTest::hover_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("gloss");
  // Both scripts, a character code page 936 lacks, and one Unihan gives
  // no reading for.
  QTest::newRow("simplified") << 0 << QString::fromUtf8("偷 tōu \"to steal, burglar, thief\"");
  QTest::newRow("traditional") << 1 << QString::fromUtf8("電 diàn \"electricity, electric; lightning\"");
  QTest::newRow("outside code page 936") << 2 << QString::fromUtf8("㵎 jiàn \"brook, mountain stream\"");
  QTest::newRow("no reading") << 3 << QString::fromUtf8("𠙦 \"lonely\"");
  QTest::newRow("ASCII letter") << 5 << QString();
}

void GlossesHoverTest::hover() {
  QFETCH(int, position);
  QFETCH(QString, gloss);
  const bool english = qEnvironmentVariable("LANG").startsWith(QLatin1String("en"));
  QCOMPARE(corvane::InstalledLanguage() == corvane::Language::English, english);
  auto dlg = OpenWindow();
  dlg->HanziEdit->setFocus();
  QInputMethodEvent typed;
  typed.setCommitString(QString::fromUtf8("偷電㵎𠙦a"));
  QApplication::sendEvent(dlg->HanziEdit, &typed);
  const QString tip = Hover(dlg->HanziEdit, position);
  if (gloss.isEmpty()) {
    QVERIFY(tip.isEmpty());
    return;
  }
  // After the books' readings, as the last line.
  QVERIFY(!tip.isEmpty());
  if (english) {
    QVERIFY2(tip.endsWith(QLatin1Char('\n') + gloss), qUtf8Printable(tip));
  } else {
    QVERIFY2(!tip.contains(QLatin1Char('"')) && !tip.contains(gloss.section(QLatin1Char(' '), 1)), qUtf8Printable(tip));
  }
}

void GlossesHoverTest::codeHoverHasTheGlossesOfItsCharacters() {
  const bool english = corvane::InstalledLanguage() == corvane::Language::English;
  auto dlg = OpenWindow();
  dlg->CodeEdit->setFocus();
  QInputMethodEvent typed;
  typed.setCommitString(QStringLiteral("0262 0022 "));
  QApplication::sendEvent(dlg->CodeEdit, &typed);
  // Both books' characters for a code they read differently, one for a
  // code they read alike: the lines hovering each character would add.
  const QString differ = QString::fromUtf8("\n偷 tōu \"to steal, burglar, thief\"\n傔 qiàn \"servant\"");
  const QString same = QString::fromUtf8("\n中 zhōng \"central; center, middle; in the midst of; hit (target); attain\"");
  const QString first = Hover(dlg->CodeEdit, 1), second = Hover(dlg->CodeEdit, 6);
  QCOMPARE(first.endsWith(differ), english);
  QCOMPARE(second.endsWith(same), english);
  QVERIFY2(english || (!first.contains(QLatin1Char('"')) && !second.contains(QLatin1Char('"'))), qUtf8Printable(first));
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The language as the program chooses it (its translations may be
  // missing here: the choice is what counts).
  corvane::InstallTranslations(app);
  GlossesHoverTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "glosses_hover_test.moc"
