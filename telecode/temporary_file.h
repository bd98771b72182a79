// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A file of the run's own in TMPDIR (or /tmp) that no one else can open
// and nothing is left of when it is closed.

namespace telecode {

// Opened for reading and writing; -1 with errno on failure. Where the
// system makes no unnamed file, a named one is unlinked at once.
int OpenUnnamedTemporary();

}  // namespace telecode
