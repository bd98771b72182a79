// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Answers the next modal message box by clicking the button with the given
// object name (a box of buttons of its own) or the standard button, and
// records what it showed.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

class BoxAnswer : public QObject {
 public:
  explicit BoxAnswer(QString button) : button_(std::move(button)) { Watch(); }
  explicit BoxAnswer(QMessageBox::StandardButton button) : standard_(button) { Watch(); }

  bool seen = false;
  QString name;  // the box's object name
  QString text;
  QString informative;

 private:
  void Watch() {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      timer_.stop();
      seen = true;
      name = box->objectName();
      text = box->text();
      informative = box->informativeText();
      QAbstractButton* button =
          button_.isEmpty() ? box->button(standard_) : box->findChild<QAbstractButton*>(button_);
      if (button == nullptr) {
        qWarning("no button %s in the box", qPrintable(button_));
        box->reject();
        return;
      }
      button->click();
    });
    timer_.start();
  }

  QString button_;
  QMessageBox::StandardButton standard_ = QMessageBox::Ok;
  QTimer timer_;
};
