// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The pane commands: load, read again in another encoding, save, paste and
// the instructions, each leaving the pane's own part to its Pane. A file
// error leaves the command and is shown in one box. A load or paste that
// would not fit in memory is refused before it starts; one that runs out of
// memory all the same is undone at the command's edge, both panes as they
// were before it, and keys typed meanwhile are typed after it (TypingHold).

#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

#include "app/pane.h"
#include "encoding/text_format.h"

class QLabel;
class QMenu;
class QWidget;

namespace corvane {

class FileException;
class LivePanes;
class TypingHold;
struct MemorySize;

class PaneCommands {
  // The main window's texts.
  Q_DECLARE_TR_FUNCTIONS(CTranslatorDlg)

 public:
  struct Parts {
    QWidget* window;  // the boxes' parent
    Pane* hanzi;
    Pane* code;
    LivePanes* live;
    TypingHold* typingHold;
    QLabel* hint;
    // The window's file dialogs, which its users may replace: an empty
    // path means cancelled; the encoding named for the file chosen last.
    std::function<QString()> chooseOpenPath;
    // The save dialog gets the pane's encoding, and saveEncoding gives the
    // one named in it (none: the pane's own).
    std::function<QString(TextEncoding paneEncoding)> chooseSavePath;
    std::function<std::optional<TextEncoding>()> saveEncoding;
    std::function<std::optional<TextEncoding>()> openEncoding;
  };
  explicit PaneCommands(Parts parts);

  // Runs a command; a file error that leaves it is shown in the file error
  // box. Memory running out in it is shown in the out-of-memory box, after
  // both panes get back what they held before it (changesPanes).
  void RunCommand(const std::function<void()>& command, bool changesPanes = false);
  // A command is running (the outermost first).
  bool Running() const { return depth_ > 0; }
  // A translation inside the running command ran out of memory: its edge
  // undoes it (no exception crosses the signals that started it).
  bool RanOutOfMemory() const { return outOfMemory_; }
  // A translation ran out of memory: noted for the running command's edge,
  // or shown at once.
  void OnTranslationOutOfMemory();

  void Load(Pane* pane);
  // Reads the file loaded last into its pane again in this encoding, as one
  // step that Ctrl+Z takes back.
  void ReloadAs(TextEncoding encoding);
  // The window menu's IDM_RELOAD_... items, enabled once a file is loaded.
  void AddReloadMenu(QMenu* menu);
  Pane* LastLoaded() const { return lastLoaded_; }
  void SetLastLoaded(Pane* pane);
  // False when cancelled or failed (its box shown).
  bool Save(Pane* pane);
  // The paste of text into pane, refused when it would not fit.
  void Paste(Pane* pane, QStringView text, const std::function<void()>& insert);
  // HELP.TXT, or its translation, into the hanzi pane.
  void ShowHelpText();

 private:
  // Translates the file just shown in pane; its encoding, for the hint
  // that ShowEncodingHint gives once the command has ended.
  TextEncoding TranslateLoaded(Pane* pane);
  void ShowEncodingHint(std::optional<TextEncoding> encoding);
  // True when need fits in the memory the process can get; otherwise shows
  // the box that refuses the command, naming what and its size.
  bool RoomFor(const MemorySize& need, std::uint64_t size, const QString& what);
  void ShowOutOfMemory();
  void ShowFileError(const FileException& error);
  // Both panes as a command found them.
  struct PanesBefore {
    Pane::Kept hanzi;
    Pane::Kept code;
    Pane* lastChanged = nullptr;
  };
  PanesBefore TakePanes();
  void RestorePanes(PanesBefore& before);

  Parts parts_;
  int depth_ = 0;  // commands running, the outermost first
  bool outOfMemory_ = false;
  // The pane a file was loaded into last, for reading it again in another
  // encoding.
  Pane* lastLoaded_ = nullptr;
  QMenu* reloadMenu_ = nullptr;
};

}  // namespace corvane
