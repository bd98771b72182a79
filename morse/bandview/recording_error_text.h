// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Why a recording could not be read, in the window's language: the main
// reader and the band panel read the same file and must say it alike.
#pragma once

#include <QString>

namespace corvane {

struct AudioFileError;

QString RecordingErrorText(const AudioFileError& error, const QString& path);

}  // namespace corvane
