// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "page_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QStringDecoder>

#include <algorithm>

#include "line_layout.h"

using namespace Qt::Literals::StringLiterals;

namespace corvane {

namespace {

constexpr double kLeftTwips = 1300;
constexpr double kTwipsPerInch = 1440;
constexpr double kFontPoints = 11;

}  // namespace

bool PaintPages(QPrinter& printer, const std::vector<std::string>& lines) {
  printer.setDocName(u"Corvane"_s);
  printer.setFullPage(false);  // the painter's origin is the printable area's corner

  QFont font(u"宋体"_s);
  font.setPointSizeF(kFontPoints);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(font);

  // height() is ascent plus descent, the cell height that tmHeight gives;
  // leading() is the gap the font asks for between lines, clamped at zero
  // as external leading never is negative.
  const QFontMetricsF metrics(painter.font(), &printer);
  const double step = metrics.height() + std::max(0.0, metrics.leading());
  const double x = kLeftTwips * printer.resolution() / kTwipsPerInch;
  const double page_height = printer.height();
  const double right = printer.width();

  QStringDecoder decoder("windows-936", QStringDecoder::Flag::Stateless);
  auto decode = [&decoder](std::string_view bytes) -> QString {
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  };
  auto fits = [&](std::string_view piece) {
    return x + metrics.horizontalAdvance(decode(piece)) <= right;
  };

  double top = step;  // one step of space above the first line of a page
  for (const std::string& line : lines) {
    for (const std::string& piece : BreakLine(StripLineBreaks(line), fits)) {
      if (top > step && top + metrics.height() > page_height) {
        if (!printer.newPage()) {
          printer.abort();
          return false;
        }
        top = step;
      }
      if (!piece.empty()) painter.drawText(QPointF(x, top + metrics.ascent()), decode(piece));
      top += step;
    }
  }
  return painter.end();
}

}  // namespace corvane
