// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/practice_window.h"

#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "morse/window/morse_practice_player.h"
#include "morse/window/morse_sound.h"
#include "morse/practice/band_conditions_box.h"
#include "morse/practice/practice_choices.h"
#include "morse/practice/practice_panel.h"
#include "morse/practice/progress_store.h"
#include "morse/practice/progress_view.h"

namespace corvane {

PracticeWindow::PracticeWindow(MorseSound* sound, QWidget* parent)
    : QDialog(parent), store_(std::make_unique<ProgressStore>()) {
  setObjectName(QStringLiteral("IDD_MORSE_PRACTICE"));
  setWindowTitle(tr("莫尔斯码抄收练习"));
  setAccessibleName(windowTitle());
  setModal(false);
  store_->Open();

  player_ = new MorsePracticePlayer(sound->Player(), this);
  player_->WindowKeying = [sound] { return sound->Keying(); };

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("IDC_PRACTICE_TABS"));
  tabs_->setAccessibleName(tr("练习和进度"));
  auto* page = new QWidget(tabs_);
  panel_ = new PracticePanel(player_, store_.get(), page);
  band_ = new BandConditionsBox(page);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addWidget(panel_);
  pageLayout->addWidget(band_);
  pageLayout->addStretch(1);  // the band's box stays under the panel
  view_ = new ProgressView(store_.get(), tabs_);
  tabs_->addTab(page, tr("练习(&P)"));
  tabs_->addTab(view_, tr("进度(&H)"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);

  if (const std::optional<PracticeChoices> choices = PracticeChoices::Load()) {
    panel_->SetChoices(*choices);
    band_->SetConditions(choices->band);
  }
  player_->Band = [this] { return band_->Conditions(); };

  // Room for the charts to be read; the size the learner gave it comes back.
  const QSize size = QSettings(QStringLiteral("Corvane"), QStringLiteral("morse"))
                         .value(QStringLiteral("practice/window/size"))
                         .toSize();
  resize(size.isValid() ? size.expandedTo(minimumSizeHint()) : QSize(760, 640).expandedTo(sizeHint()));

  connect(panel_, &PracticePanel::RoundStarted, this, &PracticeWindow::SaveChoices);
  // The band is the round's while it sounds, like the panel's choices.
  connect(panel_, &PracticePanel::RoundStarted, band_, [this] { band_->setEnabled(false); });
  connect(player_, &PracticePlayer::Finished, band_, [this] { band_->setEnabled(true); });
  connect(panel_, &PracticePanel::RoundScored, view_, &ProgressView::Refresh);
  // The answer field has the focus whenever the practice page comes up.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 0) panel_->setFocus();
  });
  panel_->setFocus();
}

// Also when the Morse window closes with this one open.
PracticeWindow::~PracticeWindow() { Keep(); }

void PracticeWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  panel_->setFocus();
  if (!told_) {
    told_ = true;
    // After the window is up, so the box stands in front of it.
    QTimer::singleShot(0, this, &PracticeWindow::ShowStoreMessage);
  }
}

void PracticeWindow::ShowStoreMessage() {
  const bool failed = !store_->IsOpen();
  const QString text = failed ? store_->Error() : store_->Notice();
  if (text.isEmpty()) return;
  auto* box = new QMessageBox(failed ? QMessageBox::Warning : QMessageBox::Information, windowTitle(), text,
                              QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("IDC_PRACTICE_STORE_MESSAGE"));
  if (failed) box->setInformativeText(tr("可以照常练习，但各轮的成绩不会记下。"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void PracticeWindow::Keep() const {
  SaveChoices();
  QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).setValue(QStringLiteral("practice/window/size"), size());
}

void PracticeWindow::SaveChoices() const {
  PracticeChoices choices = panel_->Choices();
  choices.band = band_->Conditions();
  choices.Save();
}

void PracticeWindow::done(int result) {
  if (panel_->CurrentPhase() == PracticePanel::Phase::Playing) panel_->OnStartStop();
  Keep();
  QDialog::done(result);
}

}  // namespace corvane
