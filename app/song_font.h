// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// "宋体", the font of the dialogs and of printing, is rarely installed
// here; a Song-style CJK font stands in for it.

#include <QString>

namespace corvane {

// The family name that the windows and the printout ask for.
QString SongFamily();

// Registers the stand-ins for SongFamily() once; safe to call again and
// from the print worker's set-up.
void RegisterSongSubstitution();

}  // namespace corvane
