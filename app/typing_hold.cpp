// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/typing_hold.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace corvane {

// Defined here because destroying held_ deletes QEvents, a type the header only forward-declares.
TypingHold::~TypingHold() = default;

void TypingHold::Watch(QWidget* widget) { widget->installEventFilter(this); }

void TypingHold::Hold() { ++depth_; }

void TypingHold::Release() {
  // An unmatched call does nothing; with two holds, the first call lowers depth_ from 2 to 1 and
  // types nothing.
  if (depth_ == 0 || --depth_ > 0) return;
  // Delivery walks a local list, since a key sent below may start a hold that appends to held_.
  auto held = std::move(held_);
  held_.clear();
  for (auto& [target, event] : held) {
    QWidget* to = QApplication::focusWidget();
    if (to == nullptr) to = target;
    QCoreApplication::sendEvent(to, event.get());
    // A held key may start another command, which holds the rest anew.
    if (depth_ > 0) {
      // Keys already sent are null by now and the current one is skipped by address, so none is
      // typed twice.
      for (auto& rest : held) {
        if (rest.second != nullptr && rest.second.get() != event.get()) held_.push_back(std::move(rest));
      }
      return;
    }
    event.reset();
  }
}

bool TypingHold::eventFilter(QObject* watched, QEvent* event) {
  if (depth_ == 0) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
      // The caller keeps ownership of the event, so a clone is queued; returning true keeps the
      // original from the widget.
      held_.emplace_back(static_cast<QWidget*>(watched), std::unique_ptr<QEvent>(event->clone()));
      return true;
    default:
      return false;
  }
}

}  // namespace corvane
