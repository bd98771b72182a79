// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Where the programs find the files that come with them (telex.dat,
// HELP.TXT): by bare name in the working folder first, so that a table of
// the user's own wins, then in the installed data folder, so that a program
// started from anywhere still finds its data. The installed folder is
// compiled in relative to the executable's folder, so a relocated install
// finds its own. These are data_folders.h's rules for Qt's text.

#include <QString>
#include <QStringList>

namespace corvane {

// The installed data folder, as an absolute path.
QString InstalledDataFolder();
// Points the search at another installed folder; an empty folder restores
// the compiled-in one. For tests, which cannot move their executable.
void SetInstalledDataFolder(const QString& folder);

// The folders searched, in order, as absolute paths, each once.
QStringList DataFolders();

// The name to open the data file by: the bare name when the working folder
// has it, else its path in the installed folder when that has it, else the
// bare name again, so that the open fails naming the file as it always did.
QString LocateDataFile(const QString& name);

}  // namespace corvane
