// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The two code books the user can choose between, each a table file of its
// own, and the choices about them as the user's settings keep them for the
// next start.

#include <QString>
#include <QStringList>

namespace corvane {

enum class CodeBook { Mainland, Taiwan };

// The book's table, by bare name: telex.dat or telex-tw.dat.
QString CodeBookFile(CodeBook book);

// The book for a desktop whose languages are these (BCP 47 tags, most
// wanted first): the Taiwan book, also Hong Kong's and Macao's, when the
// first is Traditional Chinese (zh-TW, zh-HK, zh-MO, zh-Hant), else the
// mainland book.
CodeBook DefaultCodeBook(const QStringList& uiLanguages);
// The book chosen last; the desktop's default when none was chosen yet.
CodeBook SavedCodeBook();
void SaveCodeBook(CodeBook book);

// Whether the code pane marks the codes the two books read as different
// characters; on until the user turns it off.
bool SavedMarkDifferentCodes();
void SaveMarkDifferentCodes(bool on);

// Whether closing keeps the panes for the next start; on until turned off.
bool SavedKeepOnClose();
void SaveKeepOnClose(bool on);

}  // namespace corvane
