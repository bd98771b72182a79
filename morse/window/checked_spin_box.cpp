// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/checked_spin_box.h"

#include <QLineEdit>

namespace corvane {

CheckedSpinBox::CheckedSpinBox(QWidget* parent) : QSpinBox(parent) {
  // The value changes when the typing ends, not at each digit: "9" on the way
  // to "99" must not become the value that a refusal falls back to.
  setKeyboardTracking(false);
}

QString CheckedSpinBox::Number(const QString& input) const {
  QString text = input;
  if (!suffix().isEmpty() && text.endsWith(suffix())) text.chop(suffix().size());
  if (!prefix().isEmpty() && text.startsWith(prefix())) text.remove(0, prefix().size());
  return text.trimmed();
}

QValidator::State CheckedSpinBox::validate(QString& input, int& pos) const {
  const QString number = Number(input);
  bool digits = !number.isEmpty();
  for (QChar c : number) digits = digits && c.isDigit() && c.unicode() < 0x80;
  // Any digits may be typed; a number out of range is refused at the end.
  if (digits && number.size() <= 9) {
    const int value = number.toInt();
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
  }
  return QSpinBox::validate(input, pos);
}

void CheckedSpinBox::fixup(QString& input) const {
  const QString typed = Number(input);
  // Left as it is, the field goes back to its value.
  if (!typed.isEmpty()) emit const_cast<CheckedSpinBox*>(this)->Refused(typed);
}

}  // namespace corvane
