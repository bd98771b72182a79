// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/kept_lines.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIODevice>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSessionManager>
#include <QStandardPaths>

#include "desktop/close_unkept_box.h"
#include "desktop/memory_room.h"
#include "desktop/quit_signals.h"
#include "desktop/state_keeper.h"
#include "files/byte_file.h"
#include "files/file_exception.h"
#include "morse/window/kept_lines_payload.h"

namespace corvane {

// Carries the text and cursor positions of the dialog's two line edits from one run to the next
// through a StateKeeper. Take gives it a snapshot, textChanged tells it of edits, and Restore
// fills the fields during construction, before textChanged is connected, so that filling them does
// not count as an edit. While keeping fails, MayClose and OnCommitData ask before the lines are
// lost, and SaveElsewhere offers a file instead. A quit signal sets closingAnyway_, which skips
// the question in MayClose.
KeptLines::KeptLines(QDialog* dialog, QLineEdit* plain, QLineEdit* morse)
    : QObject(dialog),
      dialog_(dialog),
      plain_(plain),
      morse_(morse),
      status_(dialog->findChild<QLabel*>(QStringLiteral("IDC_SOUND_STATUS"))),
      keeper_(std::make_unique<StateKeeper>(QStringLiteral("morse"))) {
  keeper_->Take = [this]() -> StateKeeper::Job {
    if (plain_->text().isEmpty() && morse_->text().isEmpty()) return {};
    // The job holds copies of both texts and positions, so it does not touch the widgets when it
    // runs.
    return [lines = KeptLinesPayload{plain_->text(), morse_->text(), plain_->cursorPosition(),
                                     morse_->cursorPosition()}](QDataStream& out) { lines.Write(out); };
  };
  // A replaceable callable; an empty path means that the user cancelled.
  ChooseSavePath = [this] {
    QFileDialog dialog(dialog_, tr("保存两行的内容"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.setNameFilters({tr("Text file(*.txt)"), tr("All files(*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  connect(keeper_.get(), &StateKeeper::TroubleChanged, this, &KeptLines::ShowTrouble);
  Restore();
  // Only text counts as a change; a cursor that merely moved is picked up by the next snapshot.
  for (QLineEdit* edit : {plain_, morse_})
    connect(edit, &QLineEdit::textChanged, keeper_.get(), &StateKeeper::NoteChange);
  OnQuitSignals(dialog_, [this] {
    // Set before reject, so that MayClose, if asked on the way out, shows no box.
    closingAnyway_ = true;
    // Still starting, behind a box: that box and the dialog's own loop,
    // when it comes, end at once.
    if (!dialog_->isVisible()) {
      keeper_->WriteNow();
      QCoreApplication::exit(0);
    }
    dialog_->reject();
  });
  // Session signals exist only on a QGuiApplication, hence the cast.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(gui, &QGuiApplication::commitDataRequest, this, &KeptLines::OnCommitData);
    connect(gui, &QGuiApplication::saveStateRequest, keeper_.get(), &StateKeeper::WriteNow);
  }
}

// Defined here because the smart pointer needs the complete StateKeeper type to delete it.
KeptLines::~KeptLines() = default;

void KeptLines::Restore() {
  const StateKeeper::Restored restored = keeper_->Restore([this](QDataStream& in) {
    KeptLinesPayload lines;
    // Unreadable data is turned down before either field has been touched.
    if (!lines.Read(in)) return false;
    // Asked for before the fields change: 8 bytes for each UTF-16 unit of both lines, so 1500
    // units make 12000 in each figure.
    EnsureRoom({static_cast<std::uint64_t>(lines.plain.size() + lines.morse.size()) * 8,
                static_cast<std::uint64_t>(lines.plain.size() + lines.morse.size()) * 8});
    plain_->setText(lines.plain);
    morse_->setText(lines.morse);
    // After the texts, since setText moves the cursor to the end.
    plain_->setCursorPosition(lines.plainAt);
    morse_->setCursorPosition(lines.morseAt);
    return true;
  });
  for (const StateKeeper::Found& found : restored.problems) {
    QString text = StateKeeper::FoundText(found);
    if (!restored.restored) text += QLatin1Char('\n') + tr("两行从空白开始。");
    QMessageBox box(QMessageBox::Warning, dialog_->windowTitle(), text, QMessageBox::Ok, dialog_);
    box.exec();
  }
  if (StateKeeper::OpenWindowFor)
    for (const QString& copy : restored.others) StateKeeper::OpenWindowFor(copy);
  const StateKeeper::Trouble trouble = keeper_->Problem();
  // These two kinds of trouble get a box at once; others show only in the status line, through
  // ShowTrouble.
  if (trouble.what == StateKeeper::Trouble::What::NotOwned || trouble.what == StateKeeper::Trouble::What::NotAFolder) {
    QMessageBox box(QMessageBox::Warning, dialog_->windowTitle(), StateKeeper::TroubleText(trouble), QMessageBox::Ok,
                    dialog_);
    box.setInformativeText(tr("两行的内容不会保留。关闭窗口前，会先询问是否另存。"));
    box.exec();
  }
  ShowTrouble();
}

void KeptLines::ShowTrouble() {
  if (status_ == nullptr) return;
  const QString text = keeper_->Failing() ? StateKeeper::TroubleText(keeper_->Problem()) : QString();
  // The sound's own messages stay, unless they replaced one of these.
  if (text.isEmpty() && status_->text() != shown_) return;
  status_->setText(text);
  // Remembered so that, once the trouble is over, the label is cleared only if it still shows this
  // text.
  shown_ = text;
}

bool KeptLines::MayClose() {
  // Written first, so that Unkept judges by the newest attempt. The question comes last and only
  // when the lines would be lost.
  keeper_->WriteNow();
  return closingAnyway_ || !Unkept() || Ask();
}

bool KeptLines::Unkept() const {
  // Two empty lines have nothing to lose, even while keeping fails.
  return keeper_->Failing() && !(plain_->text().isEmpty() && morse_->text().isEmpty());
}

bool KeptLines::Ask() {
  switch (AskCloseUnkept(dialog_, dialog_->windowTitle(), tr("两行的内容没有保留下来，关闭后将会丢失。"),
                         StateKeeper::TroubleText(keeper_->Problem()), tr("把两行的内容另存为文件"))) {
    case UnkeptChoice::CloseAnyway:
      return true;
    case UnkeptChoice::SaveElsewhere:
      // Closing then depends on the save: a cancelled or failed one keeps the dialog open.
      return SaveElsewhere();
    case UnkeptChoice::KeepOpen:
      break;
  }
  return false;
}

bool KeptLines::SaveElsewhere() {
  const QString path = ChooseSavePath();
  if (path.isEmpty()) return false;
  // Both lines as UTF-8 text, one to a line.
  const QByteArray text = (plain_->text() + QStringLiteral("\n") + morse_->text() + QStringLiteral("\n")).toUtf8();
  try {
    // The view points into text, which lives until the save returns.
    ByteFile::Save(path, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  } catch (const FileException& error) {
    QMessageBox box(QMessageBox::Critical, dialog_->windowTitle(), error.ErrorMessage(), QMessageBox::Ok, dialog_);
    box.exec();
    return false;
  }
  return true;
}

void KeptLines::OnCommitData(QSessionManager& manager) {
  keeper_->WriteNow();
  // A box may be shown only after the session manager allows interaction; release then hands
  // control back to it, whatever the answer was.
  if (!Unkept() || !manager.allowsInteraction()) return;
  // Keeping the dialog open keeps the session too.
  if (!Ask()) manager.cancel();
  manager.release();
}

}  // namespace corvane
