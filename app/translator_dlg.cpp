// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The window: its panes and controls, the window menu, the notes on the
// code books and the live translation between the panes. The commands are
// in translator_dlg_commands.cpp; keeping the panes' state for the next
// start, and closing, in translator_dlg_keep.cpp.
//
// Live translation: a change is noted by the pane's mirror and handled
// here: the mirror folds it into its bytes, LiveTranslation translates what
// it can reach, and the other pane's mirror writes the patch into that
// pane. While a translation runs, the pump lets the user go on editing
// either pane; when it ends, whatever changed meanwhile is translated in
// turn, from the pane changed last, and a result is never written over a
// pane edited since.
#include "app/translator_dlg.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <array>
#include <new>
#include <utility>
#include <vector>

#include "app/about_dlg.h"
#include "app/book_choice.h"
#include "app/dialog_template.h"
#include "app/pane_edit.h"
#include "app/pane_mirror.h"
#include "app/program_icon.h"
#include "app/pump.h"
#include "app/reading/reading_view.h"
#include "app/template_builder.h"
#include "edge/byte_file.h"
#include "edge/data_files.h"
#include "edge/file_exception.h"
#include "edge/qt_translations.h"
#include "edge/state_keeper.h"
#include "translate/live_translation.h"

namespace {

constexpr int kScClose = 0xF060;

const QString kFactsFile = QStringLiteral("telex-books.tsv");
const QString kGlossesFile = QStringLiteral("glosses-en.tsv");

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
  // A row of its own below the template's controls, which keep their places.
  bookChoice_ = new corvane::BookChoice(this);
  {
    const int top = height();
    const int gap = HanziEdit->x();
    // The template's size is fixed until AnchorControls frees it.
    setFixedSize(width(), top + bookChoice_->Height() + gap);
    bookChoice_->Place(HanziEdit->x(), Button("IDC_EXIT")->geometry().right() + 1, top);
  }
  connect(bookChoice_, &corvane::BookChoice::Chosen, this, &CTranslatorDlg::OnCodeBook);
  connect(bookChoice_->ReadingButton(), &QPushButton::clicked, this, &CTranslatorDlg::OnReading);

  hanzi_ = new corvane::Pane(HanziEdit, corvane::Direction::kTextToCodes, this);
  code_ = new corvane::Pane(CodeEdit, corvane::Direction::kCodesToText, this);
  lastChanged_ = hanzi_;
  for (corvane::Pane* pane : {hanzi_, code_}) {
    corvane::PaneEdit* edit = pane->Edit();
    connect(edit->document(), &QTextDocument::contentsChange, this, [this, pane] {
      if (pane->Mirror()->HasChanges()) lastChanged_ = pane;
      if (keeper_ != nullptr) keeper_->NoteChange();
    });
    connect(edit, &corvane::PaneEdit::LongPasteStarting, this, &CTranslatorDlg::OnLongPaste);
    edit->PasteGuard = [this, pane](QStringView text, const std::function<void()>& insert) {
      Paste(pane, text, insert);
    };
    typingHold_.Watch(edit);
  }
  corvane::SetProgressDisplay([this](int percent) {
    Hint->setText(BusyHint() + QStringLiteral(" %1%").arg(percent));
    Hint->repaint();
  });
  connect(HanziEdit, &QPlainTextEdit::textChanged, this, &CTranslatorDlg::OnHanziChange);
  // The translation writes the hanzi pane with its signals blocked; its
  // document still tells.
  connect(HanziEdit->document(), &QTextDocument::contentsChanged, this, [this] {
    if (reading_ != nullptr) reading_->PanesChanged();
  });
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
  AnchorControls();
  RestoreSize();

  ChooseOpenPath = [this] { return DefaultChoosePath(false); };
  ChooseSavePath = [this] { return DefaultChoosePath(true); };
}

CTranslatorDlg::~CTranslatorDlg() { corvane::SetProgressDisplay({}); }

QString CTranslatorDlg::BusyHint() { return tr("正在翻译，请稍候..."); }

