// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The box both windows show when what they hold could not be kept and
// closing would lose it, and the named box buttons it is made of.
#pragma once

#include <QMessageBox>
#include <QString>

class QPushButton;
class QWidget;

namespace corvane {

// A box button with its id and a name a screen reader says.
QPushButton* AddBoxButton(QMessageBox& box, const QString& text, QMessageBox::ButtonRole role, const char* id,
                          const QString& name);

enum class UnkeptChoice { KeepOpen, SaveElsewhere, CloseAnyway };

// lost: what is lost, in the window's words; trouble: why it was not kept;
// saveName: what «另存为» saves, for a screen reader. Escape keeps it open.
UnkeptChoice AskCloseUnkept(QWidget* parent, const QString& title, const QString& lost, const QString& trouble,
                            const QString& saveName);

}  // namespace corvane
