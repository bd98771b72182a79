// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The pages of a print job, drawn on a printer: a queue or a PDF file get
// the same layout, line breaks and page breaks from this one routine.

#include <string>
#include <vector>

class QPrinter;

namespace corvane {

// Draws the lines (code page 936, as SplitLines cut them) one line step
// apart from the top of the printable area, continuing on further pages and
// breaking lines that are wider than the paper, so that nothing is cut off.
// False when the printer could not be painted on or a page could not be
// begun (the job is then aborted).
bool PaintPages(QPrinter& printer, const std::vector<std::string>& lines);

}  // namespace corvane
