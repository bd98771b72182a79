// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The row under the panes in the real window: the code book shown and
// switched by keyboard, named in the title; the desktop's language choosing
// the book until the user does; and the reading view opened from the row,
// following the panes. Run once on a mainland and once on a Taiwan desktop
// (LANG, set by the test's entry).

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "app/code_book.h"
#include "app/reading_view.h"
#include "app/translator_dlg.h"
#include "hover_texts.h"
#include "open_window.h"

using corvane::CodeBook;

namespace {

void Type(corvane::PaneEdit* pane, const QString& text) {
  pane->setFocus();
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(pane, &event);
}

QAction* MenuItem(CTranslatorDlg& dlg, const char* id) {
  return dlg.SystemMenu()->findChild<QAction*>(QString::fromUtf8(id));
}

bool TaiwanDesktop() { return QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("zh-TW")); }

}  // namespace

class BookRowTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void defaultFollowsTheDesktopLanguage_data();
  void defaultFollowsTheDesktopLanguage();
  void desktopDefaultThenTheUsersChoice();
  void switchesBothWaysByKeyboard();
  void readingViewOfATwelveCodeTelegram();

 private:
  std::unique_ptr<ShippedData> data_;
};

void BookRowTest::init() { data_ = std::make_unique<ShippedData>(); }
void BookRowTest::cleanup() { data_.reset(); }

void BookRowTest::defaultFollowsTheDesktopLanguage_data() {
  QTest::addColumn<QStringList>("languages");
  QTest::addColumn<bool>("taiwan");
  QTest::newRow("zh-TW") << QStringList{QStringLiteral("zh-TW"), QStringLiteral("zh-Hant-TW")} << true;
  QTest::newRow("zh_HK") << QStringList{QStringLiteral("zh_HK")} << true;
  QTest::newRow("zh-MO") << QStringList{QStringLiteral("zh-MO")} << true;
  QTest::newRow("zh-Hant") << QStringList{QStringLiteral("zh-Hant")} << true;
  QTest::newRow("zh-CN") << QStringList{QStringLiteral("zh-CN"), QStringLiteral("zh-TW")} << false;
  QTest::newRow("zh-SG") << QStringList{QStringLiteral("zh-SG")} << false;
  QTest::newRow("zh") << QStringList{QStringLiteral("zh")} << false;
  QTest::newRow("English first") << QStringList{QStringLiteral("en-US"), QStringLiteral("zh-TW")} << false;
  QTest::newRow("none") << QStringList{} << false;
}

void BookRowTest::defaultFollowsTheDesktopLanguage() {
  QFETCH(QStringList, languages);
  QFETCH(bool, taiwan);
  QCOMPARE(corvane::DefaultCodeBook(languages), taiwan ? CodeBook::Taiwan : CodeBook::Mainland);
}

void BookRowTest::desktopDefaultThenTheUsersChoice() {
  const CodeBook desktop = TaiwanDesktop() ? CodeBook::Taiwan : CodeBook::Mainland;
  const CodeBook other = desktop == CodeBook::Taiwan ? CodeBook::Mainland : CodeBook::Taiwan;
  {
    auto dlg = OpenWindow();
    QCOMPARE(dlg->Book(), desktop);
    // Nothing is written until the user chooses.
    QCOMPARE(QSettings(QStringLiteral("Corvane"), QStringLiteral("brannic")).value(QStringLiteral("codeBook")),
             QVariant());
    dlg->OnCodeBook(other);
  }
  // The choice wins over the desktop's language at the next start.
  auto dlg = OpenWindow();
  QCOMPARE(dlg->Book(), other);
  auto* box = dlg->findChild<QComboBox*>(QStringLiteral("IDC_BOOK"));
  QCOMPARE(box->currentData().toInt(), static_cast<int>(other));
}

