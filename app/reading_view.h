// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The reading view: a window beside the main one that shows the telegram
// as a table, one row per character (reading_rows.h), and follows the
// panes as they change. Its table can be copied, saved as CSV or HTML,
// printed or saved as PDF. The gloss column is shown to readers of English
// and, on request, to the others.

#include <QDialog>
#include <QString>

#include <functional>

#include "app/reading_export.h"
#include "app/reading_rows.h"

class QCheckBox;
class QLabel;
class QTableWidget;
class QTimer;

namespace corvane {

class ReadingView : public QDialog {
  Q_OBJECT
 public:
  // What the view reads from: the hanzi pane's text and the sources of its
  // rows, asked each time it is brought up to date.
  struct Panes {
    std::function<QString()> text;
    std::function<ReadingSources()> sources;
  };
  // The rows shown at most; a longer text says so under the table.
  static constexpr int kMostRows = 5000;

  ReadingView(Panes panes, QWidget* parent = nullptr);

  // The panes changed: the table follows once the typing pauses.
  void PanesChanged();
  // Brings the table up to date now.
  void Refresh();
  // The table as the exports take it, with the gloss column as shown.
  ReadingTable Table() const;
  bool GlossShown() const;

  // The save dialog: the chosen path, or empty when cancelled. The file is
  // HTML when the name ends in .html or .htm, else CSV. Replaceable, as are
  // the PDF's, so that a test supplies the path.
  std::function<QString()> ChooseSavePath;
  std::function<QString()> ChoosePdfPath;

  void OnCopy();
  void OnSave();
  void OnPrint();
  void OnSavePdf();

 private:
  QString DefaultChoosePath(bool pdf);
  void Write(const QString& path, const QByteArray& bytes);

  Panes panes_;
  Reading reading_;
  CodeBook book_ = CodeBook::Mainland;
  QTableWidget* table_ = nullptr;
  QCheckBox* gloss_ = nullptr;
  QLabel* note_ = nullptr;
  QTimer* refresh_ = nullptr;
  QString lastFolder_;
};

}  // namespace corvane
