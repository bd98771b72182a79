// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/listening_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QMediaDevices>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "desktop/anchored_geometry.h"
#include "morse/window/dialog_units.h"

namespace corvane {

namespace {

// The meter spans 60 dB below full scale.
constexpr double kMeterDb = 60;
constexpr int kMostSnrDb = 60;

}  // namespace

// The controls are children of window, which owns and deletes them; the panel only points at them.
// Each widget has to exist before ShowFound or FillDevices touches it.
ListeningPanel::ListeningPanel(QWidget* window, const DialogUnits& units, int top)
    : QObject(window), devices_(new QMediaDevices(this)) {
  // y counts from the panel's own top edge: with top at 100, at(12, 16, 171, 10) converts the
  // dialog-unit rectangle 12, 116, 171, 10.
  auto at = [&units, top](int x, int y, int w, int h) { return units.ToPixels(QRect(x, top + y, w, h)); };
  input_ = new QComboBox(window);
  input_->setObjectName(QStringLiteral("IDC_INPUT_DEVICE"));
  input_->setAccessibleName(tr("收听用的声音输入设备"));
  input_->setGeometry(at(44, 0, 96, 12));
  auto* label = new QLabel(tr("输入"), window);
  label->setBuddy(input_);
  label->setGeometry(at(12, 2, 30, 8));

  level_ = new QProgressBar(window);
  level_->setObjectName(QStringLiteral("IDC_INPUT_LEVEL"));
  level_->setAccessibleName(tr("输入电平"));
  level_->setAccessibleDescription(tr("收听时声音输入的电平，满刻度以下 60 分贝到满刻度"));
  level_->setRange(0, 100);
  level_->setValue(0);
  level_->setTextVisible(false);
  level_->setGeometry(at(144, 2, 39, 8));

  found_ = new QLabel(window);
  found_->setObjectName(QStringLiteral("IDC_DECODER_FOUND"));
  found_->setAccessibleName(tr("找到的信号"));
  found_->setGeometry(at(12, 16, 171, 10));
  ShowFound(0, 0, 0);

  FillDevices();
  connect(devices_, &QMediaDevices::audioInputsChanged, this, &ListeningPanel::FillDevices);
}

// Runs at construction and again whenever the system's inputs change. On the first run no id is
// held yet, so the default input gets selected. If the chosen input has gone, no id matches and
// the combo box stays on its first entry, which it selects by itself when an item enters an empty
// list.
void ListeningPanel::FillDevices() {
  // The one chosen stays chosen while it is there.
  const QByteArray chosen = input_->currentData().toByteArray();
  input_->clear();
  const QAudioDevice preferred = QMediaDevices::defaultAudioInput();
  for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
    input_->addItem(device.description(), device.id());
    if (device.id() == chosen || (chosen.isEmpty() && device.id() == preferred.id())) input_->setCurrentIndex(input_->count() - 1);
  }
  // This entry carries no id, so the next refill takes it as nothing chosen and selects the
  // default input.
  if (input_->count() == 0) input_->addItem(tr("（没有声音输入设备）"));
  input_->setEnabled(!QMediaDevices::audioInputs().isEmpty());
}

// Matches the stored id against the inputs present now, not those listed earlier. Without a match
// the default input stands in, and that is null when the system has none.
QAudioDevice ListeningPanel::Device() const {
  const QByteArray id = input_->currentData().toByteArray();
  for (const QAudioDevice& device : QMediaDevices::audioInputs())
    if (device.id() == id) return device;
  return QMediaDevices::defaultAudioInput();
}

// Maps decibels evenly onto the bar: a peak of 0.1 is -20 dB, so 1 - 20/60 gives 67; 0.001 or less
// gives 0. Zero has no logarithm and is taken as the bottom of the scale.
void ListeningPanel::ShowLevel(double peak) {
  const double db = peak > 0 ? 20 * std::log10(peak) : -kMeterDb;
  level_->setValue(static_cast<int>(std::lround(100 * std::clamp(1 + db / kMeterDb, 0.0, 1.0))));
}

// Each figure depends on the one before: without a pitch nothing else is shown, and without a
// speed the signal-to-noise ratio is left out, whatever snrDb holds.
QString ListeningPanel::FoundText(double pitchHz, double wpm, double snrDb) {
  if (pitchHz <= 0) return tr("尚未找到信号。");
  const QString pitch = tr("音调 %1 Hz").arg(std::lround(pitchHz));
  const QString speed = wpm > 0 ? tr("速度 %1 WPM").arg(wpm, 0, 'f', 1) : tr("速度未定");
  // Past 60 dB the figure says more of the sound's rounding than of the signal.
  const QString snr = wpm <= 0            ? QString()
                      : snrDb > kMostSnrDb ? tr("信噪比超过 %1 dB（2500 Hz 内）").arg(kMostSnrDb)
                                           : tr("信噪比 %1 dB（2500 Hz 内）").arg(std::lround(snrDb));
  return snr.isEmpty() ? tr("%1，%2").arg(pitch, speed) : tr("%1，%2，%3").arg(pitch, speed, snr);
}

void ListeningPanel::ShowFound(double pitchHz, double wpm, double snrDb) {
  found_->setText(FoundText(pitchHz, wpm, snrDb));
}

QWidget* ListeningPanel::First() const { return input_; }

void ListeningPanel::AddTo(AnchoredGeometry& geometry) {
  geometry.Add(input_, {0, 1, 1, 0});
  geometry.Add(level_, {1, 0, 1, 0});
  geometry.Add(found_, {0, 1, 1, 0});
}

}  // namespace corvane
