// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The window's own file dialogs: open (with the encoding box), save, and
// save as PDF. Each starts in the folder a file was chosen in last in this
// run, or in the user's documents.

#include <QCoreApplication>
#include <QString>

#include <optional>

#include "encoding/text_format.h"

class QWidget;

namespace corvane {

class FileDialogs {
  // The main window's texts.
  Q_DECLARE_TR_FUNCTIONS(CTranslatorDlg)

 public:
  // window: the dialogs' parent.
  explicit FileDialogs(QWidget* window) : window_(window) {}

  // An empty path means cancelled. The open dialog sets encoding to the
  // one named in it (empty to detect).
  QString ChooseOpenPath(std::optional<TextEncoding>& encoding) { return ChoosePath(false, &encoding); }
  // The save dialog offers the encoding too, `current` (the pane's) chosen
  // at first; it sets encoding to the one named in it.
  QString ChooseSavePath(TextEncoding current, std::optional<TextEncoding>& encoding) {
    return ChoosePath(true, &encoding, current);
  }
  QString ChoosePdfPath(const QString& name);
  // The save dialog's title, when not the usual; empty for the usual.
  void SetSaveTitle(const QString& title) { saveTitle_ = title; }

 private:
  QString ChoosePath(bool save, std::optional<TextEncoding>* encoding, TextEncoding current = TextEncoding::Cp936);

  QWidget* window_;
  QString lastFolder_;
  QString saveTitle_;
};

}  // namespace corvane
