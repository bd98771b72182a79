// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// A reading as others take it: text with tabs for the clipboard, CSV in
// UTF-8 (RFC 4180), HTML, and pages for the printer or a PDF file, each
// headed with the reading's title and the column headings.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QPrinter;

namespace corvane {

struct ReadingTable {
  QString title;
  QStringList headings;
  std::vector<QStringList> rows;
};

// Lines of tab-separated fields, headings first; tabs and line breaks in a
// field become spaces.
QString ReadingAsTabs(const ReadingTable& table);
// CRLF records, a field quoted when it holds a comma, a quote or a line
// break, after a UTF-8 byte order mark (which spreadsheets need to read
// UTF-8). The title is not a record: a CSV file is the table alone.
QByteArray ReadingAsCsv(const ReadingTable& table);
// A whole page in UTF-8: the title as its heading, then the table.
QByteArray ReadingAsHtml(const ReadingTable& table);

// The pages of the reading, laid out for the printer.
void PrintReading(const ReadingTable& table, QPrinter& printer);
// The same pages as a PDF file's bytes, on the paper of the user's locale.
QByteArray ReadingAsPdf(const ReadingTable& table);

}  // namespace corvane
