// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/reading_export.h"

#include <QBuffer>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include "app/song_font.h"

namespace corvane {
namespace {

// Turns a ReadingTable into tabbed text, CSV, HTML, printed pages or PDF bytes. Headings and rows
// take the same path in each format, and fields are flattened, quoted or escaped to keep them from
// breaking its structure. Printer and PDF output both lay out the markup of ReadingAsHtml through
// PrintDocument, so a change to that markup shows in all three. The table is only read, and short
// rows are not padded.
QString CsvField(const QString& field) {
  if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n')) &&
      !field.contains(QLatin1Char('\r'))) {
    return field;
  }
  QString quoted = field;
  // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
  // too: a"b,c becomes "a""b,c".
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Flat(QString field) {
  field.replace(QLatin1Char('\t'), QLatin1Char(' '));
  field.replace(QLatin1Char('\r'), QLatin1Char(' '));
  field.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return field;
}

QString HtmlRow(const QStringList& fields, const char* cell) {
  QString row = QStringLiteral("<tr>");
  for (const QString& f : fields) {
    // Both markers are filled by one arg call, so a field that itself holds %1 stays as it is;
    // chained calls would replace it.
    row += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(cell), f.toHtmlEscaped());
  }
  return row + QStringLiteral("</tr>\n");
}

// The page as the printer and the PDF take it: the same HTML, in the
// font the printouts use.
void PrintDocument(const ReadingTable& table, QPagedPaintDevice& device) {
  RegisterSongSubstitution();
  QTextDocument document;
  QFont font(SongFamily());
  font.setPointSize(11);
  document.setDefaultFont(font);
  document.setHtml(QString::fromUtf8(ReadingAsHtml(table)));
  // The document has no page size of its own, so print() breaks a copy of it into pages to fit the
  // device. That lets one function serve the printer and the PDF writer.
  document.print(&device);
}

}  // namespace

QString ReadingAsTabs(const ReadingTable& table) {
  QString text;
  // Flat leaves no tab or line break inside a field, so each tab written here parts two columns
  // and each newline ends a row.
  const auto line = [&](const QStringList& fields) {
    QStringList flat;
    for (const QString& f : fields) flat << Flat(f);
    text += flat.join(QLatin1Char('\t')) + QLatin1Char('\n');
  };
  line(table.headings);
  for (const QStringList& row : table.rows) line(row);
  return text;
}

QByteArray ReadingAsCsv(const ReadingTable& table) {
  QString text;
  const auto record = [&](const QStringList& fields) {
    QStringList quoted;
    for (const QString& f : fields) quoted << CsvField(f);
    text += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
  };
  record(table.headings);
  for (const QStringList& row : table.rows) record(row);
  // The mark is put in front as raw bytes, after the text is encoded. A table without headings or
  // rows still gives the mark and one empty record.
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray ReadingAsHtml(const ReadingTable& table) {
  QString html = QStringLiteral(
                     "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n"
                     "<style>table { border-collapse: collapse; } th, td { border: 1px solid #888; padding: 2px 6px; "
                     "text-align: left; }</style>\n</head>\n<body>\n<h1>%1</h1>\n<table>\n")
                     .arg(table.title.toHtmlEscaped());
  html += HtmlRow(table.headings, "th");
  for (const QStringList& row : table.rows) html += HtmlRow(row, "td");
  html += QStringLiteral("</table>\n</body>\n</html>\n");
  return html.toUtf8();
}

void PrintReading(const ReadingTable& table, QPrinter& printer) { PrintDocument(table, printer); }

QByteArray ReadingAsPdf(const ReadingTable& table) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(table.title);
    writer.setCreator(QStringLiteral("Corvane"));
    // Resolution and page size have to be set before PrintDocument, which lays out the pages by
    // them.
    writer.setResolution(300);
    // Only the US system picks Letter; the UK imperial one gets A4 like the metric locales.
    writer.setPageSize(QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                             : QPageSize::A4));
    PrintDocument(table, writer);
  }
  // The writer's block has ended by now, so the buffer is read when nothing can write to it any
  // more.
  return buffer.data();
}

}  // namespace corvane
