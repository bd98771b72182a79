// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "print_worker.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <new>
#include <thread>

#include "line_layout.h"

using namespace Qt::Literals::StringLiterals;

namespace corvane {

namespace {

constexpr double kLeftTwips = 1300;
constexpr double kTwipsPerInch = 1440;
constexpr double kFontPoints = 11;

std::atomic<int> running_workers{0};

// Draws the lines on the default printer, one line step apart from the top
// of the printable area, continuing on further pages and breaking lines
// that are wider than the paper, so that nothing is cut off.
void PrintLines(const std::vector<std::string>& lines) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // A QPrinter made from a null QPrinterInfo would pick some other queue.
  if (info.isNull()) return;
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(u"Corvane"_s);
  printer.setFullPage(false);  // the painter's origin is the printable area's corner

  QFont font(u"宋体"_s);
  font.setPointSizeF(kFontPoints);
  QPainter painter;
  if (!painter.begin(&printer)) return;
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
          return;
        }
        top = step;
      }
      if (!piece.empty()) painter.drawText(QPointF(x, top + metrics.ascent()), decode(piece));
      top += step;
    }
  }
  painter.end();
}

}  // namespace

std::string PrintDocument(const std::string& title, const std::string& text) {
  return title + "\r\n\r\n" + text + "\r\n\r\n" + "\r\n-------------";
}

void SplitLines(std::vector<std::string>& lines, std::string& text) {
  lines.clear();
  if (text.empty()) return;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] == '\r' && CharLength(text, pos) == 1) {
      // The cut falls two bytes after the CR, whatever that byte is.
      std::size_t end = std::min(pos + 2, text.size());
      lines.push_back(text.substr(start, end - start));
      start = pos = end;
    } else {
      pos += CharLength(text, pos);
    }
  }
  text.erase(0, start);
  lines.push_back(text);
}

void PrintWorker(std::shared_ptr<PrintQueue> queue) {
  std::optional<PrintRequest> request = queue->TakeRequest();
  queue.reset();  // nothing else of the queue is needed
  if (!request || request->text.empty()) return;
  std::string document = PrintDocument(request->title, request->text);
  std::vector<std::string> lines;
  SplitLines(lines, document);
  PrintLines(lines);
}

bool StartPrintWorker(std::shared_ptr<PrintQueue> queue) {
  // Loads the print support plugin on the calling (GUI) thread: Qt loads it
  // on first use without a lock, and two workers must not race to it.
  static std::once_flag plugin_loaded;
  std::call_once(plugin_loaded, [] { (void)QPrinterInfo::defaultPrinterName(); });

  ++running_workers;
  try {
    std::thread([queue = std::move(queue)]() mutable {
      // Out of memory, the job is dropped; the thread must not end the program.
      try {
        PrintWorker(std::move(queue));
      } catch (const std::bad_alloc&) {
      }
      --running_workers;
    }).detach();
    return true;
  } catch (const std::system_error&) {
    --running_workers;
    return false;
  }
}

int RunningPrintWorkers() { return running_workers.load(); }

void ExitIfPrintWorkersRun(int exit_code) {
  // Returning from main would destroy the application and Qt's globals under
  // a worker that is still painting; ending here leaves its job unfinished,
  // which is what closing the window means.
  if (running_workers.load() > 0) std::_Exit(exit_code);
}

}  // namespace corvane
