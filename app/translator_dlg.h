// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The main window of brannic: its layout, its controls, the window menu,
// the code book in use with its notes, and the handlers of its buttons. It
// owns two panes (Pane: an edit with its file, format, notes and commands)
// and the parts that do the window's jobs, each in a file of its own:
// - LivePanes: the live translation between the panes, with Busy and the
//   event pump;
// - PaneCommands and PrintCommands: the pane and print commands, at whose
//   edge a file error is shown and memory running out undoes the command;
// - WindowKeeping: what the panes hold, kept for the next start and put
//   back then, and whether the window may close;
// - FileDialogs: the open, save and PDF dialogs; WindowSize: how the
//   window grows, and its size kept for the next start.
// The window calls its parts; they talk back through signals (LivePanes)
// or the small KeptWindow interface, never by calling the window.

#include <QDialog>
#include <QIcon>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/book_notes.h"
#include "app/code_book.h"
#include "app/file_dialogs.h"
#include "app/pane.h"
#include "app/pane_edit.h"
#include "app/typing_hold.h"
#include "app/window_keeping.h"
#include "app/window_size.h"
#include "desktop/state_keeper.h"
#include "encoding/text_format.h"
#include "print/print_queue.h"
#include "translate/telegraph_table.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace corvane {
class BookChoice;
class LivePanes;
class PaneCommands;
class PrintCommands;
class ReadingView;
}  // namespace corvane

class CTranslatorDlg : public QDialog, private corvane::KeptWindow {
  Q_OBJECT
 public:
  static constexpr int IDM_ABOUTBOX = 16;

  explicit CTranslatorDlg(QWidget* parent = nullptr);
  ~CTranslatorDlg() override;

  // Start-up work before the window is first shown: the window menu and
  // reading the chosen book's table (its error box comes before the window).
  bool OnInitDialog();
  // OnInitDialog, then the window until it is closed.
  int DoModal();

  // Live translation.
  void OnHanziChange();
  void OnCodeChange();
  void DisableCommands();
  void EnableCommands();
  // Translates again, as a whole, from the pane the user changed last (the
  // hanzi pane at first): for a change of the code table. Called during a
  // translation, it runs when that one ends; the table itself must not be
  // replaced while Busy, since the running translation reads it.
  void RetranslateFromLastChanged();

  // Pane commands.
  void OnHanziLoad();
  void OnCodeLoad();
  void OnHanziSave();
  void OnCodeSave();
  void OnHanziCopy();
  void OnCodeCopy();
  void OnHanziPaste();
  void OnCodePaste();
  void OnHelpText();
  void OnExit();

  // Print commands.
  void OnHanziPrint();
  void OnCodePrint();
  void OnPrintBoth();

  // The window menu, opened by a right click on the background or Alt+Space.
  QMenu* SystemMenu() const { return systemMenu_; }
  void OnSysCommand(int id);

  // The code book, chosen in the window menu and kept for the next start.
  // Choosing one reads its table and translates the pane changed last again.
  // Also in the row under the panes (IDC_BOOK), which the window title
  // follows.
  void OnCodeBook(corvane::CodeBook book);
  corvane::CodeBook Book() const { return book_; }

  // The reading view (IDC_READING, Ctrl+R): the hanzi pane's characters as
  // a table that follows the panes. Made when first opened.
  void OnReading();
  corvane::ReadingView* Reading() const { return reading_; }

  // Hovering a code or a character shows both books' readings; the code
  // pane marks the codes the books read as different characters, unless
  // the window menu's item turns that off (kept for the next start).
  void OnMarkDifferentCodes(bool on);
  const corvane::BookNotes& Notes() const { return notes_; }

  // OnOK: Enter never closes the window.
  void accept() override {}
  // OnCancel: Esc, the close box and 退出. During a translation the close
  // waits until the result is written.
  void reject() override;

