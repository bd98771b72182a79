// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/translator_dlg.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>

#include "app/about_dlg.h"
#include "edge/byte_file.h"
#include "app/dialog_template.h"
#include "edge/file_exception.h"
#include "app/pane_edit.h"
#include "app/pane_mirror.h"
#include "app/program_icon.h"
#include "app/pump.h"
#include "app/template_builder.h"
#include "edge/data_files.h"
#include "translate/live_translation.h"

namespace {

constexpr int kScClose = 0xF060;

// Disabled and enabled in this order.
constexpr const char* kCommandIds[13] = {
    "IDC_HANZI_LOAD", "IDC_HANZI_PASTE", "IDC_HANZI_COPY", "IDC_HANZI_SAVE", "IDC_HANZI_PRINT",
    "IDC_CODE_LOAD",  "IDC_CODE_PASTE",  "IDC_CODE_COPY",  "IDC_CODE_SAVE",  "IDC_CODE_PRINT",
    "IDC_HELP_TEXT",  "IDC_PRINT_BOTH",  "IDC_EXIT",
};

}  // namespace

CTranslatorDlg::CTranslatorDlg(QWidget* parent)
    : QDialog(parent),
      PrintQueue(std::make_shared<corvane::PrintQueue>()),
      Icon(corvane::ProgramIcon()) {
  setObjectName(QStringLiteral("IDD_MAIN_DIALOG"));
  corvane::TemplateBuilder::Build(*this, corvane::MainDialogTemplate(), Icon);
  Hint = findChild<QLabel*>(QStringLiteral("IDC_HINT"));
  CodeEdit = findChild<corvane::PaneEdit*>(QStringLiteral("IDC_CODE_EDIT"));
  HanziEdit = findChild<corvane::PaneEdit*>(QStringLiteral("IDC_HANZI_EDIT"));
  for (std::size_t i = 0; i < commands_.size(); ++i) commands_[i] = Button(kCommandIds[i]);

  hanziMirror_ = new corvane::PaneMirror(HanziEdit);
  codeMirror_ = new corvane::PaneMirror(CodeEdit);
  lastChanged_ = hanziMirror_;
  for (corvane::PaneMirror* mirror : {hanziMirror_, codeMirror_}) {
    connect(mirror->Pane()->document(), &QTextDocument::contentsChange, this, [this, mirror] {
      if (mirror->HasChanges()) lastChanged_ = mirror;
    });
    connect(mirror->Pane(), &corvane::PaneEdit::LongPasteStarting, this, &CTranslatorDlg::OnLongPaste);
    mirror->Pane()->PasteGuard = [this, pane = mirror->Pane()](QStringView text, const std::function<void()>& insert) {
      Paste(pane, text, insert);
    };
  }
  corvane::SetProgressDisplay([this](int percent) {
    Hint->setText(BusyHint() + QStringLiteral(" %1%").arg(percent));
    Hint->repaint();
  });
  connect(HanziEdit, &QPlainTextEdit::textChanged, this, &CTranslatorDlg::OnHanziChange);
  connect(CodeEdit, &QPlainTextEdit::textChanged, this, &CTranslatorDlg::OnCodeChange);
  const std::pair<const char*, void (CTranslatorDlg::*)()> clicks[] = {
      {"IDC_EXIT", &CTranslatorDlg::OnExit},
      {"IDC_HANZI_PASTE", &CTranslatorDlg::OnHanziPaste},
      {"IDC_CODE_PASTE", &CTranslatorDlg::OnCodePaste},
      {"IDC_HANZI_LOAD", &CTranslatorDlg::OnHanziLoad},
      {"IDC_CODE_LOAD", &CTranslatorDlg::OnCodeLoad},
      {"IDC_HANZI_SAVE", &CTranslatorDlg::OnHanziSave},
      {"IDC_CODE_SAVE", &CTranslatorDlg::OnCodeSave},
      {"IDC_HANZI_COPY", &CTranslatorDlg::OnHanziCopy},
      {"IDC_CODE_COPY", &CTranslatorDlg::OnCodeCopy},
      {"IDC_HANZI_PRINT", &CTranslatorDlg::OnHanziPrint},
      {"IDC_CODE_PRINT", &CTranslatorDlg::OnCodePrint},
      {"IDC_PRINT_BOTH", &CTranslatorDlg::OnPrintBoth},
      {"IDC_HELP_TEXT", &CTranslatorDlg::OnHelpText},
  };
  for (const auto& [id, handler] : clicks) connect(Button(id), &QPushButton::clicked, this, handler);
  AddShortcuts();

  ChooseOpenPath = [this] { return DefaultChoosePath(false); };
  ChooseSavePath = [this] { return DefaultChoosePath(true); };
}

CTranslatorDlg::~CTranslatorDlg() { corvane::SetProgressDisplay({}); }

QString CTranslatorDlg::BusyHint() { return QString::fromUtf8("正在翻译，请稍候..."); }

QString CTranslatorDlg::StandingHint() {
  for (const corvane::ControlTemplate& c : corvane::MainDialogTemplate().controls) {
    if (c.kind == corvane::ControlKind::Hint) return QString::fromUtf8(c.text);
  }
  return {};
}

QPushButton* CTranslatorDlg::Button(const char* id) const {
  return findChild<QPushButton*>(QString::fromUtf8(id));
}

