// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <QImage>

#include <cstddef>

#include "morse/band/waterfall_rows.h"

namespace corvane {

// Newest row at the top (a live waterfall, falling), or oldest at the top
// (a recording read from its start downwards).
enum class WaterfallOrder { NewestAtTop, OldestAtTop };

// The rows as a picture: one pixel column per bin, from the band's lowest
// frequency on the left, one pixel row per row, at most `height` of the
// newest rows (all of them when 0). Power is coloured from black at the
// noise floor (the median of the rows shown) through blue, cyan and yellow
// to white some 40 dB above it.
QImage WaterfallImage(const WaterfallRows& rows, WaterfallOrder order, std::size_t height = 0);

// The colour for a power `db` above the floor.
QRgb WaterfallColour(double db);

}  // namespace corvane
