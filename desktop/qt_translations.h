// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The programs' language, and Qt's own texts (standard buttons, the file
// dialog and its questions) in the same one. The Simplified Chinese texts
// in the sources are the interface itself; Traditional Chinese and English
// come from the translation files in the data folder.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace corvane {

enum class Language {
  Simplified,   // the source texts, as they are written
  Traditional,  // Taiwan, Hong Kong, Macao
  English,
};

// The language for the desktop's list of languages (BCP 47 tags, most
// wanted first, as QLocale::uiLanguages gives them): the first one the
// programs have wins, as gettext does with LANGUAGE. No language at all
// (the C or POSIX locale) keeps the source texts; a list with none of ours
// gets English.
Language ChooseLanguage(const QStringList& uiLanguages);

// The folder the translation files are read from: "translations" in the
// installed data folder.
QString TranslationsFolder();

// Chooses the language from QLocale::system() and installs the programs'
// and Qt's translations for it into the application. False when a file the
// language needs cannot be loaded; the texts that have no translation then
// stay as written.
bool InstallTranslations(QCoreApplication& app);
// The language the last InstallTranslations chose (Simplified before it).
Language InstalledLanguage();

}  // namespace corvane
