// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// How often a file chooser's detection reads a snippet of real text right.
// Usage: detection_accuracy SNIPPETS ENCODING=FILE...
// ENCODING is GBK, GB18030, Big5 or Big5-HKSCS; FILE holds text in it. For
// each file and each snippet size (40, 200, 2000 bytes), SNIPPETS snippets
// start at random line starts and end on a character boundary. A snippet is
// read right when the detected reading gives the same text as the true
// encoding does (ASCII-only or common-subset snippets read the same either
// way). Prints one row per encoding and size, and the GBK/GB18030 snippets
// read as Big5 or Big5-HKSCS. DETECTION_MISSES=1 lists the snippets read
// wrong on standard error.

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "encoding/legacy_detect.h"
#include "encoding/legacy_walk.h"
#include "files/text_file.h"

namespace {

corvane::TextEncoding Parse(const std::string& name) {
  if (name == "GBK") return corvane::TextEncoding::Cp936;
  if (name == "GB18030") return corvane::TextEncoding::Gb18030;
  if (name == "Big5") return corvane::TextEncoding::Big5;
  if (name == "Big5-HKSCS") return corvane::TextEncoding::Big5Hkscs;
  std::fprintf(stderr, "unknown encoding %s\n", name.c_str());
  std::exit(2);
}

// Character boundaries of the text in its true encoding.
std::vector<std::size_t> Boundaries(const std::string& text, corvane::TextEncoding encoding) {
  std::vector<std::size_t> at;
  std::size_t pos = 0;
  corvane::WalkLegacyChinese(text, encoding, [&](char32_t, unsigned char, int length) {
    at.push_back(pos);
    pos += static_cast<std::size_t>(length);
  });
  at.push_back(pos);
  return at;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SNIPPETS ENCODING=FILE...\n", argv[0]);
    return 2;
  }
  const int snippets = std::atoi(argv[1]);
  std::mt19937_64 random(16);
  long gbAsBig5 = 0;
  std::printf("%-11s %-22s %6s %8s %8s %9s\n", "encoding", "text", "bytes", "right", "of", "percent");
  for (int a = 2; a < argc; ++a) {
    const std::string arg = argv[a];
    const auto eq = arg.find('=');
    const corvane::TextEncoding truth = Parse(arg.substr(0, eq));
    QFile file(QString::fromLocal8Bit(arg.substr(eq + 1).c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", arg.c_str() + eq + 1);
      return 1;
    }
    const QByteArray all = file.readAll();
    const std::string text(all.constData(), static_cast<std::size_t>(all.size()));
    const std::vector<std::size_t> bounds = Boundaries(text, truth);
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
      if (text[i] == '\n') lineStarts.push_back(i + 1);
    for (const std::size_t size : {std::size_t{40}, std::size_t{200}, std::size_t{2000}}) {
      long right = 0;
      long taken = 0;
      for (int s = 0; s < snippets; ++s) {
        const std::size_t start = lineStarts[random() % lineStarts.size()];
        if (start + size > text.size()) {
          --s;
          if (size > text.size()) break;
          continue;
        }
        // The last character boundary at or before start + size.
        auto it = std::upper_bound(bounds.begin(), bounds.end(), start + size);
        const std::size_t end = *(it - 1);
        const std::string snippet = text.substr(start, end - start);
        const corvane::TextFile seen = corvane::DecodeTextFile(snippet);
        const corvane::TextFile meant = corvane::DecodeTextFileAs(snippet, truth);
        ++taken;
        if (seen.text == meant.text) {
          ++right;
        } else if (std::getenv("DETECTION_MISSES") != nullptr) {
          const auto score = [&](corvane::TextEncoding e) {
            const corvane::LegacyTally t = corvane::TallyLegacyChinese(snippet, e);
            return std::to_string(t.Score());
          };
          std::fprintf(stderr, "%zu bytes: %s read as %s (score GBK %s, Big5 %s, HKSCS %s): %s\n", size,
                       arg.substr(0, eq).c_str(),
                       corvane::EncodingName(seen.format.encoding), score(corvane::TextEncoding::Cp936).c_str(),
                       score(corvane::TextEncoding::Big5).c_str(), score(corvane::TextEncoding::Big5Hkscs).c_str(),
                       meant.text.toUtf8().constData());
        }
        const bool big5 = seen.format.encoding == corvane::TextEncoding::Big5 ||
                          seen.format.encoding == corvane::TextEncoding::Big5Hkscs;
        if (big5 && (truth == corvane::TextEncoding::Cp936 || truth == corvane::TextEncoding::Gb18030) &&
            seen.text != meant.text)
          ++gbAsBig5;
      }
      std::printf("%-11s %-22s %6zu %8ld %8ld %8.2f%%\n", arg.substr(0, eq).c_str(),
                  QFileInfo(file).completeBaseName().toUtf8().constData(), size, right, taken,
                  taken == 0 ? 0.0 : 100.0 * static_cast<double>(right) / static_cast<double>(taken));
    }
  }
  std::printf("GBK or GB18030 read as Big5: %ld\n", gbAsBig5);
  return 0;
}
