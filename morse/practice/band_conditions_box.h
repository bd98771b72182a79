// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The band conditions a round may be played under: ticked on, the sound
// carries noise at the chosen SNR and, each as chosen, fading, a second
// station and static crashes.

#include <QGroupBox>

#include "morse/practice/band_conditions.h"

class QCheckBox;
class QSpinBox;

namespace corvane {

class BandConditionsBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit BandConditionsBox(QWidget* parent = nullptr);

  BandConditions Conditions() const;
  void SetConditions(const BandConditions& conditions);

 private:
  QSpinBox* snr_;
  QCheckBox* fading_;
  QCheckBox* second_;
  QCheckBox* crashes_;
};

}  // namespace corvane
