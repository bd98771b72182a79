// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/cli/band_command.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "files/byte_file.h"
#include "files/file_exception.h"
#include "morse/band/band_decoder.h"
#include "morse/band/waterfall_history.h"
#include "morse/bandview/waterfall_image.h"
#include "morse/codec/decode_morse.h"
#include "morse/sound/audio_file.h"
#include "morse/sound/morse_decoder.h"

namespace corvane {
namespace {

constexpr int kFailure = 1;
constexpr int kUsage = 2;
// The tallest picture: a longer recording's rows are gathered some to a line.
constexpr double kMostPictureRows = 4000;
// Pixels across for each bin, so that signals 60 Hz apart stand apart.
constexpr int kColumnsPerBin = 4;

std::string Text(const std::string& morse, MorseAlphabet alphabet) {
  std::string text = DecodeMorse(morse, alphabet);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The picture, wider than its bins, with where its columns and rows lie
// written in the PNG's own text fields for whoever reads it.
QByteArray Png(const WaterfallRows& rows) {
  const QImage bins = WaterfallImage(rows, WaterfallOrder::OldestAtTop);
  QImage image = bins.scaled(bins.width() * kColumnsPerBin, bins.height(), Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
  const double hzPerColumn = rows.BinHz() / kColumnsPerBin;
  // A column's middle: the bin's own frequency lies at its middle column.
  image.setText(QStringLiteral("Lowest Hz"), QString::number(rows.LowestHz() - rows.BinHz() / 2 + hzPerColumn / 2));
  image.setText(QStringLiteral("Hz per column"), QString::number(hzPerColumn));
  image.setText(QStringLiteral("Seconds per row"), QString::number(rows.RowSeconds()));
  image.setText(QStringLiteral("Description"),
                QStringLiteral("Waterfall: frequency across, time downwards from the start of the recording"));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

std::string BandLine(double pitchHz, double wpm, double snrDb, const std::string& text) {
  // Rounded first, so that a little under nothing shows as +0, not -0.
  const long db = std::lround(snrDb);
  char head[96];
  std::snprintf(head, sizeof head, "%4.0f Hz %2.0f WPM %+3ld dB: ", pitchHz, wpm, db);
  return head + text;
}

int RunBandCommand(const char* name, const BandRequest& request, std::FILE* out, std::FILE* err) {
  AudioFileReader file;
  std::string error;
  if (!file.Open(request.path, &error)) {
    std::fprintf(err, "%s: %s\n", name, error.c_str());
    return kUsage;
  }
  BandDecoder band(file.SampleRate());
  const double rows = static_cast<double>(file.Frames()) / std::max(1, file.SampleRate()) /
                      band.Waterfall().RowSeconds();
  WaterfallHistory history(static_cast<std::size_t>(std::max(1.0, std::ceil(rows / kMostPictureRows))));
  // Without --all the text is the single decoder's, as a plain --decode.
  std::unique_ptr<MorseDecoder> single;
  if (!request.all) single = std::make_unique<MorseDecoder>(file.SampleRate());
  std::string morse;
  // Blocks shorter than the waterfall's rows, so that none is lost.
  std::vector<float> block(static_cast<std::size_t>(std::max(1, file.SampleRate())));
  while (const std::size_t n = file.Read(block.data(), block.size())) {
    band.Feed(block.data(), n);
    history.Take(band.Waterfall());
    if (single) {
      single->Feed(block.data(), n);
      morse += single->TakeMorse();
    }
  }
  band.Finish();
  history.Take(band.Waterfall());

  if (!request.waterfallPath.empty()) {
    try {
      const QByteArray png = Png(history.Rows());
      ByteFile::Save(QString::fromLocal8Bit(request.waterfallPath.c_str()),
                     std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    } catch (const FileException& e) {
      std::fprintf(err, "%s: cannot write %s: %s\n", name, request.waterfallPath.c_str(),
                   std::strerror(e.SystemError()));
      return kFailure;
    }
  }

  std::string text;
  if (single) {
    single->Finish();
    morse += single->TakeMorse();
    if (single->HeardMorse()) text = Text(morse, request.alphabet) + '\n';
  } else {
    std::vector<BandSignal> heard;
    for (const BandSignal& s : band.Signals())
      if (s.heard && !Text(s.morse, request.alphabet).empty()) heard.push_back(s);
    std::stable_sort(heard.begin(), heard.end(),
                     [](const BandSignal& a, const BandSignal& b) { return a.firstSeconds < b.firstSeconds; });
    for (const BandSignal& s : heard)
      text += BandLine(s.pitchHz, s.wpm, s.snrDb, Text(s.morse, request.alphabet)) + '\n';
  }
  if (text.empty()) {
    std::fprintf(err, "%s: no Morse code found in %s\n", name, request.path.c_str());
    return kFailure;
  }
  std::fwrite(text.data(), 1, text.size(), out);
  return std::fflush(out) == 0 ? 0 : kFailure;
}

}  // namespace corvane
