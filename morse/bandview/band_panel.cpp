// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/bandview/band_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "morse/bandview/band_reader.h"
#include "morse/bandview/signal_list_model.h"
#include "morse/bandview/waterfall_widget.h"

namespace corvane {

namespace {

// Live painting, some 25 times a second.
constexpr int kPaintMs = 40;
// The rows the waterfall keeps: some 16 s at 16 ms a row.
constexpr std::size_t kRows = 1024;
// A click on the waterfall this near a signal's pitch follows it.
constexpr double kNearHz = 40;

// Minutes and seconds of sound.
QString Clock(double seconds) {
  // The fraction is cut off, not rounded, and minutes run on past an hour: 65.9 gives 1:05 and
  // 3700 gives 61:40.
  const int s = static_cast<int>(seconds);
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

BandPanel::BandPanel(QWidget* parent)
    : QWidget(parent),
      waterfall_(new WaterfallWidget(this)),
      list_(new QTableView(this)),
      copy_(new QPushButton(tr("复制文字"), this)),
      status_(new QLabel(this)),
      model_(new SignalListModel(this)),
      reader_(new BandReader(this)),
      paint_(new QTimer(this)) {
  setObjectName(QStringLiteral("IDC_BAND_PANEL"));
  setAccessibleName(tr("波段"));

  list_->setObjectName(QStringLiteral("IDC_SIGNAL_LIST"));
  list_->setAccessibleName(tr("信号列表"));
  list_->setAccessibleDescription(
      tr("波段里的每个信号一行：音调、速度、信噪比和解出的文字。选中一行，主解码就跟随那个信号；Ctrl+C 复制选中行的文字。"));
  // The model goes in before the header and selection are set up: the header has no text section
  // to stretch until then, and setModel() makes the selection model that is connected further
  // down.
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setTextElideMode(Qt::ElideLeft);  // the newest text shows
  list_->setWordWrap(false);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->horizontalHeader()->setSectionResizeMode(SignalListModel::kText, QHeaderView::Stretch);
  list_->setDragEnabled(true);
  auto* copyRows = new QAction(tr("复制文字"), list_);
  copyRows->setShortcut(QKeySequence::Copy);
  // Limited to the list's own focus, so the copy key is left alone while another widget has it.
  // The same action also fills the list's context menu.
  copyRows->setShortcutContext(Qt::WidgetShortcut);
  list_->addAction(copyRows);
  list_->setContextMenuPolicy(Qt::ActionsContextMenu);

  copy_->setObjectName(QStringLiteral("IDC_COPY_SIGNAL"));
  copy_->setAccessibleName(tr("复制信号的文字"));
  copy_->setAccessibleDescription(tr("把信号列表里选中行的文字复制到剪贴板"));
  copy_->setAutoDefault(false);

  status_->setObjectName(QStringLiteral("IDC_BAND_STATUS"));
  status_->setAccessibleName(tr("波段状态"));

  auto* label = new QLabel(tr("信号(&S)"), this);
  label->setBuddy(list_);
  auto* bar = new QHBoxLayout;
  bar->addWidget(label);
  bar->addSpacing(12);
  bar->addWidget(status_, 1);
  bar->addWidget(copy_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(waterfall_, 3);
  layout->addLayout(bar);
  layout->addWidget(list_, 2);
  setTabOrder(waterfall_, list_);
  setTabOrder(list_, copy_);

  // Single shot: a block of samples starts it and the blocks that follow share that one paint, so
  // nothing is painted when no sound comes.
  paint_->setSingleShot(true);
  paint_->setInterval(kPaintMs);
  connect(paint_, &QTimer::timeout, this, &BandPanel::PaintLive);
  connect(reader_, &BandReader::Read, this, &BandPanel::TakeSnapshot);
  connect(reader_, &BandReader::Finished, this, [this](const QString& error) {
    // Rows are never removed while a reading goes on, so the row count takes in the signals that
    // have already ended.
    status_->setText(error.isEmpty() ? tr("波段已读完：%n 个信号。", nullptr, model_->rowCount()) : error);
  });
  // New rows come at the foot: it stays in view until a row is chosen.
  connect(model_, &QAbstractItemModel::rowsInserted, this, [this] {
    if (!list_->currentIndex().isValid()) list_->scrollToBottom();
  });
  connect(waterfall_, &WaterfallWidget::signalChosen, this, &BandPanel::Follow);
  connect(waterfall_, &WaterfallWidget::frequencyChosen, this, &BandPanel::FollowNear);
  // Moving by mouse or keyboard in the list follows the new row. An invalid index, as when there
  // is no current row, changes nothing.
  connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) Follow(current.row());
          });
  connect(copyRows, &QAction::triggered, this, &BandPanel::CopySelected);
  connect(copy_, &QPushButton::clicked, this, &BandPanel::CopySelected);
}

BandPanel::~BandPanel() = default;

// Takes the panel back to empty before a new recording or live session. The decoder and the rows
// are freed here, so the timer that would paint from them is stopped first.
void BandPanel::Reset() {
  paint_->stop();
  live_.reset();
  // The waterfall only borrows its rows, so it lets go of them before rows_ is freed below.
  waterfall_->SetRows(nullptr);
  waterfall_->SetMarks({});
  waterfall_->SetFollowed(-1);
  rows_.reset();
  status_->clear();
  signals_.clear();
  model_->Clear();
  followedMorse_.clear();
  if (followed_ >= 0) {
    // Set before the signal goes out, so that a slot asking Followed() already gets -1. If nothing
    // was followed, no signal is sent.
    followed_ = -1;
    emit FollowEnded();
  }
}

void BandPanel::ReadRecording(const QString& path) {
  Reset();
  reader_->Start(path);
}

// Only asks: what is on show stays, and the reader still sends a last snapshot and Finished.
void BandPanel::StopReading() { reader_->Stop(); }

// Opens a session by itself when there is none or the last has ended. The sample rate is taken
// from that first block alone and must hold until EndLive().
void BandPanel::FeedLive(const std::vector<float>& samples, int sampleRate) {
  if (!live_ || liveEnded_) {
    reader_->Stop();
    Reset();
    live_ = std::make_unique<BandDecoder>(sampleRate, kRows);
    liveEnded_ = false;
    // These rows belong to live_, so the pointer holds only as long as that decoder does; Reset()
    // takes it away.
    waterfall_->SetRows(&live_->Waterfall());
  }
  live_->Feed(samples.data(), samples.size());
  // A timer already running is left alone. Starting it again would put the paint off at each
  // block, and blocks closer together than 40 ms would keep it from ever firing.
  if (!paint_->isActive()) paint_->start();
}

// Does nothing without an open session, so a second call is harmless. The decoder is kept after
// Finish(), and the final state is painted at once, without waiting for the timer.
void BandPanel::EndLive() {
  if (!live_ || liveEnded_) return;
  live_->Finish();
  liveEnded_ = true;
  PaintLive();
}

void BandPanel::PaintLive() {
  if (live_) Show(live_->Signals(), live_->Waterfall(), live_->Seconds());
}

void BandPanel::TakeSnapshot(const std::shared_ptr<const BandSnapshot>& s) {
  // The panel keeps its own rows, filled from the snapshots, so it never touches those the reading
  // thread is writing. They are made at the first snapshot, or again when the number or width of
  // the bins differs.
  if (!rows_ || rows_->Bins() != s->bins || rows_->BinHz() != s->binHz) {
    rows_ = std::make_unique<WaterfallRows>(s->lowestHz, s->binHz, s->bins, s->rowSeconds, kRows);
    waterfall_->SetRows(rows_.get());
  }
  // One whole row a step, oldest first: 6 values in rows of 3 bins are pushed from 0 and then from
  // 3.
  for (std::size_t at = 0; at + s->bins <= s->rows.size(); at += s->bins) rows_->PushDb(s->rows.data() + at);
  Show(s->found, *rows_, s->seconds);
  // The reader counts as running until its thread is joined, just before Finished, so the last
  // snapshot still writes this and Finished then replaces it.
  if (reader_->Running()) status_->setText(tr("正在读取波段：%1").arg(Clock(s->seconds)));
}

void BandPanel::Show(const std::vector<BandSignal>& band, const WaterfallRows& rows, double seconds) {
  signals_ = band;
  // The model must have a row for every entry of signals_, since Follow() checks an id against
  // signals_ and then asks the model for that row.
  model_->Update(signals_);
  // Marked: the signals still keying, and those heard within what the
  // waterfall shows (a recording read to its end has ended them all).
  const double shown = seconds - static_cast<double>(rows.Size()) * rows.RowSeconds();
  std::vector<WaterfallMark> marks;
  for (std::size_t i = 0; i < signals_.size(); ++i) {
    const BandSignal& s = signals_[i];
    // With 60 s read and 1024 rows of 16 ms, the oldest row is at about 43.6 s: a signal that
    // ended at 50 s is marked, one that ended at 40 s is not. The id is the position in signals_,
    // which is also the list's row.
    if (s.active || s.lastSeconds >= shown) marks.push_back({static_cast<int>(i), s.pitchHz, s.wpm});
  }
  waterfall_->SetMarks(std::move(marks));
  waterfall_->Refresh();
  if (followed_ >= 0 && static_cast<std::size_t>(followed_) < signals_.size()) {
    const BandSignal& s = signals_[static_cast<std::size_t>(followed_)];
    // Compared with what was last sent, so an unchanged signal isn't sent again at each paint.
    if (s.morse != followedMorse_ || s.pitchHz != followedFound_[0] || s.wpm != followedFound_[1] ||
        s.snrDb != followedFound_[2])
      EmitFollowed();
  }
}

// Clicks and list selection both end here. An id out of range, such as the -1 from FollowNear(),
// leaves the present choice as it is.
void BandPanel::Follow(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= signals_.size()) return;
  // Setting the current row calls Follow() again through currentRowChanged. That inner call finds
  // the row already current, sets followed_ and emits; the outer one then stops at the check
  // below, so the signal goes out once.
  if (list_->currentIndex().row() != id)
    list_->selectionModel()->setCurrentIndex(model_->index(id, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (id == followed_) return;
  followed_ = id;
  waterfall_->SetFollowed(id);
  EmitFollowed();
}

// Needs a valid followed_. Keeps what it sends, for Show() to compare with next time.
void BandPanel::EmitFollowed() {
  const BandSignal& s = signals_[static_cast<std::size_t>(followed_)];
  followedMorse_ = s.morse;
  followedFound_[0] = s.pitchHz;
  followedFound_[1] = s.wpm;
  followedFound_[2] = s.snrDb;
  emit FollowedMorse(QString::fromStdString(s.morse), s.pitchHz, s.wpm, s.snrDb);
}

void BandPanel::FollowNear(double hz) {
  int best = -1;
  double bestHz = kNearHz;
  for (std::size_t i = 0; i < signals_.size(); ++i) {
    const double off = std::abs(signals_[i].pitchHz - hz);
    // Each nearer signal tightens the limit: for a click at 630 Hz, 600 is taken at 30 off, then
    // 650 at 20 off. Exactly 40 Hz still counts, and of two equally near the later row wins.
    if (off <= bestHz) {
      bestHz = off;
      best = static_cast<int>(i);
    }
  }
  Follow(best);
}

// Changes the list's text only; the followed signal is sent on as Morse, which no alphabet
// touches.
void BandPanel::SetAlphabet(MorseAlphabet alphabet) { model_->SetAlphabet(alphabet); }

void BandPanel::CopySelected() {
  QModelIndexList rows = list_->selectionModel()->selectedIndexes();
  // With nothing selected the current row is copied; with no current row either, the clipboard
  // keeps what it had.
  if (rows.isEmpty() && list_->currentIndex().isValid()) rows << list_->currentIndex();
  if (!rows.isEmpty()) model_->CopyRows(rows);
}

}  // namespace corvane
