// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Qt's own texts (standard buttons, the file dialog and its questions) in
// Simplified Chinese whatever the locale, so that they match the programs'
// own texts.

class QCoreApplication;

namespace corvane {

// Installs Qt's Simplified Chinese translation into the application. False
// when the translation file cannot be loaded; Qt's English texts stay then.
bool InstallQtChinese(QCoreApplication& app);

}  // namespace corvane
