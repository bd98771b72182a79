// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Waits for the next modal message box, records what it shows and presses
// its OK button, so that a test can run a command that opens one.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

class BoxWatcher : public QObject {
 public:
  BoxWatcher() {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      timer_.stop();
      seen = true;
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->buttons().size();
      ownedBy = box->parentWidget();
      box->button(QMessageBox::Ok)->click();
    });
    timer_.start();
  }

  bool seen = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  qsizetype buttons = 0;
  QWidget* ownedBy = nullptr;

 private:
  QTimer timer_;
};
