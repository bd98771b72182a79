// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// One pane of the main window: its edit, the mirror that holds its text as
// bytes for the live translation, the file it was loaded from with that
// file's format, its notes on the code books, and its own part of the pane
// commands (load, save, copy, paste) and of keeping the window's state. The
// window owns two panes and the translation between them; it runs the
// commands, shows their boxes and undoes a command that failed.

#include <QDataStream>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/pane_edit.h"
#include "desktop/memory_room.h"
#include "files/text_file.h"
#include "translate/live_translation.h"

namespace corvane {

class BookNotes;
class PaneMirror;

class Pane : public QObject {
  Q_OBJECT
 public:
  // direction: the translation that starts from this pane.
  Pane(PaneEdit* edit, Direction direction, QObject* parent = nullptr);

  PaneEdit* Edit() const { return edit_; }
  PaneMirror* Mirror() const { return mirror_; }
  Direction TranslatesTo() const { return direction_; }

  // The file loaded into the pane last; empty when none was.
  const QString& FileName() const { return fileName_; }
  const TextFormat& Format() const { return edit_->Format(); }

  // Whether need (for a text of size bytes) fits; shows the box that
  // refuses the command when not.
  using RoomCheck = std::function<bool(const MemorySize& need, std::uint64_t size)>;
  // Reads the file at path (detecting its encoding unless one is given) and
  // shows it as one step that Ctrl+Z takes back, after checking the room
  // it needs before and after reading. False when refused; a file error
  // leaves as FileException.
  bool Load(const QString& path, std::optional<TextEncoding> encoding, const RoomCheck& roomFor);
  // Shows a decoded file; path becomes the pane's file name.
  void ShowFile(TextFile file, const QString& path);

  // The pane's text as a save writes it: in the format it was loaded with,
  // new text as code page 936 unless that would lose a character.
  struct FileBytes {
    std::string bytes;
    TextFormat format;
  };
  // In the pane's own format, or in `encoding` when one is named (the save
  // dialog's choice). Either falls back to UTF-8 for text the encoding lacks.
  FileBytes SaveBytes(std::optional<TextEncoding> encoding = std::nullopt) const;
  void Copy();
  // The edit's own paste, which raises textChanged like typing.
  void Paste();

  // Hover texts from the book notes, and for the code pane the marks of the
  // codes the two books read differently (none when notes is null).
  void ShowNotes(const BookNotes& notes);
  void ShowMarks(const BookNotes* notes);

  // What the pane holds, to put back after a failed command or at the next
  // start: text with its byte escapes, file name, format, cursor and scroll.
  struct Kept {
    QString text;
    QString fileName;
    TextFormat format;
    PaneEdit::View view;
  };
  Kept Keep() const { return Keep(edit_->Text()); }
  // With the text read already (PaneSnapshot).
  Kept Keep(QString text) const;
  // Puts back what Keep gave, without raising textChanged or an undo step.
  void Restore(const Kept& kept);
  // Empties the pane first, so that a failed command's memory is free.
  void Clear();
  static void Write(QDataStream& out, const Kept& kept);
  // The same with the text in pieces (PaneSnapshot) in place of kept.text,
  // written as their whole without joining them.
  static void Write(QDataStream& out, const Kept& kept, const std::vector<QString>& text);
  // False when the stream holds no pane state.
  static bool Read(QDataStream& in, Kept& kept);

 private:
  PaneEdit* edit_;
  PaneMirror* mirror_;
  Direction direction_;
  QString fileName_;
};

}  // namespace corvane
