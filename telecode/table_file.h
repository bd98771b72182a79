// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Which file telecode reads its table from.

#include <string>

namespace telecode {

struct LocatedTable {
  // The path to open.
  std::string path;
  // When a bare name was found in no folder: the folders looked in, for the
  // error message; else empty.
  std::string lookedIn;
};

// A bare name (the default telex.dat) is looked for as brannic looks for it:
// in the working folder, then in the installed data folder. A name with a
// folder in it is taken as given.
LocatedTable LocateTable(const std::string& table);

}  // namespace telecode
