// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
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
#include <QShortcut>
#include <QTextDocument>

#include <array>
#include <utility>

#include "app/about_dlg.h"
#include "app/book_choice.h"
#include "app/dialog_template.h"
#include "app/kept_panes.h"
#include "app/live_panes.h"
#include "app/pane_commands.h"
#include "app/pane_edit.h"
#include "app/print_commands.h"
#include "app/program_icon.h"
#include "app/pump.h"
#include "app/reading_view.h"
#include "app/template_builder.h"
#include "desktop/qt_translations.h"
#include "files/byte_file.h"
#include "files/data_files.h"
#include "files/file_exception.h"

namespace {

// Assembles the main window and links the parts that do its work. An edit in one pane raises
// textChanged, which asks LivePanes for a translation; its signals disable the commands, show the
// busy hint and restore both at the end. The handlers share Busy, TelegraphTable and book_: the
// table is replaced only while no translation runs, and book_ follows once the new table is in
// place. OnInitDialog must run before the window's loop, as DoModal does, because it makes the
// menu and reads the table. Closing goes through reject, which waits for a running translation.
constexpr int kScClose = 0xF060;

// Disabled and enabled in this order.
constexpr const char* kCommandIds[13] = {
    "IDC_HANZI_LOAD", "IDC_HANZI_PASTE", "IDC_HANZI_COPY", "IDC_HANZI_SAVE", "IDC_HANZI_PRINT",
    "IDC_CODE_LOAD",  "IDC_CODE_PASTE",  "IDC_CODE_COPY",  "IDC_CODE_SAVE",  "IDC_CODE_PRINT",
    "IDC_HELP_TEXT",  "IDC_PRINT_BOTH",  "IDC_EXIT",
};

}  // namespace

