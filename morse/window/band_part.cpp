// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/band_part.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QWidget>

#include <algorithm>

#include "desktop/anchored_geometry.h"
#include "morse/bandview/band_panel.h"
#include "morse/bandview/waterfall_widget.h"
#include "morse/window/dialog_units.h"
#include "morse/window/morse_listener.h"
#include "morse/window/morse_sound.h"
#include "morse/window/recording_reader.h"

namespace corvane {

namespace {

// Adds a band panel that can be shown and hidden to the window. The button and the action both
// lead to SetShown, which remembers the choice and has Apply set the window's size and send it a
// resize event; Lay then places the panel. shown_ is what they all go by, and it also decides
// whether recordings and live samples are passed on to the panel. Start has to come before Apply
// and Lay are of use, since both measure from defaultSize_.
const QString kShownKey = QStringLiteral("band/shown");

}  // namespace

BandPart::BandPart(QWidget* window, MorseSound* sound, const DialogUnits& units, int top)
    : QObject(window),
      window_(window),
      sound_(sound),
      panel_(new BandPanel(window)),
      button_(new QPushButton(tr("波段"), window)),
      action_(new QAction(tr("显示波段(&B)"), window)),
      left_(units.ToPixelsX(12)),
      right_(units.ToPixelsX(7)),
      bottom_(units.ToPixelsY(7)),
      gap_(units.ToPixelsY(4)),
      panelHeight_(units.ToPixelsY(150)),
      panelWidth_(units.ToPixelsX(330)) {
  button_->setObjectName(QStringLiteral("IDC_BAND"));
  button_->setAccessibleName(tr("显示波段"));
  button_->setAccessibleDescription(tr("显示或隐藏瀑布图和波段里所有信号的列表 (Ctrl+B)"));
  button_->setToolTip(tr("显示或隐藏瀑布图和信号列表 (Ctrl+B)"));
  button_->setCheckable(true);
  // In a QDialog a push button is an auto-default one unless told otherwise, and Enter could then
  // toggle the band.
  button_->setAutoDefault(false);
  button_->setDefault(false);
  button_->setGeometry(units.ToPixels(QRect(142, top + 3, 24, 12)));
  action_->setObjectName(QStringLiteral("IDM_BAND"));
  action_->setCheckable(true);
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  action_->setShortcutContext(Qt::WindowShortcut);
  // Adding the action to the window makes its shortcut work there and also puts it into the
  // context menu set up below.
  window->addAction(action_);
  // The window has no menu bar: its context menu holds the command.
  window->setContextMenuPolicy(Qt::ActionsContextMenu);
  panel_->hide();

  connect(button_, &QPushButton::toggled, this, &BandPart::SetShown);
  connect(action_, &QAction::toggled, this, &BandPart::SetShown);
  connect(sound_, &MorseSound::RecordingStarted, this, [this](const QString& path) {
    // Kept while the band is hidden too, so that SetShown can hand the panel a recording that is
    // still being read.
    recording_ = path;
    if (shown_) panel_->ReadRecording(path);
  });
  connect(sound_->Reader(), &RecordingReader::Finished, this, [this](bool, bool stopped, const QString&) {
    // Only a reading that was stopped stops the panel's; one that ended by itself leaves the panel
    // to finish its own.
    if (stopped) panel_->StopReading();
  });
  connect(sound_->Listener(), &MorseListener::SamplesHeard, this,
          [this](const std::vector<float>& samples, int rate) {
            if (shown_) panel_->FeedLive(samples, rate);
          });
  connect(sound_->Listener(), &MorseListener::Stopped, panel_, &BandPanel::EndLive);
  connect(panel_, &BandPanel::FollowedMorse, sound_, &MorseSound::ShowFollowed);
  connect(panel_, &BandPanel::FollowEnded, sound_, &MorseSound::StopFollowing);
  panel_->SetAlphabet(sound_->Alphabet());
  // Found by object name, so the box must already be a child of the window when this constructor
  // runs.
  if (auto* alphabet = window->findChild<QComboBox*>(QStringLiteral("IDC_ALPHABET")))
    connect(alphabet, &QComboBox::currentIndexChanged, this, [this] { panel_->SetAlphabet(sound_->Alphabet()); });
}

void BandPart::Start(QSize defaultSize, AnchoredGeometry& geometry) {
  defaultSize_ = defaultSize;
  geometry.Add(button_, {1, 0, 0, 0});
  // Last of the window's controls, its panel after it.
  QWidget* before = window_->findChild<QWidget*>(QStringLiteral("IDC_PRACTICE_OPEN"));
  if (before == nullptr) before = window_->findChild<QWidget*>(QStringLiteral("IDC_LISTEN"));
  QWidget::setTabOrder(before, button_);
  QWidget::setTabOrder(button_, panel_->Waterfall());
  // Set directly and not through SetShown: nothing is written back to the settings and the focus
  // stays where it is.
  shown_ = QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).value(kShownKey, false).toBool();
  // The size remembered was the window's with the band, when it showed.
  if (shown_) Apply(!QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).contains(QStringLiteral("window/size")));
}

