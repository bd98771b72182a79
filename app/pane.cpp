// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/pane.h"

#include <QFileInfo>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <iterator>
#include <new>

#include "app/book_notes.h"
#include "app/encoding_choice.h"
#include "app/pane_memory.h"
#include "app/pane_mirror.h"
#include "app/pump.h"
#include "files/byte_file.h"

namespace corvane {

namespace {

// Writes the pieces as `out << text` writes them joined (the size in bytes,
// then the UTF-16 code units in the stream's byte order), without a joined
// copy of a long text.
void WriteText(QDataStream& out, const std::vector<QString>& pieces) {
  // One piece needs no joining, so the stream's own operator writes its size and text.
  if (pieces.size() == 1) {
    out << pieces.front();
    return;
  }
  qint64 bytes = 0;
  for (const QString& piece : pieces) bytes += piece.size() * qint64{sizeof(QChar)};
  // The size field cannot take every 32-bit value: QDataStream uses 0xffffffff for a null QString,
  // so sizes from 0xfffffffe up go through a joined string. Below that, pieces of 3 and 2
  // characters give a size of 10.
  if (bytes >= qint64{0xfffffffe}) {
    // Past what a 32-bit size holds: the stream's own form for it.
    QString joined;
    for (const QString& piece : pieces) joined += piece;
    out << joined;
    return;
  }
  out << static_cast<quint32>(bytes);
  const bool bigEndian = out.byteOrder() == QDataStream::BigEndian;
  // True when the stream's byte order is the machine's own. With a big-endian stream on a
  // little-endian machine it is false, and each piece is swapped through a buffer of its own size,
  // never one for the whole text.
  const bool asHeld = bigEndian == (QSysInfo::ByteOrder == QSysInfo::BigEndian);
  for (const QString& piece : pieces) {
    const auto size = static_cast<int>(piece.size() * qsizetype{sizeof(QChar)});
    if (asHeld) {
      out.writeRawData(reinterpret_cast<const char*>(piece.utf16()), size);
      continue;
    }
    QByteArray swapped(size, Qt::Uninitialized);
    if (bigEndian) {
      qToBigEndian<quint16>(piece.utf16(), piece.size(), swapped.data());
    } else {
      qToLittleEndian<quint16>(piece.utf16(), piece.size(), swapped.data());
    }
    out.writeRawData(swapped.constData(), size);
  }
}

}  // namespace

Pane::Pane(PaneEdit* edit, Direction direction, QObject* parent)
    : QObject(parent), edit_(edit), mirror_(new PaneMirror(edit)), direction_(direction) {}

bool Pane::Load(const QString& path, std::optional<TextEncoding> encoding, const RoomCheck& roomFor) {
  // Its size before it is read; its lines, which cost the panes as much as
  // its bytes, once it is.
  const auto size = static_cast<std::uint64_t>(std::max<qint64>(QFileInfo(path).size(), 0));
  if (!roomFor(PaneTextNeed(direction_, size, 0), size)) return false;
  // Declared outside the block so that the raw bytes are freed before ShowFile fills the edit.
  TextFile file;
  {
    const ProgressSpan reading(0, 0.1);
    std::string bytes = ByteFile::Read(path);
    const MemorySize need = PaneTextNeed(direction_, bytes.size(), FileLineCount(bytes));
    // The bytes just read already occupy memory, so they are taken off the need: a need of 50 MB
    // with 10 MB read asks for 40 more. A refusal here still leaves the pane untouched.
    if (!roomFor({need.resident - bytes.size(), need.addressSpace - bytes.size()}, bytes.size())) return false;
    ReportProgress(1, 2);
    file = encoding ? DecodeTextFileAs(bytes, *encoding) : DecodeTextFile(bytes);
  }
  ShowFile(std::move(file), path);
  return true;
}

void Pane::ShowFile(TextFile file, const QString& path) {
  const ProgressSpan filling(0.1, 0.3);
  EnsureRoom(PaneInsertNeed(static_cast<std::uint64_t>(file.text.size()),
                            static_cast<std::uint64_t>(file.text.count(QLatin1Char('\n')))));
  edit_->ReplaceText(file);
  // Set last, so an exception while the edit is filled leaves the old name.
  fileName_ = path;
}

Pane::FileBytes Pane::SaveBytes(std::optional<TextEncoding> encoding) const {
  // No '?' may stand for a character in a file.
  const QString text = edit_->Text();
  const TextFormat wanted = encoding ? SaveFormatFor(edit_->Format(), *encoding) : edit_->Format();
  const TextFormat format = SaveFormat(text, wanted);
  // The format returned is the one really used, which can differ from wanted; PaneCommands::Save
  // compares its encoding to decide on the UTF-8 hint.
  return {EncodeTextFile(text, format), format};
}

void Pane::Copy() {
  edit_->selectAll();
  edit_->ensureCursorVisible();
  edit_->copy();
}

void Pane::Paste() { edit_->paste(); }

// The callbacks hold notes by reference, so it must outlive their use by the edit.
void Pane::ShowNotes(const BookNotes& notes) {
  if (direction_ == Direction::kTextToCodes) {
    edit_->SetExplainer(
        [&notes](const PaneEdit::LineWindow& window, int index) { return notes.CharNote(window, index); });
  } else {
    edit_->SetExplainer(
        [&notes](const PaneEdit::LineWindow& window, int index) { return notes.CodeNote(window, index); });
    // What would not come back is always marked.
    edit_->SetLossMarker([&notes](const PaneEdit::LineWindow& window,
                                  std::vector<std::pair<int, int>>& spans) { notes.LostCodes(window, spans); },
                         &BookNotes::LossColor);
  }
}

// Sets or clears only the marker for differing codes; the loss marker from ShowNotes is set
// separately.
void Pane::ShowMarks(const BookNotes* notes) {
  if (notes == nullptr) {
    edit_->SetMarker({}, nullptr);
    return;
  }
  edit_->SetMarker([notes](const PaneEdit::LineWindow& window,
                           std::vector<std::pair<int, int>>& spans) { notes->DifferentCodes(window, spans); },
                   &BookNotes::MarkColor);
}

// Format and view are read from the edit now, so text should come from the same state of the pane.
Pane::Kept Pane::Keep(QString text) const {
  return {std::move(text), fileName_, edit_->Format(), edit_->CurrentView()};
}

// Only the text goes: the edit's present format is handed back and fileName_ stays.
void Pane::Clear() { edit_->RestoreText(QString(), edit_->Format()); }

void Pane::Restore(const Kept& kept) {
  try {
    edit_->RestoreText(kept.text, kept.format);
  } catch (const std::bad_alloc&) {
    edit_->RestoreText(QString(), kept.format);  // empty rather than a part
  }
  // The view follows the text because its cursor positions refer to it.
  edit_->RestoreView(kept.view);
  fileName_ = kept.fileName;
  // RestoreText raises no textChanged, so the mirror has to be told that its bytes no longer match
  // the edit.
  mirror_->Invalidate();
}

void Pane::Write(QDataStream& out, const Kept& kept) { Write(out, kept, {kept.text}); }

void Pane::Write(QDataStream& out, const Kept& kept, const std::vector<QString>& text) {
  // QString goes as UTF-16 code units, so byte escapes and any lone
  // surrogate come back as they were.
  WriteText(out, text);
  // Read takes these fields in exactly this order and these widths, so a change here needs the
  // same change there.
  out << kept.fileName << static_cast<qint32>(kept.format.encoding) << kept.format.bom
      << static_cast<qint32>(kept.format.lineBreak) << qint32(kept.view.anchor) << qint32(kept.view.position)
      << qint32(kept.view.horizontal) << qint32(kept.view.vertical);
}

bool Pane::Read(QDataStream& in, Kept& kept) {
  qint32 encoding = 0;
  qint32 lineBreak = 0;
  qint32 view[4] = {};
  in >> kept.text >> kept.fileName >> encoding >> kept.format.bom >> lineBreak >> view[0] >> view[1] >> view[2] >>
      view[3];
  // One check serves the whole chain, since a QDataStream keeps its first error through later
  // reads.
  if (in.status() != QDataStream::Ok) return false;
  // Big5Hkscs is the highest value accepted; an encoding numbered above it would be refused until
  // this bound is raised.
  if (encoding < 0 || encoding > static_cast<qint32>(TextEncoding::Big5Hkscs)) return false;
  if (lineBreak < 0 || lineBreak > static_cast<qint32>(LineBreak::Cr)) return false;
  if (std::any_of(std::begin(view), std::end(view), [](qint32 v) { return v < 0; })) return false;
  // Converted only after the range checks. On an earlier false, kept may already hold a new text,
  // file name and bom, but its encoding, line break and view are unchanged.
  kept.format.encoding = static_cast<TextEncoding>(encoding);
  kept.format.lineBreak = static_cast<LineBreak>(lineBreak);
  kept.view = {view[0], view[1], view[2], view[3]};
  return true;
}

}  // namespace corvane
