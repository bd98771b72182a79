// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/kept_lines.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDialog>
#include <QIODevice>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSessionManager>

#include "edge/quit_signals.h"
#include "edge/state_keeper.h"

namespace corvane {

KeptLines::KeptLines(QDialog* dialog, QLineEdit* plain, QLineEdit* morse)
    : QObject(dialog),
      dialog_(dialog),
      plain_(plain),
      morse_(morse),
      keeper_(std::make_unique<StateKeeper>(QStringLiteral("morse"))) {
  // With both lines empty the job is empty too, so there is no payload to write.
  keeper_->Take = [this]() -> StateKeeper::Job {
    if (plain_->text().isEmpty() && morse_->text().isEmpty()) return {};
    // The job holds copies of the texts and cursor places, so it does not touch the widgets when
    // it runs.
    return [plain = plain_->text(), morse = morse_->text(), plainAt = plain_->cursorPosition(),
            morseAt = morse_->cursorPosition()](QDataStream& out) {
      // Restore reads these four in the same order and types; change both together.
      out << plain << morse << qint32(plainAt) << qint32(morseAt);
    };
  };
  // Runs before textChanged is connected, so putting the kept text back does not count as a
  // change.
  Restore();
  for (QLineEdit* edit : {plain_, morse_})
    connect(edit, &QLineEdit::textChanged, keeper_.get(), &StateKeeper::NoteChange);
  connect(dialog_, &QDialog::finished, keeper_.get(), &StateKeeper::WriteNow);
  // Writes first, then closes the dialog as a cancel would.
  OnQuitSignals(dialog_, [this] {
    keeper_->WriteNow();
    dialog_->reject();
  });
  // The session signals belong to QGuiApplication; the cast gives null for a plain core
  // application, and they are skipped.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(gui, &QGuiApplication::commitDataRequest, keeper_.get(), &StateKeeper::WriteNow);
    connect(gui, &QGuiApplication::saveStateRequest, keeper_.get(), &StateKeeper::WriteNow);
  }
}

KeptLines::~KeptLines() = default;

void KeptLines::Restore() {
  StateKeeper::Found found = keeper_->TakeNewest();
  using What = StateKeeper::Found::What;
  if (found.what == What::Copy) {
    QDataStream in(found.payload);
    StateKeeper::SetUp(in);
    QString plain;
    QString morse;
    qint32 plainAt = 0;
    qint32 morseAt = 0;
    in >> plain >> morse >> plainAt >> morseAt;
    // A short payload fails the status and a long one fails atEnd, so the edits are touched only
    // after a whole, exact read.
    if (in.status() == QDataStream::Ok && in.atEnd()) {
      plain_->setText(plain);
      morse_->setText(morse);
      // The cursor goes last, because setText moves it to the end of the line.
      plain_->setCursorPosition(plainAt);
      morse_->setCursorPosition(morseAt);
      return;
    }
    // A copy that does not parse is moved away and then reported below like one the keeper found
    // damaged.
    found.what = What::Damaged;
    found.setAside = keeper_->SetAside();
  }
  if (found.what == What::Nothing) return;
  const QString why = found.what == What::Newer ? QString::fromUtf8("它来自较新的版本，")
                                                 : QString::fromUtf8("它已损坏，");
  QMessageBox box(QMessageBox::Warning, dialog_->windowTitle(),
                  QString::fromUtf8("上次关闭时保留的内容无法读取：") + why +
                      QString::fromUtf8("已移到\n%1\n两行从空白开始。").arg(found.setAside),
                  QMessageBox::Ok, dialog_);
  // Blocks until the user closes the box, and the constructor with it.
  box.exec();
}

}  // namespace corvane
