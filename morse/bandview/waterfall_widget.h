// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

#include "morse/band/waterfall_rows.h"

namespace corvane {

// A signal marked on the waterfall.
struct WaterfallMark {
  int id = 0;
  double pitchHz = 0;
  double wpm = 0;  // 0 while unknown
};

// The band as a waterfall: frequency across with a scale in Hz, time
// downwards (the newest row at the top), the signals being decoded marked
// at their pitch with their speed. A click on a mark, or Left/Right to pick
// one and Enter, chooses that signal; a click away from every mark chooses
// the frequency. Painted with QPainter from WaterfallRows, which the owner
// keeps and fills; Refresh() after new rows.
class WaterfallWidget : public QWidget {
  Q_OBJECT

 public:
  explicit WaterfallWidget(QWidget* parent = nullptr);
  // Not owned; null paints an empty band.
  void SetRows(const WaterfallRows* rows);
  void SetMarks(std::vector<WaterfallMark> marks);
  // The signal the main decode follows, drawn apart (-1: none).
  void SetFollowed(int id);
  int Followed() const { return followed_; }
  void Refresh();
  // Where a frequency lies across the widget, and back.
  int XForHz(double hz) const;
  double HzForX(int x) const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void signalChosen(int id);
  void frequencyChosen(double hz);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect WaterRect() const;
  double LowestHz() const;
  double HighestHz() const;
  int MarkNear(int x) const;
  void PaintScale(QPainter& painter) const;
  void PaintMarks(QPainter& painter) const;

  const WaterfallRows* rows_ = nullptr;
  std::vector<WaterfallMark> marks_;
  int followed_ = -1;
  int picked_ = -1;  // by the keyboard: an index into marks_
  QImage image_;
};

}  // namespace corvane
