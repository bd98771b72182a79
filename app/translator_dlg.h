// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The main window of brannic. It owns two panes (Pane: an edit with its
// file, format, notes and commands) and the translation between them:
// every change the user makes to one is translated into the other, as far
// as the change can reach (LiveTranslation), and patched into it.
// Translations run on this thread and keep the window alive through the
// event pump; a change that arrives meanwhile is noted by the pane's mirror
// and translated when the running translation ends, from the pane changed
// last.
// The pane commands load, save, copy and paste a pane; a file error leaves
// the command and is shown in one box. A load or paste that would not fit in
// memory is refused before it starts; one that runs out of memory all the
// same is undone at the command's edge, both panes as they were before it,
// and keys typed meanwhile are typed after it (TypingHold).
// What the panes hold is kept when the window closes, and written in the
// background while the user types (StateKeeper); the next start puts it back.
// When it cannot be kept, the hint line says so and closing asks first.
// This file's class is in three parts: the window (translator_dlg.cpp), the
// commands (translator_dlg_commands.cpp) and keeping the panes' state
// (translator_dlg_keep.cpp).

#include <QDialog>
#include <QIcon>
#include <QSize>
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
#include "app/pane.h"
#include "app/pane_edit.h"
#include "app/pane_snapshot.h"
#include "app/typing_hold.h"
#include "edge/anchored_geometry.h"
#include "edge/memory_room.h"
#include "edge/state_keeper.h"
#include "edge/text_format.h"
#include "print/print_queue.h"
#include "translate/telegraph_table.h"

class QAction;
class QDataStream;
class QLabel;
class QMenu;
class QPushButton;
class QSessionManager;
class QTimer;

namespace corvane {
class BookChoice;
class FileException;
class LiveTranslation;
class ReadingView;
}  // namespace corvane

class CTranslatorDlg : public QDialog {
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
  corvane::StateKeeper* Keeper() const { return keeper_.get(); }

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
  // Reads telex-books.tsv; the hover text says why when it cannot.
  void ReadBookFacts();
  // Reads glosses-en.tsv into the notes.
  void ReadGlosses();
  void AddNotes();
  void ShowMarks(bool on);
  corvane::Pane& Other(const corvane::Pane& pane) const { return &pane == hanzi_ ? *code_ : *hanzi_; }
  void Translate(corvane::Pane* from);
  // One translation from source into target: as a patch when the last one
  // went the same way, else whole. False when the target changed meanwhile.
  bool TranslateOnce(corvane::Pane& source, corvane::Pane& target);
  void FollowView(corvane::PaneEdit* source, corvane::PaneEdit* target);
  void OnLongPaste();
  // The busy hint and disabled commands, from the start of a command or a
  // translation to the end of the outermost one.
  void BeginBusy();
  void EndBusy();
  static QString BusyHint();
  static QString StandingHint();
  // The window grows from the template's size, which is its least; the size
  // it had comes back at the next start.
  void AnchorControls();
  void RestoreSize();

  // Keeping the panes' state, and closing (translator_dlg_keep.cpp).
  void AddKeepItem();
  void OnKeepOnClose(bool on);
  // Asks before the off switch deletes copies of other windows, if any.
  bool MayRemoveOthers(int others);
  // Starts keeping, and puts back the state kept by a window no longer
  // running, if any; opens a window for each other such state.
  void RestoreKept();
  // Puts a kept state into the panes (StateKeeper::Reader).
  bool ReadKept(QDataStream& in);
  bool PanesEmpty() const;
  // The state as the writing thread encodes it from copies taken here;
  // empty when the window holds nothing to keep. At once, or (for the
  // background writes) a block of text per turn of the event loop.
  corvane::StateKeeper::Job TakeState() const;
  void PrepareState(std::function<void(corvane::StateKeeper::Job)> ready);
  void StepState();
  // Each pane's text in pieces and the rest of what Keep gives (its text
  // left empty).
  corvane::StateKeeper::Job StateJob(std::vector<QString> hanziText, corvane::Pane::Kept hanzi,
                                     std::vector<QString> codeText, corvane::Pane::Kept code) const;
  // The hint line when the window is idle: the standing hint, or why the
  // panes are not kept.
  QString IdleHint() const;
  void ShowKeepTrouble();
  // Closes the window once the state is kept; when it cannot be, asks
  // first (MayCloseUnkept), unless closing anyway.
  void Close();
  // True to close: the user chose so, or saved the panes elsewhere.
  bool MayCloseUnkept();
  // Saves each pane that holds text, with the save command; false when one
  // is cancelled or fails.
  bool SavePanesElsewhere();
  // Logging out: a window whose state cannot be kept asks, where the
  // session lets it.
  void OnCommitData(QSessionManager& manager);
  // Writes the state now and ends the program: SIGTERM, SIGHUP.
  void OnQuitSignal();

