// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The reading of a telegram: one row per character of the hanzi pane, with
// its code in the chosen book, what that code reads in the other book where
// that differs, and the character's Mandarin reading and English gloss.
// Made from the same table the panes translate with, so a row's code is the
// one the code pane shows.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

#include "app/code_book.h"
#include "translate/book_facts.h"
#include "translate/glosses.h"
#include "translate/telegraph_table.h"

namespace corvane {

struct ReadingRow {
  QString code;       // empty when the table has none
  QString character;
  QString otherBook;  // the code's text in the other book; empty when the same
  QString mandarin;
  QString gloss;
};

struct ReadingSources {
  const TelegraphTable* table = nullptr;
  const BookFacts* facts = nullptr;
  const Glosses* glosses = nullptr;  // none: no readings or glosses
  CodeBook book = CodeBook::Mainland;
};

struct Reading {
  std::vector<ReadingRow> rows;
  bool cut = false;  // the text has more characters than the rows
};

// The rows of text's characters beyond ASCII (spaces and line breaks left
// out), up to `most` of them.
Reading ReadText(QStringView text, const ReadingSources& sources, int most);

// The book's name in the user's language: 大陆码本, 台湾码本.
QString BookName(CodeBook book);
// The heading of a reading: its title with the book named.
QString ReadingTitle(CodeBook book);
// The column headings; the gloss's only when `gloss`.
QStringList ReadingHeadings(CodeBook book, bool gloss);
// A row's fields, in the headings' order.
QStringList ReadingFields(const ReadingRow& row, bool gloss);

}  // namespace corvane
