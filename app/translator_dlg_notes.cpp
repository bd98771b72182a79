// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The main window's notes on the two code books: hover texts in both panes
// and the marks in the code pane. Both are asked for only while painting or
// hovering, never during a translation.
#include <QAction>
#include <QEvent>

#include "edge/byte_file.h"
#include "edge/file_exception.h"
#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "edge/data_files.h"

namespace {

const QString kFactsFile = QStringLiteral("telex-books.tsv");

}  // namespace

void CTranslatorDlg::ReadBookFacts() {
  try {
    corvane::BookFactsError error;
    auto facts = corvane::BookFacts::Parse(corvane::ByteFile::Read(corvane::LocateDataFile(kFactsFile)), &error);
    if (facts) {
      notes_.SetFacts(std::move(*facts));
    } else {
      notes_.SetUnreadable(QString::fromUtf8("%1 第 %2 行有误").arg(kFactsFile).arg(error.line));
    }
  } catch (const corvane::FileException& error) {
    notes_.SetUnreadable(QString::fromUtf8("无法读取 ") + kFactsFile + QString::fromUtf8("：") + error.ErrorMessage());
  }
}

void CTranslatorDlg::AddNotes() {
  ReadBookFacts();
  CodeEdit->SetExplainer([this](const corvane::PaneEdit::LineWindow& window, int index) {
    return notes_.CodeNote(window, index);
  });
  HanziEdit->SetExplainer([this](const corvane::PaneEdit::LineWindow& window, int index) {
    return notes_.CharNote(window, index);
  });
  const bool on = corvane::SavedMarkDifferentCodes();
  markDifferent_->setChecked(on);
  ShowMarks(on);
}

void CTranslatorDlg::OnMarkDifferentCodes(bool on) {
  markDifferent_->setChecked(on);
  corvane::SaveMarkDifferentCodes(on);
  ShowMarks(on);
}

void CTranslatorDlg::ShowMarks(bool on) {
  if (!on) {
    CodeEdit->SetMarker({}, nullptr);
    return;
  }
  CodeEdit->SetMarker(
      [this](const corvane::PaneEdit::LineWindow& window, std::vector<std::pair<int, int>>& spans) {
        notes_.DifferentCodes(window, spans);
      },
      &corvane::BookNotes::MarkColor);
}
