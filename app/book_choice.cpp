// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/book_choice.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>


namespace corvane {

// Builds a row with a labelled code book box and a reading button, and reports the user's pick
// through Chosen. Each item carries its CodeBook as item data, so picks and Show go by that value,
// not by position. The controls belong to the window; AddBelow places them once the window has its
// height.
BookChoice::BookChoice(QWidget* window) : QObject(window) {
  label_ = new QLabel(tr("码本(&B):"), window);
  box_ = new QComboBox(window);
  box_->setObjectName(QStringLiteral("IDC_BOOK"));
  box_->setAccessibleName(tr("码本"));
  box_->setAccessibleDescription(tr("选择翻译所用的码本"));
  box_->addItem(Name(CodeBook::Mainland), static_cast<int>(CodeBook::Mainland));
  box_->addItem(Name(CodeBook::Taiwan), static_cast<int>(CodeBook::Taiwan));
  box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  label_->setBuddy(box_);
  reading_ = new QPushButton(tr("读法(&R)..."), window);
  reading_->setObjectName(QStringLiteral("IDC_READING"));
  reading_->setAccessibleName(tr("电报读法"));
  reading_->setAccessibleDescription(tr("逐字列出电码、汉字、读音和释义，可复制、存盘或打印"));
  reading_->setAutoDefault(false);
  connect(box_, &QComboBox::activated, this,
          [this](int index) { emit Chosen(static_cast<CodeBook>(box_->itemData(index).toInt())); });
}

QString BookChoice::Name(CodeBook book) { return book == CodeBook::Taiwan ? tr("台湾码本") : tr("大陆码本"); }

// Sets the box without emitting Chosen, which hangs on activated, a signal Qt sends only for the
// user's own picks; the blocker holds back the box's index change signals as well.
void BookChoice::Show(CodeBook book) {
  const QSignalBlocker blocker(box_);
  box_->setCurrentIndex(box_->findData(static_cast<int>(book)));
}

void BookChoice::AddBelow(QWidget& window, int left, int right) {
  const int h = std::max({box_->sizeHint().height(), reading_->sizeHint().height(), label_->sizeHint().height()});
  // Read before the window grows: the old height is the row's top.
  const int y = window.height();
  // As far below the row as the panes are from the window's left.
  window.setFixedSize(window.width(), y + h + left);
  const QSize label = label_->sizeHint();
  // Centred on the row: a label 20 high in a row of 30 starts 5 below its top.
  label_->setGeometry(left, y + (h - label.height()) / 2, label.width(), label.height());
  box_->setGeometry(left + label.width() + 4, y, box_->sizeHint().width(), h);
  const int button = reading_->sizeHint().width();
  reading_->setGeometry(right - button, y, button, h);
}

}  // namespace corvane
