// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Files in the legacy Chinese encodings through the real window, with the
// real code books: shown right, translated with the chosen book, saved back
// byte for byte; the open dialog's encoding box and reading a file again in
// another encoding.
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/pane_edit.h"
#include "app/pump.h"
#include "app/translator_dlg.h"
#include "files/data_files.h"
#include "open_window.h"
#include "state_folder.h"
#include "test_files.h"
#include "translate/text_to_codes.h"

namespace {

// 無法開啟檔案，請確認路徑是否正確。 in Big5.
const std::string kBig5(
    "\xB5\x4C\xAA\x6B\xB6\x7D\xB1\xD2\xC0\xC9\xAE\xD7\xA1\x41\xBD\xD0\xBD\x54\xBB\x7B\xB8\xF4\xAE\x7C\xAC\x4F\xA7"
    "\x5F\xA5\xBF\xBD\x54\xA1\x43\r\n");
// 呢部𨋢壞咗，我哋要行樓梯。 in Big5-HKSCS (𨋢, 咗 and 哋 only HKSCS has).
const std::string kHkscs(
    "\xA9\x4F\xB3\xA1\x9D\xF2\xC3\x61\x9D\xF7\xA1\x41\xA7\xDA\x92\x5D\xAD\x6E\xA6\xE6\xBC\xD3\xB1\xE8\xA1\x43\n");
// 中文㐀𠮷名字 in GB18030: 㐀 and 𠮷 as four-byte sequences.
const std::string kGb18030("\xD6\xD0\xCE\xC4\x81\x39\xEE\x39\x95\x34\xB2\x35\xC3\xFB\xD7\xD6\r\n");

std::string DataFile(const char* name) { return ReadFile(QStringLiteral(CORVANE_DATA_DIR "/") + QLatin1String(name)); }

QAction* MenuItem(CTranslatorDlg& dlg, const char* id) {
  return dlg.SystemMenu()->findChild<QAction*>(QString::fromUtf8(id));
}

// Answers the next open dialog as a user does: picks the encoding, types the
// file's path and presses Enter.
class OpenDialogAnswer : public QObject {
 public:
  OpenDialogAnswer(QString file, QString encoding) : file_(std::move(file)), encoding_(std::move(encoding)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      timer_.stop();
      auto* box = dialog->findChild<QComboBox*>(QStringLiteral("IDC_ENCODING"));
      if (box != nullptr) {
        offered.clear();
        for (int i = 0; i < box->count(); ++i) offered << box->itemText(i);
        box->setCurrentText(encoding_);
      }
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      name->setText(file_);
      QTest::keyClick(name, Qt::Key_Return);
    });
    timer_.start();
  }
  QStringList offered;

 private:
  QString file_;
  QString encoding_;
  QTimer timer_;
};

}  // namespace

// Answers the next save dialog: notes the encodings offered and the one
// chosen at first, picks another, types the path and presses Enter.
class SaveDialogAnswer : public QObject {
 public:
  SaveDialogAnswer(QString file, QString encoding) : file_(std::move(file)), encoding_(std::move(encoding)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      timer_.stop();
      if (auto* box = dialog->findChild<QComboBox*>(QStringLiteral("IDC_ENCODING"))) {
        for (int i = 0; i < box->count(); ++i) offered << box->itemText(i);
        first = box->currentText();
        box->setCurrentText(encoding_);
      }
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      name->setText(file_);
      QTest::keyClick(name, Qt::Key_Return);
    });
    timer_.start();
  }
  QStringList offered;
  QString first;

 private:
  QString file_;
  QString encoding_;
  QTimer timer_;
};

class FileEncodingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void legacyFilesShowTranslateAndComeBack_data();
  void legacyFilesShowTranslateAndComeBack();
  void openDialogEncodingIsUsed();
  void readAgainInAnotherEncodingIsUndone();
  void typedCharacterBig5LacksSavesAsUtf8();
  void saveDialogOffersTheEncoding();

 private:
  std::unique_ptr<StateFolder> stateFolder_;
  QString Path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QTemporaryDir> settings_;
  QString oldCwd_;
};

void FileEncodingsTest::init() {
  stateFolder_.reset();  // gives the environment back before the next takes it
  stateFolder_ = std::make_unique<StateFolder>();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  oldCwd_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir_->path()));
  WriteFile(Path("telex.dat"), DataFile("telex.dat"));
  WriteFile(Path("telex-tw.dat"), DataFile("telex-tw.dat"));
  corvane::SetInstalledDataFolder(Path("installed"));
  settings_ = std::make_unique<QTemporaryDir>();
  QVERIFY(settings_->isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
  corvane::SetPumpInterval(std::chrono::milliseconds(5));
}

