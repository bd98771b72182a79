// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/practice_window_part.h"

#include <QPushButton>
#include <QShortcut>

#include "desktop/anchored_geometry.h"
#include "morse/window/dialog_units.h"
#include "morse/window/practice_window.h"

namespace corvane {

PracticeWindowPart::PracticeWindowPart(QWidget* window, MorseSound* sound, const DialogUnits& units, int top)
    : QObject(window), window_(window), sound_(sound) {
  // Wide enough for "Practice…" and its Chinese, a little below the status line.
  open_ = new QPushButton(tr("练习(&P)…"), window);
  open_->setObjectName(QStringLiteral("IDC_PRACTICE_OPEN"));
  open_->setAccessibleName(tr("抄收练习"));
  open_->setAccessibleDescription(tr("打开练习窗口：科赫法课程、抄收评分和进度图表（Ctrl+L）"));
  open_->setAutoDefault(false);
  open_->setDefault(false);
  open_->setGeometry(units.ToPixels(QRect(12, top - 3, 56, 13)));
  // After the listening row, which lies between «收听» and this button.
  QWidget* before = window->findChild<QWidget*>(QStringLiteral("IDC_INPUT_DEVICE"));
  if (before == nullptr) before = window->findChild<QWidget*>(QStringLiteral("IDC_LISTEN"));
  if (before != nullptr) QWidget::setTabOrder(before, open_);

  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), window);
  connect(shortcut, &QShortcut::activated, this, &PracticeWindowPart::OnOpen);
  connect(open_, &QPushButton::clicked, this, &PracticeWindowPart::OnOpen);
}

void PracticeWindowPart::AddTo(AnchoredGeometry& geometry) { geometry.Add(open_, {0, 0, 1, 0}); }

void PracticeWindowPart::OnOpen() {
  if (!practice_) practice_ = new PracticeWindow(sound_, window_);
  practice_->show();
  practice_->raise();
  practice_->activateWindow();
}

}  // namespace corvane
