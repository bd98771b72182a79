// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/window/wav_file_name.h"

#include <QStringList>

namespace corvane {

QString WavFileName(const QString& text) {
  QStringList words;
  QString word;
  auto endWord = [&] {
    if (!word.isEmpty()) words.append(word);
    word.clear();
  };
  // Stops at a few words: a text may be a whole book.
  for (qsizetype i = 0; i < text.size() && words.size() < kWavNameWords; ++i) {
    const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                           ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                           : text.at(i).unicode();
    const int width = c > 0xFFFF ? 2 : 1;
    if (QChar::isLetterOrNumber(c)) {
      word += text.mid(i, width);
    } else if (QChar::isSpace(c) || c == U'/' || c == U'\\') {
      endWord();
    }  // marks inside a word (full stops, apostrophes) are left out
    i += width - 1;
  }
  endWord();
  QString name;
  for (const QString& w : words) {
    const QString longer = name.isEmpty() ? w : name + QLatin1Char(' ') + w;
    if (longer.size() > kWavNameLength) {
      if (name.isEmpty()) name = w.left(kWavNameLength - (w.at(kWavNameLength - 1).isHighSurrogate() ? 1 : 0));
      break;
    }
    name = longer;
  }
  if (name.isEmpty()) name = QStringLiteral("morse");
  return name + QStringLiteral(".wav");
}

}  // namespace corvane
