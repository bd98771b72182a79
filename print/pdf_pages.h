// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// For a desktop without a printer: the pages a print request would have put
// on paper, as a PDF file.

#include <string>

namespace corvane {

// The PDF of the document under title (both code page 936), on the paper
// Qt chooses for the locale, drawn by the printer's own routine. Empty when
// it could not be made. Call it on the GUI thread.
std::string PdfPages(const std::string& title, const std::string& text);

}  // namespace corvane