void BookRowTest::switchesBothWaysByKeyboard() {
  QSettings(QStringLiteral("Corvane"), QStringLiteral("brannic")).setValue(QStringLiteral("codeBook"), QStringLiteral("mainland"));
  auto dlg = OpenWindow();
  auto* box = dlg->findChild<QComboBox*>(QStringLiteral("IDC_BOOK"));
  QVERIFY(box);
  QCOMPARE(box->accessibleName(), QStringLiteral("码本"));
  // In a row of its own inside the window, below the template's controls.
  for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(dlg->findChild<QPushButton*>(QStringLiteral("IDC_READING")))}) {
    QVERIFY(dlg->rect().contains(w->geometry()));
    QVERIFY(w->geometry().top() > dlg->findChild<QPushButton*>(QStringLiteral("IDC_EXIT"))->geometry().bottom());
  }
  QCOMPARE(box->currentText(), QStringLiteral("大陆码本"));
  QCOMPARE(dlg->windowTitle(), QStringLiteral("Corvane - 大陆码本"));
  Type(dlg->HanziEdit, QStringLiteral("個"));
  QCOMPARE(dlg->CodeEdit->toPlainText(), QStringLiteral("0020 "));

  // Alt+B, the label's mnemonic, reaches the box; an arrow key switches.
  QTest::keyClick(dlg.get(), Qt::Key_B, Qt::AltModifier);
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
  QTest::keyClick(box, Qt::Key_Down);
  QTRY_COMPARE(dlg->Book(), CodeBook::Taiwan);
  QCOMPARE(box->currentText(), QStringLiteral("台湾码本"));
  QCOMPARE(dlg->windowTitle(), QStringLiteral("Corvane - 台湾码本"));
  QVERIFY(MenuItem(*dlg, "IDM_BOOK_TAIWAN")->isChecked());
  QCOMPARE(dlg->CodeEdit->toPlainText(), QStringLiteral("0222 "));
  QTest::keyClick(box, Qt::Key_Up);
  QTRY_COMPARE(dlg->Book(), CodeBook::Mainland);
  QCOMPARE(dlg->windowTitle(), QStringLiteral("Corvane - 大陆码本"));
  QCOMPARE(dlg->CodeEdit->toPlainText(), QStringLiteral("0020 "));
  // The window menu's items move the box too.
  MenuItem(*dlg, "IDM_BOOK_TAIWAN")->trigger();
  QCOMPARE(box->currentText(), QStringLiteral("台湾码本"));
}

void BookRowTest::readingViewOfATwelveCodeTelegram() {
  QSettings(QStringLiteral("Corvane"), QStringLiteral("brannic")).setValue(QStringLiteral("codeBook"), QStringLiteral("mainland"));
  auto dlg = OpenWindow();
  const QString codes = QStringLiteral("3637 3018 6024 4016 6850 6643 0932 0543 1819 7115 1129 2429 ");
  Type(dlg->CodeEdit, codes);
  QCOMPARE(dlg->HanziEdit->toPlainText(), QStringLiteral("父母亲病重速回勿念陈大文"));
  QCOMPARE(dlg->Reading(), nullptr);
  QTest::keyClick(dlg->CodeEdit, Qt::Key_R, Qt::ControlModifier);
  corvane::ReadingView* view = dlg->Reading();
  QVERIFY(view && view->isVisible());
  const corvane::ReadingTable table = view->Table();
  QCOMPARE(table.rows.size(), std::size_t{12});
  QStringList read;
  for (const QStringList& row : table.rows) read << row.at(0);
  QCOMPARE(read.join(QLatin1Char(' ')) + QLatin1Char(' '), codes);
  QCOMPARE(table.rows[0].mid(1, 3), (QStringList{QStringLiteral("父"), QString(), QStringLiteral("fù")}));
  // It follows the panes as the telegram is typed on.
  Type(dlg->CodeEdit, QStringLiteral("0262 "));
  QTRY_COMPARE(dlg->HanziEdit->toPlainText(), QStringLiteral("父母亲病重速回勿念陈大文偷"));
  auto* rows = view->findChild<QTableWidget*>(QStringLiteral("IDC_READING_TABLE"));
  QTRY_COMPARE(rows->rowCount(), 13);
  QCOMPARE(rows->item(12, 1)->text(), QStringLiteral("偷"));
  QCOMPARE(rows->item(12, 2)->text(), QStringLiteral("傔"));
  // And the book: the button beside the box brings it up again.
  view->close();
  dlg->OnCodeBook(CodeBook::Taiwan);
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_READING"))->click();
  QVERIFY(view->isVisible());
  QCOMPARE(view->windowTitle(), QStringLiteral("电报读法（台湾码本）"));
}

QTEST_MAIN(BookRowTest)
#include "book_row_test.moc"
