// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "table_file.h"

#include "encoding/qt_utf8.h"
#include "files/data_folders.h"

namespace telecode {

LocatedTable LocateTable(const std::string& table) {
  if (table.find('/') != std::string::npos) return {table, {}};
  // The name as brannic's Qt would pass it on.
  LocatedTable file{corvane::LocateDataPath(corvane::Utf8AsQt(table)), {}};
  if (!corvane::PathExists(file.path)) {
    for (const std::string& folder : corvane::DataFolderPaths()) {
      if (!file.lookedIn.empty()) file.lookedIn += ", ";
      file.lookedIn += folder;
    }
  }
  return file;
}

}  // namespace telecode