QString CTranslatorDlg::StandingHint() {
  for (const corvane::ControlTemplate& c : corvane::MainDialogTemplate().controls) {
    if (c.kind == corvane::ControlKind::Hint) return corvane::TemplateText(c.text);
  }
  return {};
}

QPushButton* CTranslatorDlg::Button(const char* id) const {
  return findChild<QPushButton*>(QString::fromUtf8(id));
}

bool CTranslatorDlg::OnInitDialog() {
  systemMenu_ = new QMenu(this);
  systemMenu_->setObjectName(QStringLiteral("SystemMenu"));
  QAction* close = systemMenu_->addAction(tr("关闭(&C)"));
  close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
  connect(close, &QAction::triggered, this, [this] { OnSysCommand(kScClose); });
  systemMenu_->addSeparator();
  auto* books = new QActionGroup(systemMenu_);
  mainlandBook_ = books->addAction(tr("大陆码本"));
  mainlandBook_->setObjectName(QStringLiteral("IDM_BOOK_MAINLAND"));
  taiwanBook_ = books->addAction(tr("台湾码本"));
  taiwanBook_->setObjectName(QStringLiteral("IDM_BOOK_TAIWAN"));
  for (QAction* item : books->actions()) item->setCheckable(true);
  systemMenu_->addActions(books->actions());
  connect(mainlandBook_, &QAction::triggered, this, [this] { OnCodeBook(corvane::CodeBook::Mainland); });
  connect(taiwanBook_, &QAction::triggered, this, [this] { OnCodeBook(corvane::CodeBook::Taiwan); });
  markDifferent_ = systemMenu_->addAction(tr("标出两个码本不同的电码"));
  markDifferent_->setObjectName(QStringLiteral("IDM_MARK_DIFFERENT"));
  markDifferent_->setCheckable(true);
  connect(markDifferent_, &QAction::triggered, this, &CTranslatorDlg::OnMarkDifferentCodes);
  AddKeepItem();
  systemMenu_->addSeparator();
  AddReloadMenu();
  systemMenu_->addSeparator();
  QAction* about = systemMenu_->addAction(tr("关于 brannic(&A)..."));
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
  RestoreKept();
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
    QString text = tr("无法打开文件：%1").arg(fileName) + QStringLiteral("\n") + error.ErrorMessage();
    // Found nowhere: say where it was looked for.
    if (error.Cause() == corvane::FileCause::FileNotFound)
      text += QStringLiteral("\n") + tr("已查找的文件夹：") + QStringLiteral("\n") + corvane::DataFolders().join(QLatin1Char('\n'));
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
  bookChoice_->Show(book);
  setWindowTitle(tr("Corvane - %1").arg(corvane::BookChoice::Name(book)));
  if (reading_ != nullptr) reading_->Refresh();
}

void CTranslatorDlg::OnReading() {
  if (reading_ == nullptr) {
    corvane::ReadingView::Panes panes;
    panes.text = [this] { return HanziEdit->toPlainText(); };
    panes.sources = [this] {
      corvane::ReadingSources sources;
      sources.table = &TelegraphTable;
      sources.facts = &notes_.Facts();
      sources.book = book_;
      return sources;
    };
    reading_ = new corvane::ReadingView(std::move(panes), this);
  }
  reading_->Refresh();
  reading_->show();
  reading_->raise();
  reading_->activateWindow();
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
  Close();
}

// The window's size.

