// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// IDR_MAINFRAME: the icon of brannic's windows.

#include <QIcon>

namespace corvane {

QIcon ProgramIcon();

}  // namespace corvane
