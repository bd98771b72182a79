// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "table_file.h"

#include <QFile>
#include <QFileInfo>

#include "edge/data_files.h"

namespace telecode {

// Resolves a bare table name through the data folders, while a name containing a slash is returned
// as given, with no check that it exists.
LocatedTable LocateTable(const std::string& table) {
  if (table.find('/') != std::string::npos) return {table, {}};
  const QString located = corvane::LocateDataFile(QFile::decodeName(table.c_str()));
  LocatedTable file{QFile::encodeName(located).toStdString(), {}};
  // Filled only on failure, so an empty lookedIn doesn't prove that a path with a slash exists.
  if (!QFileInfo::exists(located))
    file.lookedIn = QFile::encodeName(corvane::DataFolders().join(QStringLiteral(", "))).toStdString();
  return file;
}

}  // namespace telecode
