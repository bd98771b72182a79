// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/bandview/waterfall_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "morse/bandview/waterfall_image.h"

namespace corvane {

namespace {

// The scale's strip: labels, then the ticks, then the marks' triangles.
constexpr int kScaleHeight = 34;
// A click this near a mark (in pixels) chooses it.
constexpr int kReach = 8;
// Without rows, the band the decoder reads.
constexpr double kLowestHz = 200, kHighestHz = 3000;

}  // namespace

WaterfallWidget::WaterfallWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("IDC_WATERFALL"));
  setAccessibleName(tr("瀑布图"));
  setAccessibleDescription(
      tr("频率从左到右，时间从上往下，最新的在最上面；亮处是信号，标记是正在解码的信号及其速度。"
         "单击一个标记，主解码就跟随那个信号；也可以用左右方向键选择标记，按回车确认。"));
  setFocusPolicy(Qt::StrongFocus);
  // Qt then doesn't clear the widget before a paint, so paintEvent() has to fill every pixel
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The rows are borrowed: whoever owns them must keep them alive, or pass nullptr before they go,
// since Refresh() and the scale read them later.
void WaterfallWidget::SetRows(const WaterfallRows* rows) {
  rows_ = rows;
  Refresh();
}

void WaterfallWidget::SetMarks(std::vector<WaterfallMark> marks) {
  // Order by pitch is order from left to right. The arrow keys step through it, and PaintMarks()
  // relies on it to find the neighbour a speed might run into.
  std::sort(marks.begin(), marks.end(), [](const WaterfallMark& a, const WaterfallMark& b) { return a.pitchHz < b.pitchHz; });
  marks_ = std::move(marks);
  // picked_ is a position in the sorted marks, not a signal's id, so it is dropped when the list
  // has become too short for it.
  if (picked_ >= static_cast<int>(marks_.size())) picked_ = -1;
  update();
}

void WaterfallWidget::SetFollowed(int id) {
  followed_ = id;
  update();
}

void WaterfallWidget::Refresh() {
  const QRect water = WaterRect();
  // The picture is made here and not in paintEvent(), so repaints for focus or marks reuse it. The
  // height is at least 1, because WaterfallImage() takes 0 to mean all rows.
  image_ = rows_ != nullptr ? WaterfallImage(*rows_, WaterfallOrder::NewestAtTop, static_cast<std::size_t>(std::max(1, water.height())))
                            : QImage();
  update();
}

double WaterfallWidget::LowestHz() const { return rows_ != nullptr ? rows_->LowestHz() : kLowestHz; }

double WaterfallWidget::HighestHz() const { return rows_ != nullptr ? rows_->HighestHz() : kHighestHz; }

QRect WaterfallWidget::WaterRect() const { return QRect(0, kScaleHeight, width(), std::max(0, height() - kScaleHeight)); }

// The band's ends fall on the first and last pixel: with 200 to 3000 Hz on 561 pixels, 1600 Hz
// lands at 280. The span is at least 1 Hz, so there is no division by zero. A pitch outside the
// band gives an x outside the widget.
int WaterfallWidget::XForHz(double hz) const {
  const double span = std::max(1.0, HighestHz() - LowestHz());
  return static_cast<int>(std::lround((hz - LowestHz()) / span * (width() - 1)));
}

// The inverse of XForHz(): on the same 561 pixels, x 140 is a quarter of the way and gives 900 Hz.
double WaterfallWidget::HzForX(int x) const {
  return LowestHz() + static_cast<double>(x) / std::max(1, width() - 1) * (HighestHz() - LowestHz());
}

QSize WaterfallWidget::sizeHint() const { return QSize(560, 240); }

QSize WaterfallWidget::minimumSizeHint() const { return QSize(280, kScaleHeight + 60); }

