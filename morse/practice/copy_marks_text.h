// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A scored copy shown to the learner: the text sent above the text typed,
// column by column, each character coloured by its mark, and the same in
// words for a screen reader.

#include <QString>

#include "morse/practice/copy_score.h"

namespace corvane {

// Rich text for a QLabel.
QString CopyMarksHtml(const CopyScore& score);
// "错 1：T 抄成 E；漏 1：I；多 1：S", or that every character was right.
QString CopyMarksDescription(const CopyScore& score);
// "得分 90%（对 9，错 1，漏 0，多 0）"
QString CopyScoreLine(const CopyScore& score);

}  // namespace corvane
