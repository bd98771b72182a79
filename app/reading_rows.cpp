// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/reading_rows.h"

#include <QCoreApplication>

#include <string>

#include "encoding/code_page_936.h"
#include "translate/code_digits.h"

namespace corvane {
namespace {

// Walks a text character by character, makes a row for those beyond ASCII, and supplies the title,
// headings and fields to show them with. In ReadText the character gives the code, the code gives
// the other book's text, and the character again gives the reading and gloss; a missing source
// leaves its fields empty. ReadingHeadings and ReadingFields must keep the same column order and
// get the same gloss flag, or cells slip under the wrong headings.
QString Tr(const char* text) { return QCoreApplication::translate("corvane::Reading", text); }

QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The code the table gives the character, as TextToCodes writes it.
QString CodeOf(char32_t c, const TelegraphTable& table) {
  const std::uint16_t bytes = CodePage936::Get().Encode(c);
  // A value below 0x100 has no lead byte and cannot form the two-byte unit the table is asked for.
  if (bytes < 0x100) return {};
  // Lead byte first: 0xB0A1 becomes B0, A1. The array has no terminator, hence the explicit length
  // below.
  const char unit[2] = {static_cast<char>(bytes >> 8), static_cast<char>(bytes & 0xFF)};
  const auto code = table.CodeForChar(std::string_view(unit, 2));
  // The size is tested before the digits are read, so the read stays within the code. ReadText
  // relies on the digits when it calls toInt.
  if (!code || code->size() != 4 || !IsFourDigits(code->data())) return {};
  return QString::fromLatin1(code->data(), 4);
}

}  // namespace

Reading ReadText(QStringView text, const ReadingSources& sources, int most) {
  Reading reading;
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text.at(i).unicode();
    qsizetype length = 1;
    // A surrogate pair is one character of two units: D840 DC00 becomes U+20000. A lone half, also
    // at the end of the text, is taken as a single unit.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
      length = 2;
    }
    if (c < 0x80 || QChar::isSpace(c) || IsByteEscape(c)) continue;
    // Tested only when another row is due, so skipped characters do not count: with most = 2, two
    // hanzi and a space are not cut, three hanzi are.
    if (static_cast<int>(reading.rows.size()) == most) {
      reading.cut = true;
      break;
    }
    ReadingRow row;
    row.character = text.mid(i, length).toString();
    const std::string utf8 = row.character.toStdString();
    if (sources.table != nullptr) row.code = CodeOf(c, *sources.table);
    if (sources.facts != nullptr && !row.code.isEmpty()) {
      const CodeReadings& r = sources.facts->ForCode(row.code.toInt());
      const std::string_view other = sources.book == CodeBook::Mainland ? r.taiwan : r.mainland;
      // A code the other book lacks gets a note of its own, since an empty otherBook already
      // stands for the same reading, or for no code or facts to look up.
      if (other.empty()) {
        row.otherBook = Tr(QT_TRANSLATE_NOOP("corvane::Reading", "（无此码）"));
      } else if (Utf8(other) != row.character) {
        row.otherBook = Utf8(other);
      }
    }
    if (sources.glosses != nullptr) {
      if (const auto gloss = sources.glosses->Find(utf8)) {
        row.mandarin = Utf8(gloss->mandarin);
        row.gloss = Utf8(gloss->definition);
      }
    }
    reading.rows.push_back(std::move(row));
    // The loop adds one itself, so this steps over the second half of a pair: from 4 to 5, then to
    // 6.
    i += length - 1;
  }
  return reading;
}

QString BookName(CodeBook book) {
  return book == CodeBook::Taiwan ? Tr(QT_TRANSLATE_NOOP("corvane::Reading", "台湾码本"))
                                  : Tr(QT_TRANSLATE_NOOP("corvane::Reading", "大陆码本"));
}

QString ReadingTitle(CodeBook book) {
  return Tr(QT_TRANSLATE_NOOP("corvane::Reading", "电报读法（%1）")).arg(BookName(book));
}

QStringList ReadingHeadings(CodeBook book, bool gloss) {
  // The third heading names the book compared with, not the chosen one; it must pick the same side
  // as ReadText does.
  const CodeBook other = book == CodeBook::Mainland ? CodeBook::Taiwan : CodeBook::Mainland;
  QStringList headings = {Tr(QT_TRANSLATE_NOOP("corvane::Reading", "电码")),
                          Tr(QT_TRANSLATE_NOOP("corvane::Reading", "汉字")),
                          Tr(QT_TRANSLATE_NOOP("corvane::Reading", "%1读作")).arg(BookName(other)),
                          Tr(QT_TRANSLATE_NOOP("corvane::Reading", "读音"))};
  if (gloss) headings << Tr(QT_TRANSLATE_NOOP("corvane::Reading", "英文释义"));
  return headings;
}

QStringList ReadingFields(const ReadingRow& row, bool gloss) {
  QStringList fields = {row.code, row.character, row.otherBook, row.mandarin};
  if (gloss) fields << row.gloss;
  return fields;
}

}  // namespace corvane
