// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A number field that takes what is typed whole: a number outside its range
// is refused when the typing ends (Enter or the focus leaving), the value
// stays as it was and Refused says what was typed, rather than the field
// keeping only the digits that fit ("99" becoming 9).

#include <QSpinBox>

namespace corvane {

class CheckedSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  explicit CheckedSpinBox(QWidget* parent = nullptr);

 signals:
  void Refused(const QString& typed);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 private:
  QString Number(const QString& input) const;
};

}  // namespace corvane