void BandPart::SetShown(bool shown) {
  // Button and action may both report one change; the second finds nothing left to do.
  if (shown == shown_) return;
  // Must be set before Apply, which reads it, as does Lay when the window is laid out.
  shown_ = shown;
  QSettings(QStringLiteral("Corvane"), QStringLiteral("morse")).setValue(kShownKey, shown);
  Apply(true);
  if (shown) {
    // A recording being read is read for the band too, from its start.
    if (sound_->Reader()->Running()) panel_->ReadRecording(recording_);
    panel_->Waterfall()->setFocus();
  } else {
    // What the main decode reads shows again.
    sound_->StopFollowing();
    panel_->StopReading();
    panel_->EndLive();
  }
}

void BandPart::Apply(bool resize) {
  {
    // Brings the control that was not clicked into step without its toggled signal coming back to
    // SetShown.
    const QSignalBlocker a(button_), b(action_);
    button_->setChecked(shown_);
    action_->setChecked(shown_);
  }
  panel_->setVisible(shown_);
  // Half the panel's opening height is enough, so the window can be made smaller than it opens.
  // With a default height of 400, gap 8, panel 300 and bottom 14 the least is 572, while opening
  // the band gives 722.
  const int least = defaultSize_.height() + (shown_ ? gap_ + panelHeight_ / 2 + bottom_ : 0);
  // Set before resizing: on hiding, the old and larger minimum would keep the window from
  // shrinking.
  window_->setMinimumSize(defaultSize_.width(), least);
  // A maximized or full-screen window keeps its size, and only its layout changes.
  if (resize && !window_->isMaximized() && !window_->isFullScreen()) {
    QSize size = window_->size();
    if (shown_) {
      size = QSize(std::max(size.width(), panelWidth_), size.height() + gap_ + panelHeight_ + bottom_);
    } else {
      // Takes off the panel's real height, not the opening one, since the user may have stretched
      // the window: at 822 in the example above the panel is 400 high, and 822 - 400 - 8 - 14
      // gives 400 again.
      size.setHeight(std::max(defaultSize_.height(), size.height() - panel_->height() - gap_ - bottom_));
    }
    window_->resize(size.expandedTo(window_->minimumSize()));
  }
  // The same size lays out anew too.
  QResizeEvent event(window_->size(), window_->size());
  // sendEvent handles the event before it returns, so an event on the stack will do.
  QCoreApplication::sendEvent(window_, &event);
}

QSize BandPart::Lay(QSize size) {
  const QSize extra = size - defaultSize_;
  if (!shown_) return extra;
  const int top = defaultSize_.height() + gap_;
  // Its edges line up with the status line's above it.
  panel_->setGeometry(left_, top, std::max(0, size.width() - left_ - right_), std::max(0, size.height() - top - bottom_));
  // The band takes the extra height; the rest keeps its own.
  return QSize(extra.width(), 0);
}

}  // namespace corvane