// The order of the steps matters: the template's controls must exist before they are looked up,
// the panes wrap those controls, and live_, paneCommands_ and printCommands_ each take what was
// made before them.
CTranslatorDlg::CTranslatorDlg(QWidget* parent)
    : QDialog(parent),
      PrintQueue(std::make_shared<corvane::PrintQueue>()),
      Icon(corvane::ProgramIcon()),
      dialogs_(this) {
  setObjectName(QStringLiteral("IDD_MAIN_DIALOG"));
  corvane::TemplateBuilder::Build(*this, corvane::MainDialogTemplate(), Icon);
  Hint = findChild<QLabel*>(QStringLiteral("IDC_HINT"));
  CodeEdit = findChild<corvane::PaneEdit*>(QStringLiteral("IDC_CODE_EDIT"));
  HanziEdit = findChild<corvane::PaneEdit*>(QStringLiteral("IDC_HANZI_EDIT"));
  // Fills commands_ in the order of kCommandIds, thirteen of each. An id that no button bears
  // would leave a null here, which DisableCommands and EnableCommands do not test for.
  for (std::size_t i = 0; i < commands_.size(); ++i) commands_[i] = Button(kCommandIds[i]);
  // A row of its own below the template's controls, which keep their places.
  bookChoice_ = new corvane::BookChoice(this);
  // QRect::right() is the last column inside the rectangle, hence the 1: a button at x 400 and 75
  // wide has right() 474, while its edge is at 475.
  bookChoice_->AddBelow(*this, HanziEdit->x(), Button("IDC_EXIT")->geometry().right() + 1);
  connect(bookChoice_, &corvane::BookChoice::Chosen, this, &CTranslatorDlg::OnCodeBook);
  connect(bookChoice_->ReadingButton(), &QPushButton::clicked, this, &CTranslatorDlg::OnReading);

  hanzi_ = new corvane::Pane(HanziEdit, corvane::Direction::kTextToCodes, this);
  code_ = new corvane::Pane(CodeEdit, corvane::Direction::kCodesToText, this);
  live_ = std::make_unique<corvane::LivePanes>(hanzi_, code_, TelegraphTable, Busy);
  // The dialogs and encodings are passed as lambdas that look at the members at each call.
  // ChooseOpenPath and ChooseSavePath are set only at the end of this constructor and may be
  // replaced later, so a copy taken here would be empty.
  paneCommands_ = std::make_unique<corvane::PaneCommands>(corvane::PaneCommands::Parts{
      this, hanzi_, code_, live_.get(), &typingHold_, Hint, [this] { return ChooseOpenPath(); },
      [this](corvane::TextEncoding paneEncoding) {
        // Both are set before the dialog is asked: it needs the pane's encoding to start from, and
        // a choice left over from an earlier save must not apply to this one.
        savedEncoding_ = paneEncoding;
        SaveEncoding.reset();
        return ChooseSavePath();
      },
      [this] { return SaveEncoding; }, [this] { return OpenEncoding; }});
  printCommands_ = std::make_unique<corvane::PrintCommands>(this, HanziEdit, CodeEdit, PrintQueue, *paneCommands_,
                                                            dialogs_);
  keeping_ = std::make_unique<corvane::WindowKeeping>(this, hanzi_, code_, static_cast<corvane::KeptWindow&>(*this));
  connect(live_.get(), &corvane::LivePanes::BusyStarted, this, &CTranslatorDlg::ShowBusy);
  connect(live_.get(), &corvane::LivePanes::BusyEnded, this, &CTranslatorDlg::ShowIdle);
  connect(live_.get(), &corvane::LivePanes::OutOfMemory, this, [this] { paneCommands_->OnTranslationOutOfMemory(); });
  connect(live_.get(), &corvane::LivePanes::Ended, this, &CTranslatorDlg::OnTranslationEnded);
  for (corvane::Pane* pane : {hanzi_, code_}) {
    corvane::PaneEdit* edit = pane->Edit();
    // Runs for each change of either document. It only tells the two parts about the change; the
    // translation itself is started by textChanged below.
    connect(edit->document(), &QTextDocument::contentsChange, this, [this, pane] {
      live_->NoteChange(pane);
      keeping_->NoteChange();
    });
    connect(edit, &corvane::PaneEdit::LongPasteStarting, this, &CTranslatorDlg::OnLongPaste);
    connect(edit, &corvane::PaneEdit::PasteWithoutText, this, [this] {
      // While work is running the line belongs to the busy hint and its percentage.
      if (Busy == 0) Hint->setText(tr("剪贴板里没有文本，没有粘贴。"));
    });
    // The edit hands over the text together with the function that inserts it, so that a paste
    // runs as a command of PaneCommands and not on its own.
    edit->PasteGuard = [this, pane](QStringView text, const std::function<void()>& insert) {
      paneCommands_->Paste(pane, text, insert);
    };
    typingHold_.Watch(edit);
  }
  // The display is set for the whole program and holds this window's pointer, so the destructor
  // has to take it back.
  corvane::SetProgressDisplay([this](int percent) {
    Hint->setText(BusyHint() + QStringLiteral(" %1%").arg(percent));
    // Painted at once, because the event loop may not get a turn while the work goes on.
    Hint->repaint();
  });
  connect(HanziEdit, &QPlainTextEdit::textChanged, this, &CTranslatorDlg::OnHanziChange);
  // The translation writes the hanzi pane with its signals blocked; its
  // document still tells.
  connect(HanziEdit->document(), &QTextDocument::contentsChanged, this, [this] {
    if (reading_ != nullptr) reading_->PanesChanged();
  });
  connect(CodeEdit, &QPlainTextEdit::textChanged, this, &CTranslatorDlg::OnCodeChange);
  // A new button needs a row here to do anything, and a place in kCommandIds as well if it is to
  // be disabled during a translation.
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
  // The anchors are taken while the controls still stand where the constructor put them; only then
  // may Restore change the window's size.
  size_.AnchorControls(*this, HanziEdit, CodeEdit, Hint);
  size_.Restore(*this);

  ChooseOpenPath = [this] { return dialogs_.ChooseOpenPath(OpenEncoding); };
  ChooseSavePath = [this] { return dialogs_.ChooseSavePath(savedEncoding_, SaveEncoding); };
}

// A progress report after this point would otherwise reach a window that no longer exists.
CTranslatorDlg::~CTranslatorDlg() { corvane::SetProgressDisplay({}); }

QString CTranslatorDlg::BusyHint() { return tr("正在翻译，请稍候..."); }

// Read from the template and not from the label, whose text changes as the window works. Empty
// when the template has no hint control.
QString CTranslatorDlg::StandingHint() {
  for (const corvane::ControlTemplate& c : corvane::MainDialogTemplate().controls) {
    if (c.kind == corvane::ControlKind::Hint) return corvane::TemplateText(c.text);
  }
  return {};
}

// Null when no button has this name. The callers here use the result untested, so their ids must
// match the object names exactly.
QPushButton* CTranslatorDlg::Button(const char* id) const {
  return findChild<QPushButton*>(QString::fromUtf8(id));
}