bool CTranslatorDlg::OnInitDialog() {
  systemMenu_ = new QMenu(this);
  systemMenu_->setObjectName(QStringLiteral("SystemMenu"));
  QAction* close = systemMenu_->addAction(QString::fromUtf8("关闭(&C)"));
  close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
  connect(close, &QAction::triggered, this, [this] { OnSysCommand(kScClose); });
  systemMenu_->addSeparator();
  auto* books = new QActionGroup(systemMenu_);
  mainlandBook_ = books->addAction(QString::fromUtf8("大陆码本"));
  mainlandBook_->setObjectName(QStringLiteral("IDM_BOOK_MAINLAND"));
  taiwanBook_ = books->addAction(QString::fromUtf8("台湾码本"));
  taiwanBook_->setObjectName(QStringLiteral("IDM_BOOK_TAIWAN"));
  for (QAction* item : books->actions()) item->setCheckable(true);
  systemMenu_->addActions(books->actions());
  connect(mainlandBook_, &QAction::triggered, this, [this] { OnCodeBook(corvane::CodeBook::Mainland); });
  connect(taiwanBook_, &QAction::triggered, this, [this] { OnCodeBook(corvane::CodeBook::Taiwan); });
  markDifferent_ = systemMenu_->addAction(QString::fromUtf8("标出两个码本不同的电码"));
  markDifferent_->setObjectName(QStringLiteral("IDM_MARK_DIFFERENT"));
  markDifferent_->setCheckable(true);
  connect(markDifferent_, &QAction::triggered, this, &CTranslatorDlg::OnMarkDifferentCodes);
  systemMenu_->addSeparator();
  AddReloadMenu();
  systemMenu_->addSeparator();
  QAction* about = systemMenu_->addAction(QString::fromUtf8("关于 brannic(&A)..."));
  about->setObjectName(QStringLiteral("IDM_ABOUTBOX"));
  connect(about, &QAction::triggered, this, [this] { OnSysCommand(IDM_ABOUTBOX); });
  // Many window managers keep Alt+Space for themselves; where they pass it on,
  // it opens this menu.
  auto* altSpace = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
  connect(altSpace, &QShortcut::activated, this,
          [this] { systemMenu_->popup(mapToGlobal(QPoint(0, 0))); });

  setWindowIcon(Icon);
  book_ = corvane::SavedCodeBook();
  CheckBookItem(book_);
  ReadTable(corvane::CodeBookFile(book_));
  AddNotes();
  HanziEdit->setFocus();
  return true;
}

int CTranslatorDlg::DoModal() {
  OnInitDialog();
  return exec();
}

bool CTranslatorDlg::ReadTable(const QString& fileName) {
  try {
    TelegraphTable = corvane::TelegraphTable(corvane::ByteFile::Read(corvane::LocateDataFile(fileName)));
    return true;
  } catch (const corvane::FileException& error) {
    QString text = QString::fromUtf8("无法打开文件：") + fileName + QStringLiteral("\n") + error.ErrorMessage();
    // Found nowhere: say where it was looked for.
    if (error.Cause() == corvane::FileCause::FileNotFound)
      text += QString::fromUtf8("\n已查找的文件夹：\n") + corvane::DataFolders().join(QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
    box.exec();
    return false;
  }
}

void CTranslatorDlg::OnCodeBook(corvane::CodeBook book) {
  // A translation that lets this through still reads the table; and a book
  // whose table cannot be read leaves the one in use.
  if (Busy != 0 || commandDepth_ > 0) {
    CheckBookItem(book_);
    return;
  }
  // Kept until the panes hold the new book's translation, for memory that
  // runs out before.
  corvane::TelegraphTable before = TelegraphTable;
  bool changed = false;
  RunCommand(
      [&] {
        if (!ReadTable(corvane::CodeBookFile(book))) return;
        changed = true;
        RetranslateFromLastChanged();
        if (outOfMemory_) changed = false;
      },
      true);
  if (!changed) {
    TelegraphTable = std::move(before);
    CheckBookItem(book_);
    return;
  }
  book_ = book;
  corvane::SaveCodeBook(book);
  CheckBookItem(book);
}

void CTranslatorDlg::CheckBookItem(corvane::CodeBook book) {
  (book == corvane::CodeBook::Taiwan ? taiwanBook_ : mainlandBook_)->setChecked(true);
}

void CTranslatorDlg::OnSysCommand(int id) {
  if ((id & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg about(this);
    about.exec();
  } else if (id == kScClose) {
    reject();
  }
}

void CTranslatorDlg::contextMenuEvent(QContextMenuEvent* event) {
  // Only the background: the panes have their own edit menus.
  if (childAt(event->pos()) == nullptr && systemMenu_ != nullptr) {
    systemMenu_->popup(event->globalPos());
    event->accept();
  }
}

void CTranslatorDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A push button with the focus is pressed; anywhere else Enter does nothing.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button != nullptr && button->isEnabled()) button->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CTranslatorDlg::reject() {
  if (Busy != 0) {
    closeRequested_ = true;
    return;
  }
  QDialog::reject();
}

void CTranslatorDlg::DisableCommands() {
  for (QPushButton* button : commands_) button->setEnabled(false);
}

void CTranslatorDlg::EnableCommands() {
  for (QPushButton* button : commands_) button->setEnabled(true);
}