void FileEncodingsTest::cleanup() {
  corvane::SetInstalledDataFolder({});
  QDir::setCurrent(oldCwd_);
  dir_.reset();
  settings_.reset();
}

void FileEncodingsTest::legacyFilesShowTranslateAndComeBack_data() {
  QTest::addColumn<std::string>("file");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("taiwanBook");
  QTest::addColumn<QString>("named");  // in the hint after the load
  QTest::newRow("Big5, mainland book") << kBig5 << QString::fromUtf8("無法開啟檔案，請確認路徑是否正確。\n") << false
                                       << QStringLiteral("Big5");
  QTest::newRow("Big5, Taiwan book") << kBig5 << QString::fromUtf8("無法開啟檔案，請確認路徑是否正確。\n") << true
                                     << QStringLiteral("Big5");
  QTest::newRow("Big5-HKSCS, Taiwan book") << kHkscs << QString::fromUtf8("呢部𨋢壞咗，我哋要行樓梯。\n") << true
                                           << QStringLiteral("Big5-HKSCS");
  QTest::newRow("GB18030 four-byte, mainland book") << kGb18030 << QString::fromUtf8("中文㐀𠮷名字\n") << false
                                                    << QStringLiteral("GB18030");
}

void FileEncodingsTest::legacyFilesShowTranslateAndComeBack() {
  QFETCH(std::string, file);
  QFETCH(QString, text);
  QFETCH(bool, taiwanBook);
  QFETCH(QString, named);
  auto dlg = OpenWindow();
  if (taiwanBook) MenuItem(*dlg, "IDM_BOOK_TAIWAN")->trigger();
  WriteFile(Path("in.txt"), file);
  dlg->ChooseOpenPath = [&] { return Path("in.txt"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_LOAD"))->click();
  QCOMPARE(dlg->HanziEdit->toPlainText(), text);
  QVERIFY2(dlg->Hint->text().contains(named), qPrintable(dlg->Hint->text()));
  // The codes of the chosen book; a character code page 936 lacks is one '?'.
  const corvane::TelegraphTable book(DataFile(taiwanBook ? "telex-tw.dat" : "telex.dat"));
  QCOMPARE(dlg->CodeEdit->Bytes(), corvane::TextToCodes(book, corvane::GbkText::ToBytes(text)));
  QVERIFY(dlg->CodeEdit->Bytes().find("????") == std::string::npos);

  dlg->ChooseSavePath = [&] { return Path("out.txt"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_SAVE"))->click();
  QCOMPARE(ReadFile(Path("out.txt")), file);
}

// The box offers every encoding; a code page 936 file opened as Big5 reads
// as Big5 would have it.
void FileEncodingsTest::openDialogEncodingIsUsed() {
  auto dlg = OpenWindow();
  WriteFile(Path("in.txt"), Gbk("中文"));
  OpenDialogAnswer answer(Path("in.txt"), QStringLiteral("Big5"));
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_LOAD"))->click();
  QCOMPARE(answer.offered, (QStringList{QString::fromUtf8("自动检测"), QStringLiteral("GBK/GB18030"),
                                        QStringLiteral("Big5"), QStringLiteral("Big5-HKSCS"),
                                        QStringLiteral("UTF-8"), QStringLiteral("UTF-16")}));
  QCOMPARE(dlg->HanziEdit->toPlainText(), QString::fromUtf8("笢恅"));
  QCOMPARE(dlg->HanziEdit->Format().encoding, corvane::TextEncoding::Big5);

  // Detection again: the same file is code page 936.
  OpenDialogAnswer detect(Path("in.txt"), QString::fromUtf8("自动检测"));
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_LOAD"))->click();
  QCOMPARE(dlg->HanziEdit->toPlainText(), QString::fromUtf8("中文"));
}

// The window menu reads the last file again in another encoding, as one
// step that Ctrl+Z takes back, translation and format with it.
void FileEncodingsTest::readAgainInAnotherEncodingIsUndone() {
  auto dlg = OpenWindow();
  QVERIFY(!dlg->SystemMenu()->findChild<QMenu*>(QStringLiteral("IDM_RELOAD"))->isEnabled());
  WriteFile(Path("in.txt"), "\xA5\xA2\xB1\xD1");  // 失敗 in Big5
  dlg->ChooseOpenPath = [&] { return Path("in.txt"); };
  dlg->OpenEncoding = corvane::TextEncoding::Big5;
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_CODE_LOAD"))->click();
  QCOMPARE(dlg->CodeEdit->toPlainText(), QString::fromUtf8("失敗"));
  const std::string big5Codes = dlg->HanziEdit->Bytes();
  QVERIFY(dlg->SystemMenu()->findChild<QMenu*>(QStringLiteral("IDM_RELOAD"))->isEnabled());

  MenuItem(*dlg, "IDM_RELOAD_GBK")->trigger();
  QCOMPARE(dlg->CodeEdit->toPlainText(), QString::fromUtf8("ア毖"));
  QCOMPARE(dlg->CodeEdit->Format().encoding, corvane::TextEncoding::Cp936);
  QVERIFY(dlg->HanziEdit->Bytes() != big5Codes);

  QTest::keyClick(dlg->CodeEdit, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(dlg->CodeEdit->toPlainText(), QString::fromUtf8("失敗"));
  QCOMPARE(dlg->CodeEdit->Format().encoding, corvane::TextEncoding::Big5);
  QCOMPARE(dlg->HanziEdit->Bytes(), big5Codes);
}

void FileEncodingsTest::typedCharacterBig5LacksSavesAsUtf8() {
  auto dlg = OpenWindow();
  WriteFile(Path("in.txt"), kBig5);
  dlg->ChooseOpenPath = [&] { return Path("in.txt"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_LOAD"))->click();
  dlg->HanziEdit->moveCursor(QTextCursor::End);
  Type(dlg->HanziEdit, QString::fromUtf8("这"));  // simplified: Big5 has only 這
  dlg->ChooseSavePath = [&] { return Path("out.txt"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_SAVE"))->click();
  QCOMPARE(ReadFile(Path("out.txt")), QString::fromUtf8("無法開啟檔案，請確認路徑是否正確。\r\n这").toUtf8().toStdString());
  QVERIFY2(dlg->Hint->text().contains(QStringLiteral("Big5")) && dlg->Hint->text().contains(QStringLiteral("UTF-8")),
           qPrintable(dlg->Hint->text()));
}

void FileEncodingsTest::saveDialogOffersTheEncoding() {
  auto dlg = OpenWindow();
  // A new pane is GBK with CR LF; the dialog offers the others, UTF-8 too.
  Type(dlg->HanziEdit, QString::fromUtf8("中文"));
  QTest::keyClick(dlg->HanziEdit, Qt::Key_Return);
  Type(dlg->HanziEdit, QString::fromUtf8("电报"));
  {
    SaveDialogAnswer answer(Path("utf8.txt"), QStringLiteral("UTF-8"));
    dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_SAVE"))->click();
    QCOMPARE(answer.offered, (QStringList{QStringLiteral("GBK/GB18030"), QStringLiteral("Big5"), QStringLiteral("Big5-HKSCS"),
                                          QStringLiteral("UTF-8"), QStringLiteral("UTF-16")}));
    QCOMPARE(answer.first, QStringLiteral("GBK/GB18030"));
  }
  QCOMPARE(ReadFile(Path("utf8.txt")), QString::fromUtf8("中文\r\n电报").toUtf8().toStdString());
  // The pane's own encoding, as chosen at first, keeps its bytes.
  {
    SaveDialogAnswer answer(Path("gbk.txt"), QStringLiteral("GBK/GB18030"));
    dlg->findChild<QPushButton*>(QStringLiteral("IDC_CODE_SAVE"))->click();
  }
  QCOMPARE(ReadFile(Path("gbk.txt")), std::string("0022 2429 \r\n7193 1032 "));
  // A Big5 file is offered as Big5, and saved as UTF-16 with its mark.
  WriteFile(Path("in.txt"), kBig5);
  dlg->ChooseOpenPath = [&] { return Path("in.txt"); };
  dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_LOAD"))->click();
  {
    SaveDialogAnswer answer(Path("utf16.txt"), QStringLiteral("UTF-16"));
    dlg->findChild<QPushButton*>(QStringLiteral("IDC_HANZI_SAVE"))->click();
    QCOMPARE(answer.first, QStringLiteral("Big5"));
  }
  const std::string utf16 = ReadFile(Path("utf16.txt"));
  QVERIFY(utf16.starts_with("\xFF\xFE"));
  QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.data() + 2), static_cast<qsizetype>(utf16.size() / 2 - 1)),
           QString::fromUtf8("無法開啟檔案，請確認路徑是否正確。\r\n"));
}

QTEST_MAIN(FileEncodingsTest)
#include "file_encodings_test.moc"