// The menu is made first because CheckBookItem and AddNotes set the check marks of its items. The
// saved book's table is read before the kept panes are put back, so PutBackKept needs another
// table only when the panes were kept with a different book.
bool CTranslatorDlg::OnInitDialog() {
  systemMenu_ = new QMenu(this);
  systemMenu_->setObjectName(QStringLiteral("SystemMenu"));
  QAction* close = systemMenu_->addAction(tr("关闭(&C)"));
  close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
  connect(close, &QAction::triggered, this, [this] { OnSysCommand(kScClose); });
  systemMenu_->addSeparator();
  // An action group is exclusive by default: checking one book unchecks the other, which
  // CheckBookItem relies on.
  auto* books = new QActionGroup(systemMenu_);
  mainlandBook_ = books->addAction(tr("大陆码本"));
  mainlandBook_->setObjectName(QStringLiteral("IDM_BOOK_MAINLAND"));
  taiwanBook_ = books->addAction(tr("台湾码本"));
  taiwanBook_->setObjectName(QStringLiteral("IDM_BOOK_TAIWAN"));
  for (QAction* item : books->actions()) item->setCheckable(true);
  systemMenu_->addActions(books->actions());
  // triggered comes from a user's choice and not from setChecked, so CheckBookItem can move the
  // mark without starting OnCodeBook again.
  connect(mainlandBook_, &QAction::triggered, this, [this] { OnCodeBook(corvane::CodeBook::Mainland); });
  connect(taiwanBook_, &QAction::triggered, this, [this] { OnCodeBook(corvane::CodeBook::Taiwan); });
  markDifferent_ = systemMenu_->addAction(tr("标出两个码本不同的电码"));
  markDifferent_->setObjectName(QStringLiteral("IDM_MARK_DIFFERENT"));
  markDifferent_->setCheckable(true);
  connect(markDifferent_, &QAction::triggered, this, &CTranslatorDlg::OnMarkDifferentCodes);
  keeping_->AddKeepItem(systemMenu_);
  systemMenu_->addSeparator();
  paneCommands_->AddReloadMenu(systemMenu_);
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
  // The result is not needed: a failed read has already shown its box, and the start goes on with
  // the table as it was.
  ReadTable(corvane::CodeBookFile(book_));
  AddNotes();
  if (keeping_->Restore()) Hint->setText(tr(kRestoredHint));
  // Comes after the restored hint on purpose of order: if the panes cannot be kept, that message
  // replaces it.
  if (keeping_->Trouble()) ShowKeepTrouble();
  HanziEdit->setFocus();
  return true;
}

int CTranslatorDlg::DoModal() {
  OnInitDialog();
  return exec();
}

bool CTranslatorDlg::ReadTable(const QString& fileName) {
  try {
    // The table is assigned only after the file has been read and parsed. An exception on the way
    // leaves the old one whole, which OnCodeBook and PutBackKept count on.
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

// Reads the new table and translates again as one command, and changes book_ and the saved choice
// only when both have worked. From Mainland to Taiwan with an unreadable file, changed stays
// false, the old table is put back and the marks return to Mainland.
void CTranslatorDlg::OnCodeBook(corvane::CodeBook book) {
  // A translation that lets this through still reads the table; and a book
  // whose table cannot be read leaves the one in use.
  if (Busy != 0 || paneCommands_->Running()) {
    // The click has already moved the mark in the menu or the row, so it is set back to the book
    // in use.
    CheckBookItem(book_);
    return;
  }
  // Kept until the panes hold the new book's translation, for memory that
  // runs out before.
  corvane::TelegraphTable before = TelegraphTable;
  bool changed = false;
  paneCommands_->RunCommand(
      [&] {
        if (!ReadTable(corvane::CodeBookFile(book))) return;
        changed = true;
        RetranslateFromLastChanged();
        // The new table was read but the panes do not hold its translation; clearing the flag
        // brings the old table back below, to match the text.
        if (paneCommands_->RanOutOfMemory()) changed = false;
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

// Shows the book in the menu, the row under the panes, the title and the reading view. The view
// takes the book from book_ and not from this argument, so callers set book_ before they call.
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
      // Pointers to members stay valid for as long as the window does: ReadTable assigns a new
      // table into the same object, and the view sees it at its next refresh.
      sources.table = &TelegraphTable;
      sources.facts = &notes_.Facts();
      sources.book = book_;
      return sources;
    };
    // Made once as a child of this window, which deletes it. Closing the view only hides it, so
    // the next call finds it again.
    reading_ = new corvane::ReadingView(std::move(panes), this);
  }
  // The view ignores changes while hidden, so it is brought up to date before it is shown.
  reading_->Refresh();
  reading_->show();
  reading_->raise();
  reading_->activateWindow();
}

void CTranslatorDlg::OnSysCommand(int id) {
  // The lowest four bits are ignored: 0x10 to 0x1F all give 0x10, which is IDM_ABOUTBOX, while
  // kScClose keeps its value 0xF060 and goes on to the next test.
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
    // click() is called here because the event is not passed on to QDialog, which would look for a
    // default button.
    if (button != nullptr && button->isEnabled()) button->click();
    event->accept();
    return;
  }
  // Esc is among the keys passed on; QDialog answers it with reject().
  QDialog::keyPressEvent(event);
}

// Nothing closes while Busy is not 0. The wish is remembered instead, and OnTranslationEnded
// carries it out.
void CTranslatorDlg::reject() {
  if (Busy != 0) {
    closeRequested_ = true;
    return;
  }
  Close();
}

void CTranslatorDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  size_.Follow(*this);
}

