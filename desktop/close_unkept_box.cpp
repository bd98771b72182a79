// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "desktop/close_unkept_box.h"

#include <QCoreApplication>
#include <QPushButton>

namespace corvane {

// The object name gives code a fixed handle that doesn't change with the translated text, and the
// accessible name carries wording without the "&" mnemonic. The box owns the button, so the
// returned pointer must not outlive it.
QPushButton* AddBoxButton(QMessageBox& box, const QString& text, QMessageBox::ButtonRole role, const char* id,
                          const QString& name) {
  QPushButton* button = box.addButton(text, role);
  button->setObjectName(QString::fromUtf8(id));
  button->setAccessibleName(name);
  return button;
}

UnkeptChoice AskCloseUnkept(QWidget* parent, const QString& title, const QString& lost, const QString& trouble,
                            const QString& saveName) {
  QMessageBox box(QMessageBox::Warning, title, lost, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("IDD_CLOSE_UNKEPT"));
  box.setInformativeText(trouble);
  QPushButton* keepOpen = AddBoxButton(box, QCoreApplication::translate("corvane::CloseUnkeptBox", "不关闭(&K)"),
                                       QMessageBox::RejectRole, "IDC_KEEP_OPEN",
                                       QCoreApplication::translate("corvane::CloseUnkeptBox", "不关闭窗口"));
  QPushButton* save = AddBoxButton(box, QCoreApplication::translate("corvane::CloseUnkeptBox", "另存为(&S)..."),
                                   QMessageBox::AcceptRole, "IDC_SAVE_ELSEWHERE", saveName);
  QPushButton* close = AddBoxButton(box, QCoreApplication::translate("corvane::CloseUnkeptBox", "仍然关闭(&C)"),
                                    QMessageBox::DestructiveRole, "IDC_CLOSE_ANYWAY",
                                    QCoreApplication::translate("corvane::CloseUnkeptBox", "不保留内容，仍然关闭窗口"));
  // Enter and Escape both land on the choice that loses nothing, so a reflex key press can't
  // discard the content.
  box.setDefaultButton(keepOpen);
  box.setEscapeButton(keepOpen);
  box.exec();
  // With custom buttons the result of exec() is an opaque value, so the choice is read by
  // comparing the clicked button's pointer while the box still exists.
  if (box.clickedButton() == close) return UnkeptChoice::CloseAnyway;
  if (box.clickedButton() == save) return UnkeptChoice::SaveElsewhere;
  // Also the fallback for a dismissal without either button: closing needs an explicit click.
  return UnkeptChoice::KeepOpen;
}

}  // namespace corvane
