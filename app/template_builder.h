// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Builds a fixed-size dialog from its template: title, font, size and the
// controls with their object names, texts, geometry and Tab order.

#include <QIcon>
#include <QList>

#include "app/dialog_template.h"

class QDialog;
class QWidget;

namespace corvane {

class TemplateBuilder {
 public:
  // Returns the controls in template order.
  static QList<QWidget*> Build(QDialog& dialog, const DialogTemplate& tmpl, const QIcon& icon);
};

}  // namespace corvane