int WaterfallWidget::MarkNear(int x) const {
  // Starting one past the reach lets the strict test below accept 8 pixels but not 9. Of two marks
  // equally near, the lower pitched is kept.
  int best = -1, distance = kReach + 1;
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    const int d = std::abs(XForHz(marks_[i].pitchHz) - x);
    if (d < distance) best = static_cast<int>(i), distance = d;
  }
  return best;
}

void WaterfallWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect water = WaterRect();
  // Covers the whole widget first, as the opaque paint attribute requires; the black then shows
  // wherever the picture doesn't reach.
  painter.fillRect(rect(), palette().window());
  painter.fillRect(water, Qt::black);
  if (!image_.isNull() && rows_ != nullptr) {
    // The image's columns are bins from the band's lowest, drawn so that
    // each bin's middle lies at its frequency on the scale; its rows, pixel
    // rows from the top.
    const double column = static_cast<double>(width() - 1) / std::max(1, image_.width() - 1);
    // If the widget has shrunk since the last Refresh(), the picture is cut at the bottom, not
    // squeezed, so a row stays one pixel high and the newest stay on show.
    const QRectF source(0, 0, image_.width(), std::min(image_.height(), water.height()));
    // Half a column is shifted out at the left: 281 bins on 561 pixels are 2 pixels wide each, so
    // the first spans -1 to 1 around x 0 and the last 559 to 561 around x 560.
    painter.drawImage(QRectF(water.left() - column / 2, water.top(), column * image_.width(), source.height()), image_,
                      source);
  }
  PaintScale(painter);
  PaintMarks(painter);
  if (hasFocus()) {
    painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
    // drawRect() puts its right and bottom lines one pixel beyond the given size, so the frame is
    // drawn in by one to stay visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void WaterfallWidget::PaintScale(QPainter& painter) const {
  painter.setPen(palette().windowText().color());
  const QFontMetrics metrics = painter.fontMetrics();
  const int tickTop = metrics.height() + 1;
  // Starts at the first full hundred inside the band: 230 Hz gives 300, while 200 stays 200.
  for (int hz = static_cast<int>(std::ceil(LowestHz() / 100)) * 100; hz <= HighestHz(); hz += 100) {
    const int x = XForHz(hz);
    const bool major = hz % 500 == 0;
    painter.drawLine(x, tickTop, x, tickTop + (major ? 6 : 3));
    if (!major) continue;
    const QString label = hz == 500 ? QStringLiteral("500 Hz") : QString::number(hz);
    const int w = metrics.horizontalAdvance(label);
    // Centred on its tick but pushed in at the edges. The inner max keeps the clamp's bounds in
    // order when the label is wider than the widget.
    painter.drawText(std::clamp(x - w / 2, 0, std::max(0, width() - w)), metrics.ascent(), label);
  }
}

