// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "edge/data_files.h"

#include <QDir>
#include <QFileInfo>

namespace corvane {
namespace {

QString& InstalledOverride() {
  static QString folder;
  return folder;
}

// The executable's folder. Read from the process itself rather than from
// QCoreApplication, which telecode does not create.
QString ExecutableFolder() {
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

}  // namespace

QString InstalledDataFolder() {
  if (!InstalledOverride().isEmpty()) return QDir::cleanPath(QDir(InstalledOverride()).absolutePath());
  return QDir::cleanPath(ExecutableFolder() + QLatin1Char('/') + QStringLiteral(CORVANE_DATADIR_FROM_BINDIR));
}

void SetInstalledDataFolder(const QString& folder) { InstalledOverride() = folder; }

QStringList DataFolders() {
  QStringList folders{QDir::currentPath()};
  const QString installed = InstalledDataFolder();
  // Started in the data folder itself, the program looks there only once.
  const QString same = QFileInfo(installed).canonicalFilePath();
  if (same.isEmpty() || same != QFileInfo(folders.front()).canonicalFilePath()) folders << installed;
  return folders;
}

QString LocateDataFile(const QString& name) {
  if (QFileInfo::exists(name)) return name;
  const QString installed = QDir(InstalledDataFolder()).filePath(name);
  if (QFileInfo::exists(installed)) return installed;
  return name;
}

}  // namespace corvane
