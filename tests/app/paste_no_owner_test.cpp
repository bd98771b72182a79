// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The window on an X server of its own (run_on_x_server.sh), where no
// program owns the clipboard or the selection: a fresh login, or the
// program that copied has exited. Every way of pasting leaves both panes as
// they were and says so on the hint line.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "files/data_files.h"
#include "state_folder.h"
#include "test_files.h"

namespace {

constexpr char kOwnAndExit[] = "--own-the-clipboard-and-exit";

// The other program: copies, then exits, taking its clipboard with it.
int OwnTheClipboardAndExit(int argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::clipboard()->setText(QStringLiteral("0001"));
  QGuiApplication::clipboard()->setText(QStringLiteral("0001"), QClipboard::Selection);
  return QGuiApplication::clipboard()->ownsClipboard() ? 0 : 1;
}

bool NoOwner() {
  for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (data == nullptr || !data->formats().isEmpty()) return false;
  }
  return true;
}

}  // namespace

class PasteNoOwnerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void pasteWithNoClipboardOwnerCrashed_data();
  void pasteWithNoClipboardOwnerCrashed();

 private:
  QTemporaryDir dir_;
  std::unique_ptr<StateFolder> stateFolder_;
  bool ownerLeft_ = false;
};

void PasteNoOwnerTest::initTestCase() {
  QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  QVERIFY(dir_.isValid());
  QVERIFY(QDir::setCurrent(dir_.path()));
  WriteFile(dir_.filePath(QStringLiteral("telex.dat")), SmallTable());
  corvane::SetInstalledDataFolder(dir_.filePath(QStringLiteral("installed")));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath(QStringLiteral("settings")));
  QVERIFY2(NoOwner(), "the X server must start with no clipboard owner");
}

// Each window starts empty: none brings back what the last one kept.
void PasteNoOwnerTest::init() {
  stateFolder_.reset();
  stateFolder_ = std::make_unique<StateFolder>();
}

void PasteNoOwnerTest::pasteWithNoClipboardOwnerCrashed_data() {
  QTest::addColumn<bool>("ownerLeft");
  QTest::addColumn<bool>("hanzi");
  QTest::addColumn<QString>("way");
  // The second half after another program owned the clipboard and exited.
  for (const bool ownerLeft : {false, true}) {
    for (const bool hanzi : {true, false}) {
      for (const char* way : {"Ctrl+V", "Shift+Insert", "button", "context menu", "middle click"}) {
        QTest::addRow("%s, %s pane, %s", ownerLeft ? "owner exited" : "never owned", hanzi ? "hanzi" : "code", way)
            << ownerLeft << hanzi << QString::fromLatin1(way);
      }
    }
  }
}

void PasteNoOwnerTest::pasteWithNoClipboardOwnerCrashed() {
  QFETCH(bool, ownerLeft);
  QFETCH(bool, hanzi);
  QFETCH(QString, way);
  if (ownerLeft && !ownerLeft_) {
    QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kOwnAndExit)}), 0);
    ownerLeft_ = true;
  }
  QTRY_VERIFY(NoOwner());

  // No window manager gives the focus here: the window takes it itself.
  auto dlg = std::make_unique<CTranslatorDlg>();
  dlg->OnInitDialog();
  dlg->show();
  QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
  dlg->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
  const auto type = [&](const QString& text) {
    dlg->CodeEdit->setFocus();
    QTRY_VERIFY(dlg->CodeEdit->hasFocus());
    Type(dlg->CodeEdit, text);
  };
  type(QStringLiteral("0022 "));
  QTRY_COMPARE(dlg->HanziEdit->Bytes(), Gbk("中"));
  corvane::PaneEdit* pane = hanzi ? dlg->HanziEdit : dlg->CodeEdit;
  pane->setFocus();
  QTRY_VERIFY(pane->hasFocus());

  if (way == QLatin1String("Ctrl+V")) {
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
  } else if (way == QLatin1String("Shift+Insert")) {
    QTest::keyClick(pane, Qt::Key_Insert, Qt::ShiftModifier);
  } else if (way == QLatin1String("button")) {
    dlg->findChild<QPushButton*>(QLatin1String(hanzi ? "IDC_HANZI_PASTE" : "IDC_CODE_PASTE"))->click();
  } else if (way == QLatin1String("context menu")) {
    const std::unique_ptr<QMenu> menu(pane->createStandardContextMenu());
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    QVERIFY(paste != nullptr);
    QVERIFY(!paste->isEnabled());  // nothing to paste, and it says so
    paste->trigger();
  } else {
    QTest::mouseClick(pane->viewport(), Qt::MiddleButton, Qt::NoModifier, pane->viewport()->rect().center());
  }

  QCOMPARE(dlg->HanziEdit->Bytes(), Gbk("中"));
  QCOMPARE(dlg->CodeEdit->Bytes(), std::string("0022 "));
  if (way != QLatin1String("context menu")) QCOMPARE(dlg->Hint->text(), CTranslatorDlg::tr("剪贴板里没有文本，没有粘贴。"));
  // And the window goes on translating.
  dlg->CodeEdit->moveCursor(QTextCursor::End);
  type(QStringLiteral("0001 "));
  QTRY_COMPARE(dlg->HanziEdit->Bytes(), Gbk("中一"));
}

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], kOwnAndExit) == 0) return OwnTheClipboardAndExit(argc, argv);
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);  // as QTEST_MAIN sets it
  PasteNoOwnerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "paste_no_owner_test.moc"