void CTranslatorDlg::AnchorControls() {
  // The template's size is the first and the least; the window may be
  // maximized, which the template's fixed size did not allow.
  defaultSize_ = size();
  setMinimumSize(defaultSize_);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  // The panes share the extra height and take the extra width; each group of
  // buttons keeps beside its pane, with the label that names the pane; the
  // last two buttons and the hint line keep to the foot, the hint taking the
  // extra width.
  const corvane::Anchor withHanzi{1, 0, 0, 0};
  const corvane::Anchor withCode{1, 0, 0.5, 0};
  const corvane::Anchor atFoot{1, 0, 1, 0};
  geometry_.Add(HanziEdit, {0, 1, 0, 0.5});
  geometry_.Add(CodeEdit, {0, 1, 0.5, 0.5});
  for (const char* id : {"IDC_HANZI_LOAD", "IDC_HANZI_PASTE", "IDC_HANZI_COPY", "IDC_HANZI_SAVE", "IDC_HANZI_PRINT"})
    geometry_.Add(Button(id), withHanzi);
  // Below the hanzi pane's buttons, at the foot of that pane.
  geometry_.Add(Button("IDC_HELP_TEXT"), withCode);
  for (const char* id : {"IDC_CODE_LOAD", "IDC_CODE_PASTE", "IDC_CODE_SAVE", "IDC_CODE_COPY", "IDC_CODE_PRINT"})
    geometry_.Add(Button(id), withCode);
  for (const char* id : {"IDC_PRINT_BOTH", "IDC_EXIT"}) geometry_.Add(Button(id), atFoot);
  geometry_.Add(bookChoice_->Label(), {0, 0, 1, 0});
  geometry_.Add(bookChoice_->Box(), {0, 0, 1, 0});
  geometry_.Add(bookChoice_->ReadingButton(), atFoot);
  // The labels have no name of their own: each is its pane's buddy.
  for (auto* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label == Hint) {
      geometry_.Add(label, {0, 1, 1, 0});
    } else if (label->buddy() == HanziEdit) {
      geometry_.Add(label, withHanzi);
    } else if (label->buddy() == CodeEdit) {
      geometry_.Add(label, withCode);
    }
  }
}

void CTranslatorDlg::RestoreSize() {
  const QSettings store(QStringLiteral("Corvane"), QStringLiteral("brannic"));
  const QSize size = store.value(QStringLiteral("window/size")).toSize();
  if (size.isValid()) resize(size.expandedTo(defaultSize_));
  if (store.value(QStringLiteral("window/maximized"), false).toBool()) setWindowState(windowState() | Qt::WindowMaximized);
}

void CTranslatorDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  geometry_.Apply(size() - defaultSize_);
}

void CTranslatorDlg::done(int result) {
  QSettings store(QStringLiteral("Corvane"), QStringLiteral("brannic"));
  store.setValue(QStringLiteral("window/maximized"), isMaximized());
  // The size it had before it was maximized comes back with it.
  store.setValue(QStringLiteral("window/size"), isMaximized() ? normalGeometry().size() : size());
  QDialog::done(result);
}

void CTranslatorDlg::DisableCommands() {
  for (QPushButton* button : commands_) button->setEnabled(false);
}

void CTranslatorDlg::EnableCommands() {
  for (QPushButton* button : commands_) button->setEnabled(true);
}

// Live translation.

void CTranslatorDlg::OnHanziChange() { Translate(hanzi_); }

void CTranslatorDlg::OnCodeChange() { Translate(code_); }

void CTranslatorDlg::RetranslateFromLastChanged() {
  // During a translation the running loop takes it up when it ends.
  wholeRequested_ = true;
  Translate(lastChanged_);
}

void CTranslatorDlg::OnLongPaste() {
  // The paste itself takes a while before the change arrives: say so first.
  if (Busy != 0) return;
  BeginBusy();
  Hint->repaint();
}

void CTranslatorDlg::BeginBusy() {
  if (busyShown_) return;
  busyShown_ = true;
  Hint->setText(BusyHint());
  DisableCommands();
  corvane::RestartProgress();
}

void CTranslatorDlg::EndBusy() {
  if (!busyShown_) return;
  busyShown_ = false;
  Hint->setText(IdleHint());
  EnableCommands();
}