void CTranslatorDlg::done(int result) {
  // QDialog::reject ends in done, so each close by way of Close passes here. The size is taken
  // before the base class hides the window.
  corvane::WindowSize::Keep(*this);
  QDialog::done(result);
}

// The exit button is among these, but Esc and the close box still reach reject during a
// translation. The reading button is not, so the reading view can be opened at any time.
void CTranslatorDlg::DisableCommands() {
  for (QPushButton* button : commands_) button->setEnabled(false);
}

void CTranslatorDlg::EnableCommands() {
  for (QPushButton* button : commands_) button->setEnabled(true);
}

void CTranslatorDlg::ShowBusy() {
  Hint->setText(BusyHint());
  DisableCommands();
  corvane::RestartProgress();
}

void CTranslatorDlg::ShowIdle() {
  // This may be the reason why the panes are not being kept, and not the standing hint, so the
  // message survives a translation.
  Hint->setText(IdleHint());
  EnableCommands();
}

void CTranslatorDlg::OnLongPaste() {
  // The paste itself takes a while before the change arrives: say so first.
  if (Busy != 0) return;
  live_->BeginBusy();
  // The event loop gets no turn before the paste is done, so the hint is painted directly.
  Hint->repaint();
}

void CTranslatorDlg::OnTranslationEnded() {
  if (closeRequested_) {
    // Cleared before Close, which may be refused. A flag left set would close the window after
    // some later translation, without being asked.
    closeRequested_ = false;
    Close();
  }
}

// The handlers, each a call of the part that does the job.

void CTranslatorDlg::OnHanziChange() { live_->Translate(hanzi_); }
// The result goes into the hanzi pane with that edit's signals blocked, so OnHanziChange is not
// raised by it and no translation back follows.
void CTranslatorDlg::OnCodeChange() { live_->Translate(code_); }
void CTranslatorDlg::RetranslateFromLastChanged() { live_->RetranslateFromLastChanged(); }
void CTranslatorDlg::OnHanziLoad() { paneCommands_->Load(hanzi_); }
void CTranslatorDlg::OnCodeLoad() { paneCommands_->Load(code_); }
void CTranslatorDlg::ReloadAs(corvane::TextEncoding encoding) { paneCommands_->ReloadAs(encoding); }
void CTranslatorDlg::OnHanziSave() { paneCommands_->Save(hanzi_); }
void CTranslatorDlg::OnCodeSave() { paneCommands_->Save(code_); }
void CTranslatorDlg::OnHanziCopy() { hanzi_->Copy(); }
void CTranslatorDlg::OnCodeCopy() { code_->Copy(); }
// The pane's own paste raises textChanged, which starts the translation.
void CTranslatorDlg::OnHanziPaste() { hanzi_->Paste(); }
void CTranslatorDlg::OnCodePaste() { code_->Paste(); }
void CTranslatorDlg::OnHelpText() { paneCommands_->ShowHelpText(); }
void CTranslatorDlg::OnExit() { reject(); }
void CTranslatorDlg::OnHanziPrint() { printCommands_->PrintHanzi(); }
void CTranslatorDlg::OnCodePrint() { printCommands_->PrintCode(); }
void CTranslatorDlg::OnPrintBoth() { printCommands_->PrintBoth(); }