  // The file dialogs; replaceable so that a chosen path can be supplied
  // without driving a dialog. An empty path means cancelled.
  std::function<QString()> ChooseOpenPath;
  std::function<QString()> ChooseSavePath;
  // The encoding named in the open dialog for the file chosen last; empty
  // to detect it. The default dialog sets it, a replaced ChooseOpenPath may.
  std::optional<corvane::TextEncoding> OpenEncoding;
  // The encoding named in the save dialog (the pane's own is chosen in it
  // at first); empty for the pane's own. Set as OpenEncoding is.
  std::optional<corvane::TextEncoding> SaveEncoding;
  // Reads the file loaded last into its pane again in this encoding, as one
  // step that Ctrl+Z takes back (window menu, IDM_RELOAD_...).
  void ReloadAs(corvane::TextEncoding encoding);

  corvane::TelegraphTable TelegraphTable;
  std::shared_ptr<corvane::PrintQueue> PrintQueue;
  int Busy = 0;
  QLabel* Hint = nullptr;
  corvane::PaneEdit* CodeEdit = nullptr;
  corvane::PaneEdit* HanziEdit = nullptr;
  QIcon Icon;

  // The hint line after a start that put back what a window kept.
  static constexpr const char* kRestoredHint = QT_TRANSLATE_NOOP("CTranslatorDlg", "提示：上次关闭时两个窗口的内容已恢复。");
  // Keeps the panes' state for the next start (null before OnInitDialog).
  corvane::StateKeeper* Keeper() const { return keeping_->Keeper(); }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Keeps the window's size and whether it is maximized for the next start.
  void done(int result) override;

 private:
  // Reads a table file into TelegraphTable; shows the table-load box and
  // leaves the table as it was when the file cannot be read.
  bool ReadTable(const QString& fileName);
  void CheckBookItem(corvane::CodeBook book);
  void AddNotes();
  void ShowMarks(bool on);
  void OnLongPaste();
  // The busy hint and disabled commands, from the start of a command or a
  // translation to the end of the outermost one (LivePanes), and back.
  void ShowBusy();
  void ShowIdle();
  static QString BusyHint();
  static QString StandingHint();
  // The hint line when the window is idle: the standing hint, or why the
  // panes are not kept.
  QString IdleHint() const;
  void ShowKeepTrouble();
  // A close asked for during a translation closes once it has ended.
  void OnTranslationEnded();
  // Closes the window once the state is kept; when it cannot be, asks
  // first, unless closing anyway.
  void Close();
  // Ctrl+O, Ctrl+S and Ctrl+P on the pane with the focus, Ctrl+Q and Ctrl+R
  // (the reading view) anywhere.
  void AddShortcuts();
  QPushButton* Button(const char* id) const;

  // KeptWindow: what keeping the panes asks of the window.
  void DescribeKept(corvane::KeptPanes& kept) const override;
  void PutBackKept(const corvane::KeptPanes& kept) override;
  bool SaveElsewhere(corvane::Pane* pane, const QString& title) override;
  void KeepTroubleChanged() override;
  void CloseForQuitSignal() override;

  std::array<QPushButton*, 13> commands_{};
  QMenu* systemMenu_ = nullptr;
  QAction* mainlandBook_ = nullptr;
  QAction* taiwanBook_ = nullptr;
  QAction* markDifferent_ = nullptr;
  corvane::BookChoice* bookChoice_ = nullptr;
  corvane::TextEncoding savedEncoding_ = corvane::TextEncoding::Cp936;  // the pane being saved's
  corvane::ReadingView* reading_ = nullptr;
  corvane::BookNotes notes_;
  corvane::CodeBook book_ = corvane::CodeBook::Mainland;
  bool closeRequested_ = false;

  corvane::Pane* hanzi_ = nullptr;
  corvane::Pane* code_ = nullptr;
  corvane::TypingHold typingHold_;
  corvane::FileDialogs dialogs_;
  // The window's jobs.
  std::unique_ptr<corvane::LivePanes> live_;
  std::unique_ptr<corvane::PaneCommands> paneCommands_;
  std::unique_ptr<corvane::PrintCommands> printCommands_;
  std::unique_ptr<corvane::WindowKeeping> keeping_;
  corvane::WindowSize size_;
};
