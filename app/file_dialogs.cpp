// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/file_dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QStandardPaths>

#include "app/encoding_choice.h"

namespace corvane {

namespace {

// Where a user keeps files, not the folder the program happened to start in.
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace

QString FileDialogs::ChoosePath(bool save, std::optional<TextEncoding>* encoding, TextEncoding current) {
  const QString textFilter = tr("Text file(*.txt)");
  const QString allFilter = tr("All files(*.*)");
  QFileDialog dialog(window_);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDirectory(QFileInfo(lastFolder_).isDir() ? lastFolder_ : DocumentsFolder());
  dialog.setNameFilters({textFilter, allFilter});
  dialog.selectNameFilter(textFilter);
  if (save) {
    if (!saveTitle_.isEmpty()) dialog.setWindowTitle(saveTitle_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a missing file is let through; the open then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  QComboBox* encodingBox = save ? AddSaveEncodingBox(dialog, current) : AddEncodingBox(dialog);
  // "*.*" means every file here, not only names with a dot as a glob would.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, allFilter](const QString& filter) {
    if (filter != allFilter) return;
    if (auto* model = dialog.findChild<QFileSystemModel*>()) model->setNameFilters({QStringLiteral("*")});
  });
  if (dialog.exec() != QDialog::Accepted) return {};
  if (encodingBox != nullptr) *encoding = ChosenEncoding(encodingBox);
  const QString chosen = dialog.selectedFiles().value(0);
  lastFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

QString FileDialogs::ChoosePdfPath(const QString& name) {
  const QString pdfFilter = tr("PDF file(*.pdf)");
  QFileDialog dialog(window_);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDirectory(QFileInfo(lastFolder_).isDir() ? lastFolder_ : DocumentsFolder());
  dialog.setNameFilters({pdfFilter, tr("All files(*.*)")});
  dialog.selectNameFilter(pdfFilter);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(name);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QString chosen = dialog.selectedFiles().value(0);
  lastFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

}  // namespace corvane