// Keeping the panes' state, and closing.

QString CTranslatorDlg::IdleHint() const {
  const std::optional<QString> trouble = keeping_->Trouble();
  return trouble ? *trouble : StandingHint();
}

void CTranslatorDlg::ShowKeepTrouble() {
  // While busy, the hint comes back when the work ends.
  if (!live_->BusyShown()) Hint->setText(IdleHint());
}

void CTranslatorDlg::KeepTroubleChanged() { ShowKeepTrouble(); }

void CTranslatorDlg::Close() {
  // The base class is named because a plain reject() would call this class's own version, which
  // calls Close again without end.
  if (keeping_->MayClose()) QDialog::reject();
}

void CTranslatorDlg::CloseForQuitSignal() {
  // Still starting, behind a box: that box and the window's own loop, when
  // it comes, end at once.
  if (!isVisible()) QCoreApplication::exit(0);
  // Closes at once, or when a running translation has written its result.
  reject();
}

void CTranslatorDlg::DescribeKept(corvane::KeptPanes& kept) const {
  const corvane::Pane* loaded = paneCommands_->LastLoaded();
  kept.book = static_cast<qint32>(book_);
  kept.codeLast = live_->LastChanged() == code_;
  // 0 stands for no loaded file, 1 for the hanzi pane and 2 for the code pane. PutBackKept reads
  // the same numbers, so the two must change together.
  kept.loaded = loaded == nullptr ? 0 : loaded == hanzi_ ? 1 : 2;
}

void CTranslatorDlg::PutBackKept(const corvane::KeptPanes& kept) {
  // The book the panes were translated with, if its table can be read.
  const auto keptBook = static_cast<corvane::CodeBook>(kept.book);
  // The same book needs no second reading. If the other table cannot be read, ReadTable has shown
  // its box, and the panes come back under the book in use.
  if (keptBook != book_ && ReadTable(corvane::CodeBookFile(keptBook))) {
    book_ = keptBook;
    CheckBookItem(book_);
  }
  live_->SetLastChanged(kept.codeLast ? code_ : hanzi_);
  if (kept.loaded != 0) paneCommands_->SetLastLoaded(kept.loaded == 1 ? hanzi_ : code_);
  live_->Forget();
}

// The title holds for this one save and is taken back whether or not the file was saved.
bool CTranslatorDlg::SaveElsewhere(corvane::Pane* pane, const QString& title) {
  dialogs_.SetSaveTitle(title);
  const bool saved = paneCommands_->Save(pane);
  dialogs_.SetSaveTitle(QString());
  return saved;
}

// Notes on the code books: hover texts in both panes and the marks in the
// code pane, asked for only while painting or hovering.

void CTranslatorDlg::AddNotes() {
  notes_.ReadFacts();
  // Readers of English get each character's reading and meaning.
  if (corvane::InstalledLanguage() == corvane::Language::English) notes_.ReadGlosses();
  hanzi_->ShowNotes(notes_);
  code_->ShowNotes(notes_);
  const bool on = corvane::SavedMarkDifferentCodes();
  markDifferent_->setChecked(on);
  // Called directly, since setChecked does not emit triggered and so does not lead to
  // OnMarkDifferentCodes.
  ShowMarks(on);
}

void CTranslatorDlg::OnMarkDifferentCodes(bool on) {
  // Changes nothing after a click in the menu, but keeps the item right when this is called from
  // code.
  markDifferent_->setChecked(on);
  corvane::SaveMarkDifferentCodes(on);
  ShowMarks(on);
}

// Null takes the marks away; the hover texts were set by ShowNotes and do not depend on this.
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
    // WidgetShortcut answers only while that edit has the focus, so both panes can use the same
    // keys without a clash.
    press(QKeySequence(Qt::CTRL | Qt::Key_O), pane, Qt::WidgetShortcut, ids[0]);
    press(QKeySequence(Qt::CTRL | Qt::Key_S), pane, Qt::WidgetShortcut, ids[1]);
    press(QKeySequence(Qt::CTRL | Qt::Key_P), pane, Qt::WidgetShortcut, ids[2]);
  }
  // These two answer wherever the focus is in the window.
  press(QKeySequence(Qt::CTRL | Qt::Key_Q), this, Qt::WindowShortcut, "IDC_EXIT");
  press(QKeySequence(Qt::CTRL | Qt::Key_R), this, Qt::WindowShortcut, "IDC_READING");
}