void CTranslatorDlg::Translate(corvane::Pane* from) {
  // A call of the load and help commands (or a textChanged the mirror
  // already holds) names the pane to translate from.
  if (from->Mirror()->HasChanges() || !inSync_ || wholeRequested_ || live_ == nullptr ||
      live_->GetDirection() != from->TranslatesTo()) {
    lastChanged_ = from;
  } else if (!hanzi_->Mirror()->HasChanges() && !code_->Mirror()->HasChanges()) {
    return;  // nothing left to translate
  }
  // A change let through by the pump: the running translation's loop below
  // takes it when that translation ends.
  if (Busy != 0) return;

  // Inside a command (a load, a paste) the command's edge ends the busy state.
  const bool ownBusy = !busyShown_;
  BeginBusy();
  Busy = 1;
  corvane::RestartPumpClock();
  corvane::Pane* source = lastChanged_;
  try {
    for (;;) {
      source = lastChanged_;
      if (!TranslateOnce(*source, Other(*source))) continue;
      if (!hanzi_->Mirror()->HasChanges() && !code_->Mirror()->HasChanges() && !wholeRequested_) break;
    }
  } catch (const std::bad_alloc&) {
    // The target pane holds what it held (PaneMirror::Write); both mirrors
    // read their panes afresh, and the next change translates whole.
    hanzi_->Mirror()->Invalidate();
    code_->Mirror()->Invalidate();
    live_.reset();
    inSync_ = false;
    wholeRequested_ = false;
    Busy = 0;
    if (ownBusy) EndBusy();
    if (commandDepth_ > 0) {
      outOfMemory_ = true;
    } else {
      ShowOutOfMemory();
    }
    if (closeRequested_) {
      closeRequested_ = false;
      Close();
    }
    return;
  }
  Busy = 0;
  if (ownBusy) EndBusy();
  FollowView(source->Edit(), Other(*source).Edit());
  if (closeRequested_) {
    closeRequested_ = false;
    Close();
  }
}

bool CTranslatorDlg::TranslateOnce(corvane::Pane& sourcePane, corvane::Pane& targetPane) {
  const corvane::Direction direction = sourcePane.TranslatesTo();
  corvane::PaneMirror& source = *sourcePane.Mirror();
  corvane::PaneMirror& target = *targetPane.Mirror();
  if (target.HasChanges() || wholeRequested_) inSync_ = false;
  wholeRequested_ = false;
  const bool patch = inSync_ && live_ != nullptr && live_->GetDirection() == direction;
  auto lineStart = [&](const corvane::PaneMirror& mirror) -> corvane::PaneMirror::LineStart {
    if (patch) {
      if (&mirror == &source) return [&](std::size_t line) { return live_->SourceLineStart(mirror.Bytes(), line); };
      return [&](std::size_t line) { return live_->TargetLineStart(mirror.Bytes(), line); };
    }
    return [&](std::size_t line) { return corvane::SkipLineBreaks(mirror.Bytes(), 0, line); };
  };
  corvane::PaneMirror::Splice splice;
  {
    const corvane::ProgressSpan reading(0, 0.2);
    target.TakeChanges(lineStart(target));
    splice = source.TakeChanges(lineStart(source), corvane::PumpPendingMessages);
  }

  corvane::LiveTranslation::Patch result;
  {
    const corvane::ProgressSpan translating(0.2, 0.6);
    if (!patch) {
      live_ = std::make_unique<corvane::LiveTranslation>(TelegraphTable, direction);
      inSync_ = false;
    }
    live_->SetProgress([](std::size_t done, std::size_t total) { corvane::ReportProgress(done, total); });
    if (patch) {
      result = live_->Update(source.Bytes(), target.Bytes(), splice.begin, splice.removed, splice.added,
                             corvane::PumpPendingMessages);
    } else {
      result = corvane::DiffLines(target.Bytes(), live_->Translate(source.Bytes(), corvane::PumpPendingMessages));
    }
  }
  // The user edited the target meanwhile: that edit wins over the result.
  if (target.HasChanges()) {
    inSync_ = false;
    return false;
  }
  const corvane::ProgressSpan writing(0.6, 1);
  inSync_ = target.Write(std::move(result), corvane::PumpPendingMessages);
  return true;
}

