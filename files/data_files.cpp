// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "files/data_files.h"

#include <QFile>

#include "files/data_folders.h"

namespace corvane {
namespace {

// Puts Qt's text in front of the byte-path search: names go in through QFile::encodeName and paths
// come back through QFile::decodeName, so no search rule is kept here. An empty folder stays empty
// on the way, which restores the compiled-in one.
std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString Text(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

QString InstalledDataFolder() { return Text(InstalledDataPath()); }

void SetInstalledDataFolder(const QString& folder) { SetInstalledDataPath(Bytes(folder)); }

QStringList DataFolders() {
  QStringList folders;
  for (const std::string& folder : DataFolderPaths()) folders << Text(folder);
  return folders;
}

QString LocateDataFile(const QString& name) { return Text(LocateDataPath(Bytes(name))); }

}  // namespace corvane
