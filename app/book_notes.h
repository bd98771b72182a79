// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// What the panes say about the two code books: the hover text of a code in
// the code pane and of a character in the hanzi pane, and the codes the
// code pane marks because the two books read them as different characters.
// Everything comes from telex-books.tsv (BookFacts); nothing here runs while
// a pane is translated.

#include <QColor>
#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

#include "app/pane_edit.h"
#include "translate/book_facts.h"
#include "translate/glosses.h"

class QPalette;

namespace corvane {

class BookNotes {
 public:
  // The facts, or why there are none (the hover text then says so).
  void SetFacts(BookFacts facts) {
    facts_ = std::move(facts);
    unreadable_.clear();
  }
  void SetUnreadable(const QString& why) {
    facts_ = BookFacts();
    unreadable_ = why;
  }
  const BookFacts& Facts() const { return facts_; }
  // Each character's reading and English gloss, added to its hover text;
  // none (the default) for readers of Chinese.
  void SetGlosses(Glosses glosses) { glosses_ = std::move(glosses); }
  // The facts from telex-books.tsv in the data folders; the hover text
  // says why when it cannot be read.
  void ReadFacts();
  // The glosses from glosses-en.tsv; without them the hover texts are as
  // readers of Chinese see them.
  void ReadGlosses();

  // Empty where index is on no code (four digits that end a token, after a
  // byte that lets them be read as a code, as the translation reads them).
  QString CodeNote(const PaneEdit::LineWindow& window, int index) const;
  // Empty for ASCII and byte escapes.
  QString CharNote(const PaneEdit::LineWindow& window, int index) const;
  // The spans of the codes that read as different characters in the two books.
  void DifferentCodes(const PaneEdit::LineWindow& window, std::vector<std::pair<int, int>>& spans) const;
  // The spans of what a translation back to characters would lose: codes
  // that no book holds, and digits run together with a code ("1872" typed
  // before 年 makes 18721628, which reads back as digits alone).
  void LostCodes(const PaneEdit::LineWindow& window, std::vector<std::pair<int, int>>& spans) const;

  // A quiet colour that stands out from the palette's base, light or dark.
  static QColor MarkColor(const QPalette& palette);
  // A warmer colour for the losses, as clear on either base.
  static QColor LossColor(const QPalette& palette);

 private:
  // The gloss lines of the characters a code reads as; none without glosses.
  QString CodeGlosses(const CodeReadings& r) const;

  BookFacts facts_;
  Glosses glosses_;
  QString unreadable_;
};

}  // namespace corvane