  // The commands (translator_dlg_commands.cpp).
  void Load(corvane::Pane* pane);
  // Translates the file just shown in pane; its encoding, for the hint
  // that ShowEncodingHint gives once the command has ended.
  corvane::TextEncoding TranslateLoaded(corvane::Pane* pane);
  void ShowEncodingHint(std::optional<corvane::TextEncoding> encoding);
  void AddReloadMenu();
  // False when cancelled or failed (its box shown).
  bool Save(corvane::Pane* pane);
  // Without a default printer, the box that says so offers the pages as a
  // PDF file, named pdfName (UTF-8) at first.
  void Print(std::string text, const char* titleFormat, const char* pdfName);
  void SavePdf(const std::string& text, const std::string& title, const QString& name);
  QString DefaultChoosePdfPath(const QString& name);
  // Runs a command; a file error that leaves it is shown in the file error
  // box. Memory running out in it is shown in the out-of-memory box, after
  // both panes get back what they held before it (changesPanes).
  void RunCommand(const std::function<void()>& command, bool changesPanes = false);
  // True when need fits in the memory the process can get; otherwise shows
  // the box that refuses the command, naming what and its size.
  bool RoomFor(const corvane::MemorySize& need, std::uint64_t size, const QString& what);
  void ShowOutOfMemory();
  // The paste of text into pane, refused when it would not fit.
  void Paste(corvane::Pane* pane, QStringView text, const std::function<void()>& insert);
  // Both panes as a command found them.
  struct PanesBefore {
    corvane::Pane::Kept hanzi;
    corvane::Pane::Kept code;
    corvane::Pane* lastChanged = nullptr;
  };
  PanesBefore TakePanes();
  void RestorePanes(PanesBefore& before);
  void ShowFileError(const corvane::FileException& error);
  QString DefaultChoosePath(bool save);
  // Ctrl+O, Ctrl+S and Ctrl+P on the pane with the focus, Ctrl+Q anywhere.
  void AddShortcuts();
  QPushButton* Button(const char* id) const;

  std::array<QPushButton*, 13> commands_{};
  QMenu* systemMenu_ = nullptr;
  QAction* mainlandBook_ = nullptr;
  QAction* taiwanBook_ = nullptr;
  QAction* markDifferent_ = nullptr;
  QAction* keepOnClose_ = nullptr;
  corvane::BookChoice* bookChoice_ = nullptr;
  corvane::ReadingView* reading_ = nullptr;
  corvane::BookNotes notes_;
  corvane::CodeBook book_ = corvane::CodeBook::Mainland;
  bool closeRequested_ = false;
  bool closingAnyway_ = false;  // a signal: nobody to ask
  QString saveTitle_;           // of the save dialog, when not the usual
  corvane::TextEncoding savedEncoding_ = corvane::TextEncoding::Cp936;  // the saved pane's, for the dialog
  bool busyShown_ = false;
  int commandDepth_ = 0;  // pane commands running, the outermost first
  // A translation inside a command ran out of memory: the command's edge
  // undoes the command (no exception crosses the signals that started it).
  bool outOfMemory_ = false;

  corvane::Pane* hanzi_ = nullptr;
  corvane::Pane* code_ = nullptr;
  // The pane the user changed last: translated again after a translation
  // that changes let through, and when the book changes.
  corvane::Pane* lastChanged_ = nullptr;
  // Its anchors hold while inSync_: the target pane is the translation of
  // the source pane as their mirrors hold them.
  std::unique_ptr<corvane::LiveTranslation> live_;
  bool inSync_ = false;
  bool wholeRequested_ = false;  // RetranslateFromLastChanged
  corvane::TypingHold typingHold_;
  std::unique_ptr<corvane::StateKeeper> keeper_;
  std::unique_ptr<corvane::PaneSnapshot> hanziSnapshot_;
  std::unique_ptr<corvane::PaneSnapshot> codeSnapshot_;
  std::function<void(corvane::StateKeeper::Job)> stateReady_;
  QTimer* stateStep_ = nullptr;
  // Where the file dialogs start once a file has been chosen in this run.
  QString lastFileFolder_;
  // The pane a file was loaded into last, for reading it again in another
  // encoding.
  corvane::Pane* lastLoaded_ = nullptr;
  QMenu* reloadMenu_ = nullptr;
  corvane::AnchoredGeometry geometry_;
  QSize defaultSize_;
};
