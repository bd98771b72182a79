// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The name the save dialog proposes for a sound: the text's first words, as
// a file name that every desktop's file system takes.

#include <QString>

namespace corvane {

// Up to kWords words of letters and digits, joined by spaces and at most
// kLength characters, with ".wav"; "morse.wav" for text without any.
QString WavFileName(const QString& text);

inline constexpr int kWavNameWords = 4;
inline constexpr int kWavNameLength = 40;

}  // namespace corvane