void CTranslatorDlg::FollowView(corvane::PaneEdit* source, corvane::PaneEdit* target) {
  // Once the source pane has scrolled to the edit, line k of it stands
  // beside line k of the other pane.
  QTimer::singleShot(0, target, [source, target] {
    target->verticalScrollBar()->setValue(source->verticalScrollBar()->value());
  });
}

// Notes on the code books: hover texts in both panes and the marks in the
// code pane, asked for only while painting or hovering.

void CTranslatorDlg::ReadBookFacts() {
  try {
    corvane::BookFactsError error;
    auto facts = corvane::BookFacts::Parse(corvane::ByteFile::Read(corvane::LocateDataFile(kFactsFile)), &error);
    if (facts) {
      notes_.SetFacts(std::move(*facts));
    } else {
      notes_.SetUnreadable(tr("%1 第 %2 行有误").arg(kFactsFile).arg(error.line));
    }
  } catch (const corvane::FileException& error) {
    notes_.SetUnreadable(tr("无法读取 %1：%2").arg(kFactsFile, error.ErrorMessage()));
  }
}

void CTranslatorDlg::ReadGlosses() {
  // Without them the hover texts are as readers of Chinese see them.
  try {
    corvane::GlossesError error;
    auto glosses = corvane::Glosses::Parse(corvane::ByteFile::Read(corvane::LocateDataFile(kGlossesFile)), &error);
    if (glosses) {
      notes_.SetGlosses(std::move(*glosses));
    } else {
      qWarning("%s line %zu: %s", qUtf8Printable(kGlossesFile), error.line, error.what.c_str());
    }
  } catch (const corvane::FileException& error) {
    qWarning("%s: %s", qUtf8Printable(kGlossesFile), qUtf8Printable(error.ErrorMessage()));
  }
}

void CTranslatorDlg::AddNotes() {
  ReadBookFacts();
  // Readers of English get each character's reading and meaning.
  if (corvane::InstalledLanguage() == corvane::Language::English) ReadGlosses();
  hanzi_->ShowNotes(notes_);
  code_->ShowNotes(notes_);
  const bool on = corvane::SavedMarkDifferentCodes();
  markDifferent_->setChecked(on);
  ShowMarks(on);
}

void CTranslatorDlg::OnMarkDifferentCodes(bool on) {
  markDifferent_->setChecked(on);
  corvane::SaveMarkDifferentCodes(on);
  ShowMarks(on);
}

void CTranslatorDlg::ShowMarks(bool on) { code_->ShowMarks(on ? &notes_ : nullptr); }

void CTranslatorDlg::AddShortcuts() {
  // A shortcut presses its button, so it does nothing while a translation
  // has the buttons disabled.
  const auto press = [this](const QKeySequence& keys, QWidget* on, Qt::ShortcutContext context, const char* id) {
    auto* shortcut = new QShortcut(keys, on);
    shortcut->setContext(context);
    connect(shortcut, &QShortcut::activated, Button(id), &QPushButton::click);
  };
  const std::pair<corvane::PaneEdit*, std::array<const char*, 3>> panes[] = {
      {HanziEdit, {"IDC_HANZI_LOAD", "IDC_HANZI_SAVE", "IDC_HANZI_PRINT"}},
      {CodeEdit, {"IDC_CODE_LOAD", "IDC_CODE_SAVE", "IDC_CODE_PRINT"}},
  };
  for (const auto& [pane, ids] : panes) {
    press(QKeySequence(Qt::CTRL | Qt::Key_O), pane, Qt::WidgetShortcut, ids[0]);
    press(QKeySequence(Qt::CTRL | Qt::Key_S), pane, Qt::WidgetShortcut, ids[1]);
    press(QKeySequence(Qt::CTRL | Qt::Key_P), pane, Qt::WidgetShortcut, ids[2]);
  }
  press(QKeySequence(Qt::CTRL | Qt::Key_Q), this, Qt::WindowShortcut, "IDC_EXIT");
  press(QKeySequence(Qt::CTRL | Qt::Key_R), this, Qt::WindowShortcut, "IDC_READING");
}
