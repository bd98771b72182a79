// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/band_conditions_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>

namespace corvane {
namespace {

// Builds a checkable group box whose tick and four inputs together stand for one BandConditions
// value. The constructor creates the controls as children of the box and lays them out.
// Conditions() reads them into a fresh value and SetConditions() writes a value back, so the
// widgets themselves are the state and no second copy has to be kept in step.
QCheckBox* MakeCheck(QWidget* parent, const char* id, const QString& text, const QString& description) {
  auto* check = new QCheckBox(text, parent);
  check->setObjectName(QLatin1String(id));
  // The name without its mnemonic, which the reader announces of its own.
  check->setAccessibleName(QString(text).remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u'&').trimmed());
  check->setAccessibleDescription(description);
  return check;
}

}  // namespace

BandConditionsBox::BandConditionsBox(QWidget* parent) : QGroupBox(tr("波段条件(&B)"), parent) {
  setObjectName(QStringLiteral("IDC_PRACTICE_BAND"));
  setAccessibleName(tr("波段条件"));
  setAccessibleDescription(tr("勾选后，练习的声音带有噪声，以及选中的衰落、邻近电台和天电干扰"));
  // Qt disables the controls inside an unticked group box but keeps their values, so the chosen
  // SNR and ticks come back when the box is ticked again.
  setCheckable(true);
  setChecked(false);

  snr_ = new QSpinBox(this);
  snr_->setObjectName(QStringLiteral("IDC_PRACTICE_SNR"));
  snr_->setAccessibleName(tr("信噪比（分贝）"));
  snr_->setAccessibleDescription(tr("信号比 2500 赫兹带宽内的白噪声强多少；越小越难抄"));
  // A spin box starts with the range 0 to 99, so the negative SNRs need this range set before a
  // value is given.
  snr_->setRange(BandConditions::kMinSnrDb, BandConditions::kMaxSnrDb);
  snr_->setValue(BandConditions{}.snrDb);
  snr_->setSuffix(QStringLiteral(" dB"));
  auto* snrLabel = new QLabel(tr("信噪比(&R)"), this);
  snrLabel->setBuddy(snr_);
  // The figures in these descriptions repeat kFadeDb, kSecondOffsetHz and kSecondLevelDb by hand;
  // a changed constant needs its text changed too.
  fading_ = MakeCheck(this, "IDC_PRACTICE_FADING", tr("衰落(&D)"), tr("信号时强时弱，最弱时低 15 分贝"));
  second_ = MakeCheck(this, "IDC_PRACTICE_SECOND_SIGNAL", tr("邻近电台(&O)"),
                      tr("高 250 赫兹处另有一个电台在呼叫，弱 6 分贝"));
  crashes_ = MakeCheck(this, "IDC_PRACTICE_CRASHES", tr("天电干扰(&X)"), tr("不时有雷电的噼啪声"));

  auto* grid = new QGridLayout(this);
  grid->addWidget(snrLabel, 0, 0);
  grid->addWidget(snr_, 0, 1);
  grid->addWidget(fading_, 0, 2);
  grid->addWidget(second_, 1, 1);
  grid->addWidget(crashes_, 1, 2);
  // The empty fourth column takes the spare width and keeps the controls together.
  grid->setColumnStretch(3, 1);
}

BandConditions BandConditionsBox::Conditions() const {
  BandConditions c;
  // The other fields are filled in even when this is false, so saving the value does not lose
  // them.
  c.on = isChecked();
  c.snrDb = snr_->value();
  c.fading = fading_->isChecked();
  c.secondSignal = second_->isChecked();
  c.crashes = crashes_->isChecked();
  return c;
}

void BandConditionsBox::SetConditions(const BandConditions& c) {
  setChecked(c.on);
  // The spin box limits the value to its range: an SNR of 40 would become 30.
  snr_->setValue(c.snrDb);
  fading_->setChecked(c.fading);
  second_->setChecked(c.secondSignal);
  crashes_->setChecked(c.crashes);
}

}  // namespace corvane
