// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The print commands: a pane, or both panes on one page, to the default
// printer on a worker thread. Without a default printer, the box that says
// so offers the pages as a PDF file.

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <string>

#include "print/print_queue.h"

class QWidget;

namespace corvane {

class FileDialogs;
class PaneCommands;
class PaneEdit;

class PrintCommands {
  // The main window's texts.
  Q_DECLARE_TR_FUNCTIONS(CTranslatorDlg)

 public:
  // window: the boxes' parent; queue: the window's, which the worker takes
  // its requests from; commands: the edge that shows a file error.
  PrintCommands(QWidget* window, PaneEdit* hanzi, PaneEdit* code, const std::shared_ptr<PrintQueue>& queue,
                PaneCommands& commands, FileDialogs& dialogs);

  void PrintHanzi();
  void PrintCode();
  void PrintBoth();

 private:
  // pdfName (UTF-8, translated here) is the PDF file's name at first.
  void Print(std::string text, const char* titleFormat, const char* pdfName);
  void SavePdf(const std::string& text, const std::string& title, const QString& name);

  QWidget* window_;
  PaneEdit* hanzi_;
  PaneEdit* code_;
  const std::shared_ptr<PrintQueue>& queue_;
  PaneCommands& commands_;
  FileDialogs& dialogs_;
};

}  // namespace corvane