void WaterfallWidget::PaintMarks(QPainter& painter) const {
  const QRect water = WaterRect();
  const QFontMetrics metrics = painter.fontMetrics();
  const int base = kScaleHeight - 1;
  auto colourOf = [this](const WaterfallMark& m) {
    return m.id == followed_ ? QColor(255, 80, 60) : QColor(80, 220, 120);
  };
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    const WaterfallMark& m = marks_[i];
    const int x = XForHz(m.pitchHz);
    const bool followed = m.id == followed_;
    const QColor colour = colourOf(m);
    // A triangle on the scale pointing down at the signal.
    const QPoint triangle[3] = {QPoint(x - 5, base - 8), QPoint(x + 5, base - 8), QPoint(x, base)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(triangle, 3);
    // The followed signal's column, and the one the keyboard picked.
    if (followed || static_cast<int>(i) == picked_) {
      painter.setPen(QPen(colour, 1, followed ? Qt::SolidLine : Qt::DashLine));
      // Reaches at most two text lines into the waterfall, so the signal below stays uncovered.
      painter.drawLine(x, water.top(), x, water.top() + std::min(water.height(), metrics.height() * 2));
    }
  }
  painter.setBrush(Qt::NoBrush);
  // Each speed beside its triangle. Crowded signals' speeds would run into
  // each other and the next triangle: only those with room show, and the
  // followed one's always, over the rest.
  auto label = [&](std::size_t i) {
    const WaterfallMark& m = marks_[i];
    const QString speed = m.wpm > 0 ? QString::number(std::lround(m.wpm)) : QString();
    return std::pair{speed, QRect(XForHz(m.pitchHz) + 6, base - metrics.ascent(), metrics.horizontalAdvance(speed),
                                  metrics.ascent())};
  };
  painter.setPen(palette().windowText().color());
  int followedAt = -1;
  for (std::size_t i = 0; i < marks_.size(); ++i)
    if (marks_[i].id == followed_) followedAt = static_cast<int>(i);
  QRect taken;  // the followed one's, kept clear of the rest
  // Measured before any other speed is drawn, so the rest can avoid it even when they lie to its
  // left.
  if (followedAt >= 0) taken = label(static_cast<std::size_t>(followedAt)).second.adjusted(-3, 0, 3, 0);
  int labelEnd = 0;  // where the last speed drawn ends
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    const auto [speed, rect] = label(i);
    // The left corner of the next triangle. With marks at 100 and 130, a speed 14 pixels wide ends
    // at 119, short of 125, and is drawn; with the next mark at 120 the limit is 115 and it is
    // left out.
    const int next = i + 1 < marks_.size() ? XForHz(marks_[i + 1].pitchHz) - 5 : width();
    if (speed.isEmpty() || static_cast<int>(i) == followedAt || rect.left() < labelEnd || rect.right() >= next ||
        (taken.isValid() && rect.intersects(taken)))
      continue;
    painter.drawText(rect.left(), base - 1, speed);
    // Leaves a gap of at least two pixels before the next speed. One that was skipped doesn't move
    // this, so it takes no room from those after it.
    labelEnd = rect.right() + 3;
  }
  if (followedAt >= 0) {
    const auto [speed, rect] = label(static_cast<std::size_t>(followedAt));
    if (!speed.isEmpty()) {
      // Drawn last and on a cleared patch, so the followed signal's speed stays readable over a
      // neighbour's triangle.
      painter.fillRect(rect.adjusted(-1, 0, 1, 1), palette().window());
      painter.drawText(rect.left(), base - 1, speed);
    }
  }
}

void WaterfallWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const int x = static_cast<int>(std::lround(event->position().x()));
  const int near = MarkNear(x);
  if (near >= 0) {
    // The keyboard's pick moves along with the mouse, so the arrow keys go on from the mark that
    // was clicked.
    picked_ = near;
    update();
    emit signalChosen(marks_[static_cast<std::size_t>(near)].id);
  } else {
    // Away from every mark the frequency itself is sent, and the receiver decides whether a signal
    // lies near enough.
    emit frequencyChosen(HzForX(x));
  }
}

void WaterfallWidget::keyPressEvent(QKeyEvent* event) {
  const int count = static_cast<int>(marks_.size());
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (count == 0) break;
      // The first press enters from the far side: Left picks the highest mark, Right the lowest.
      // After that it moves one at a time and stops at the ends. Nothing is followed until Return,
      // Enter or Space confirms it.
      picked_ = picked_ < 0 ? (event->key() == Qt::Key_Left ? count - 1 : 0)
                            : std::clamp(picked_ + (event->key() == Qt::Key_Left ? -1 : 1), 0, count - 1);
      update();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (picked_ >= 0 && picked_ < count) {
        emit signalChosen(marks_[static_cast<std::size_t>(picked_)].id);
        return;
      }
      break;
    default:
      break;
  }
  // Keys not used here, including a confirm with nothing picked and arrows with no marks, go to
  // QWidget, which ignores them so that the parent gets its turn.
  QWidget::keyPressEvent(event);
}

}  // namespace corvane
