// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Where the programs find the files that come with them, without Qt:
// data_files.h tells the rules, and gives the same for Qt's text. Paths
// are bytes; those the system gives (the working folder, the executable)
// are read as Qt reads file names (qt_utf8.h), so every program names the
// same folders alike.

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The installed data folder, as an absolute path.
std::string InstalledDataPath();
// Points the search at another installed folder; empty restores the
// compiled-in one.
void SetInstalledDataPath(std::string folder);

// The folders searched, in order, as absolute paths, each once.
std::vector<std::string> DataFolderPaths();

// The name to open the data file by: the bare name when the working folder
// has it, else its path in the installed folder when that has it, else the
// bare name again.
std::string LocateDataPath(const std::string& name);

// True when the file exists (a link counts by what it points to).
bool PathExists(const std::string& path);

// The path with "." and ".." and doubled or trailing separators taken out,
// as far as they go, as QDir::cleanPath does.
std::string CleanPath(std::string_view path);

}  // namespace corvane
