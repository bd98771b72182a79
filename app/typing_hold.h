// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// Keys typed into the panes while a command that replaces their text runs
// are held back and typed when the command has ended, whether it succeeded
// or was undone: so undoing a failed load or paste never takes the user's
// typing with it.

#include <QObject>

#include <memory>
#include <vector>

class QEvent;
class QWidget;

namespace corvane {

class TypingHold : public QObject {
 public:
  using QObject::QObject;
  ~TypingHold() override;

  void Watch(QWidget* widget);
  // Nested holds end with the outermost.
  void Hold();
  // Types what was held, each key into the widget that has the focus then
  // (a held Tab moves the focus on for the keys after it).
  void Release();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int depth_ = 0;
  std::vector<std::pair<QWidget*, std::unique_ptr<QEvent>>> held_;
};

}  // namespace corvane
