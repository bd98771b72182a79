// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/bandview/waterfall_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace corvane {

namespace {

// From a little below the floor (so that noise shows as texture) to where
// strong signals saturate.
constexpr double kBelowDb = 3, kAboveDb = 40;

double Floor(const WaterfallRows& rows, std::size_t shown) {
  // A sample of the bins is enough for the median.
  std::vector<float> sample;
  const std::size_t step = std::max<std::size_t>(1, shown * rows.Bins() / 20000);
  std::size_t i = 0;
  for (std::size_t age = 0; age < shown; ++age) {
    const float* row = rows.Row(age);
    for (std::size_t k = 0; k < rows.Bins(); ++k)
      if (i++ % step == 0) sample.push_back(row[k]);
  }
  if (sample.empty()) return 0;
  auto mid = sample.begin() + static_cast<std::ptrdiff_t>(sample.size() / 2);
  std::nth_element(sample.begin(), mid, sample.end());
  return *mid;
}

}  // namespace

QRgb WaterfallColour(double db) {
  // Stops of the scale: black, deep blue, cyan, yellow, white.
  struct Stop {
    double at;
    int r, g, b;
  };
  static constexpr std::array<Stop, 5> stops = {
      {{0.0, 0, 0, 0}, {0.25, 10, 30, 150}, {0.5, 0, 190, 220}, {0.75, 250, 230, 40}, {1.0, 255, 255, 255}}};
  const double t = std::clamp((db + kBelowDb) / (kBelowDb + kAboveDb), 0.0, 1.0);
  std::size_t k = 1;
  while (k + 1 < stops.size() && t > stops[k].at) ++k;
  const Stop& a = stops[k - 1];
  const Stop& b = stops[k];
  const double u = (t - a.at) / (b.at - a.at);
  auto mix = [u](int x, int y) { return static_cast<int>(std::lround(x + u * (y - x))); };
  return qRgb(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

QImage WaterfallImage(const WaterfallRows& rows, WaterfallOrder order, std::size_t height) {
  const std::size_t shown = height == 0 ? rows.Size() : std::min(height, rows.Size());
  QImage image(static_cast<int>(rows.Bins()), static_cast<int>(std::max<std::size_t>(1, height == 0 ? shown : height)),
               QImage::Format_RGB32);
  image.fill(Qt::black);
  if (shown == 0) return image;
  const double floor = Floor(rows, shown);
  // The colours of whole decibels, looked up rather than mixed per pixel.
  std::array<QRgb, 256> table;
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = WaterfallColour(static_cast<double>(i) * 0.25 - kBelowDb);
  for (std::size_t age = 0; age < shown; ++age) {
    const int y = order == WaterfallOrder::NewestAtTop ? static_cast<int>(age) : static_cast<int>(shown - 1 - age);
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const float* row = rows.Row(age);
    for (std::size_t k = 0; k < rows.Bins(); ++k) {
      const double i = std::clamp((row[k] - floor + kBelowDb) * 4, 0.0, static_cast<double>(table.size() - 1));
      line[k] = table[static_cast<std::size_t>(i)];
    }
  }
  return image;
}

}  // namespace corvane
