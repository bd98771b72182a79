// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/about_dlg.h"

#include <QPushButton>

#include "app/dialog_template.h"
#include "app/program_icon.h"
#include "app/template_builder.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("IDD_ABOUTBOX"));
  corvane::TemplateBuilder::Build(*this, corvane::AboutBoxTemplate(), corvane::ProgramIcon());
  // Enter and Esc close the box through QDialog's own accept and reject.
  auto* ok = findChild<QPushButton*>(QStringLiteral("IDOK"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
