// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/book_notes.h"

#include <QCoreApplication>
#include <QPalette>

#include "encoding/code_page_936.h"
#include "files/byte_file.h"
#include "files/data_files.h"
#include "files/file_exception.h"
#include "translate/code_digits.h"

namespace corvane {
namespace {

// Finds telegraph codes in a line of pane text and turns codes and characters into hover notes
// from the facts of the two books. ForEachCode is the one scan for codes: CodeNote uses it to find
// the code under an index, DifferentCodes to list the codes to mark, so hover and marks agree on
// what a code is. CharNote works on the character itself and adds code page and gloss lines. When
// unreadable_ is set it takes the place of the readings in both kinds of note.
constexpr int kCodeLength = 4;

// Calls f(start) for each code of the window: four digits followed by a
// space or the line's end, after the line's start or a byte that does not
// block them (CodesToText's rule for a token's last four bytes).
template <typename F>
void ForEachCode(const PaneEdit::LineWindow& window, F f) {
  const QString& t = window.text;
  // The ASCII test must come before the narrowing cast: U+0131 cut to a byte is 0x31 and would
  // pass as '1'.
  const auto digit = [&](qsizetype i) { return t.at(i).unicode() < 0x80 && IsDigit(static_cast<unsigned char>(t.at(i).unicode())); };
  // Stepping by one never yields overlapping codes, because a match needs a space or the end right
  // after its fourth digit, where an overlapping match would need a digit.
  for (qsizetype i = 0; i + kCodeLength <= t.size(); ++i) {
    const qsizetype end = i + kCodeLength;
    // Four digits at the end of a window that stops mid-line are not a code, since more of the
    // token may follow.
    const bool endsToken = end < t.size() ? t.at(end) == QLatin1Char(' ') : window.endsLine;
    if (!endsToken) continue;
    const bool opens = i == 0 ? window.startsLine
                              : t.at(i - 1).unicode() >= 0x80 || !IsBlocking(static_cast<unsigned char>(t.at(i - 1).unicode()));
    if (opens && digit(i) && digit(i + 1) && digit(i + 2) && digit(i + 3)) f(static_cast<int>(i));
  }
}

// Calls f(start, end) for each run of five or more ASCII digits that ends a
// token and ends in four digits a book reads as a code: a code with digits
// run into it, which the translation back reads as digits alone.
template <typename F>
void ForEachGluedRun(const PaneEdit::LineWindow& window, const BookFacts& facts, F f) {
  const QString& t = window.text;
  const auto digit = [&](qsizetype i) { return t.at(i).unicode() < 0x80 && IsDigit(static_cast<unsigned char>(t.at(i).unicode())); };
  for (qsizetype i = 0; i < t.size();) {
    if (!digit(i)) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < t.size() && digit(end)) ++end;
    const bool endsToken = end < t.size() ? t.at(end) == QLatin1Char(' ') : window.endsLine;
    if (endsToken && end - i > kCodeLength) {
      int value = 0;
      for (qsizetype k = end - kCodeLength; k < end; ++k) value = value * 10 + (t.at(k).unicode() - '0');
      const CodeReadings& r = facts.ForCode(value);
      if (!r.mainland.empty() || !r.taiwan.empty()) f(static_cast<int>(i), static_cast<int>(end));
    }
    i = end;
  }
}

// The four characters must already be known to be digits, as ForEachCode ensures; the result is 0
// to 9999, and "0022" gives 22.
int CodeValue(const QString& text, int start) {
  int value = 0;
  for (int k = 0; k < kCodeLength; ++k) value = value * 10 + (text.at(start + k).unicode() - '0');
  return value;
}

QString Tr(const char* text) { return QCoreApplication::translate("corvane::BookNotes", text); }

// The character or code and its readings, or the two books' readings, side
// by side.
QString Join(const QString& a, const QString& b) { return Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "%1　%2")).arg(a, b); }

// These stay source texts; Tr translates them when a note is built, so they follow the language
// installed at that time.
const char* const kMainlandBook = QT_TRANSLATE_NOOP("corvane::BookNotes", "大陆码本");
const char* const kTaiwanBook = QT_TRANSLATE_NOOP("corvane::BookNotes", "台湾码本");
const char* const kBothBooks = QT_TRANSLATE_NOOP("corvane::BookNotes", "两个码本");

QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString RelationNote(BookRelation relation) {
  switch (relation) {
    case BookRelation::kVariant: return Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "（繁简或异体字）"));
    case BookRelation::kDifferent: return Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "（不同的字）"));
    // Any other relation adds nothing to the note.
    default: return {};
  }
}

// label: the book or books that file the character; codes: never empty.
QString BookCodesNote(const QString& label, const BookCodes& codes) {
  QString note = Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "%1 %2")).arg(label, Utf8(codes.codes));
  if (!codes.via.empty()) note += Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "（按异体字 %1）")).arg(Utf8(codes.via));
  return note;
}

// 偷 tōu "to steal, burglar, thief"; empty without a gloss.
QString GlossLine(const Glosses& glosses, const QString& character) {
  const auto gloss = glosses.Find(character.toStdString());
  if (!gloss) return {};
  QString line = character;
  if (!gloss->mandarin.empty()) line += QLatin1Char(' ') + Utf8(gloss->mandarin);
  if (!gloss->definition.empty()) line += QStringLiteral(" \"") + Utf8(gloss->definition) + QLatin1Char('"');
  return line;
}

}  // namespace

QString BookNotes::CodeNote(const PaneEdit::LineWindow& window, int index) const {
  int found = -1;
  ForEachCode(window, [&](int start) {
    if (index >= start && index < start + kCodeLength) found = start;
  });
  if (found < 0) {
    QString note;
    ForEachGluedRun(window, facts_, [&](int start, int end) {
      if (index < start || index >= end) return;
      const QString code = window.text.mid(end - kCodeLength, kCodeLength);
      note = Join(window.text.mid(start, end - start),
                  Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "数字紧接着电码 %1，译回时整串都当作数字，%1 不会译回汉字"))
                      .arg(code));
    });
    return note;
  }
  const QString code = window.text.mid(found, kCodeLength);
  if (!unreadable_.isEmpty()) return Join(code, unreadable_);
  const CodeReadings& r = facts_.ForCode(CodeValue(window.text, found));
  if (r.mainland.empty() && r.taiwan.empty())
    return Join(code, Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "两个码本都没有此码")));
  if (r.relation == BookRelation::kSame)
    return Join(code, Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "两个码本：%1")).arg(Utf8(r.mainland))) + CodeGlosses(r);
  const auto reading = [](const char* book, std::string_view text) {
    return text.empty() ? Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "%1没有此码")).arg(Tr(book))
                        : Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "%1：%2")).arg(Tr(book), Utf8(text));
  };
  QString note = Join(code, Join(reading(kMainlandBook, r.mainland), reading(kTaiwanBook, r.taiwan))) +
                 RelationNote(r.relation);
  return note + CodeGlosses(r);
}

QString BookNotes::CodeGlosses(const CodeReadings& r) const {
  // As the hover text of each character the code reads as.
  QString lines;
  QStringList seen;
  for (const std::string_view text : {r.mainland, r.taiwan}) {
    const QString character = Utf8(text);
    if (character.isEmpty() || seen.contains(character)) continue;
    seen << character;
    const QString line = GlossLine(glosses_, character);
    if (!line.isEmpty()) lines += QLatin1Char('\n') + line;
  }
  return lines;
}

QString BookNotes::CharNote(const PaneEdit::LineWindow& window, int index) const {
  const QString& t = window.text;
  if (index < 0 || index >= t.size()) return {};
  if (t.at(index).isLowSurrogate() && index > 0 && t.at(index - 1).isHighSurrogate()) --index;
  char32_t c = t.at(index).unicode();
  qsizetype length = 1;
  if (t.at(index).isHighSurrogate() && index + 1 < t.size() && t.at(index + 1).isLowSurrogate()) {
    c = QChar::surrogateToUcs4(t.at(index), t.at(index + 1));
    length = 2;
  }
  if (c < 0x80 || IsByteEscape(c) || QChar::isSurrogate(c)) return {};
  const QString character = t.mid(index, length);
  QString readings;
  if (!unreadable_.isEmpty()) {
    readings = unreadable_;
  } else {
    const CharReadings r = facts_.ForChar(character.toStdString());
    if (r.mainland.codes.empty() && r.taiwan.codes.empty()) {
      readings = Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "两个码本都没有此字"));
    } else if (r.mainland.codes == r.taiwan.codes && r.mainland.via == r.taiwan.via) {
      readings = BookCodesNote(Tr(kBothBooks), r.mainland);
    } else if (r.mainland.codes.empty() || r.taiwan.codes.empty()) {
      // Either book's table gives such a character the one book's code: say
      // so, as a reader of the other book cannot look it up.
      const bool taiwan = r.mainland.codes.empty();
      const QString only = Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "仅%1有此字"));
      readings = BookCodesNote(only.arg(Tr(taiwan ? kTaiwanBook : kMainlandBook)), taiwan ? r.taiwan : r.mainland);
    } else {
      readings = Join(BookCodesNote(Tr(kMainlandBook), r.mainland), BookCodesNote(Tr(kTaiwanBook), r.taiwan));
    }
  }
  QString note = Join(character, readings);
  // The code pane shows such a character as its fold or '?': say why.
  if (CodePage936::Get().Encode(c) == 0)
    note += QLatin1Char('\n') +
            Tr(QT_TRANSLATE_NOOP("corvane::BookNotes", "U+%1，代码页 936 没有此字"))
                .arg(QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
  const QString gloss = GlossLine(glosses_, character);
  if (!gloss.isEmpty()) note += QLatin1Char('\n') + gloss;
  return note;
}

void BookNotes::DifferentCodes(const PaneEdit::LineWindow& window, std::vector<std::pair<int, int>>& spans) const {
  ForEachCode(window, [&](int start) {
    // Spans are appended, not replaced, from left to right, as offsets into the window's text with
    // the end excluded: a code at 5 gives 5 and 9.
    if (facts_.Differs(CodeValue(window.text, start))) spans.emplace_back(start, start + kCodeLength);
  });
}

void BookNotes::LostCodes(const PaneEdit::LineWindow& window, std::vector<std::pair<int, int>>& spans) const {
  if (facts_.Empty()) return;
  ForEachCode(window, [&](int start) {
    const CodeReadings& r = facts_.ForCode(CodeValue(window.text, start));
    if (r.mainland.empty() && r.taiwan.empty()) spans.emplace_back(start, start + kCodeLength);
  });
  ForEachGluedRun(window, facts_, [&](int start, int end) { spans.emplace_back(start, end); });
}

QColor BookNotes::LossColor(const QPalette& palette) {
  // Orange: apart from the marks' red, and clear on a light or dark base.
  return palette.color(QPalette::Base).lightnessF() > 0.5 ? QColor(0xC0, 0x60, 0x00) : QColor(0xFF, 0xB0, 0x40);
}

QColor BookNotes::MarkColor(const QPalette& palette) {
  // A muted red, darker on a light base and lighter on a dark one, so that
  // it keeps a clear contrast with the text's background either way.
  return palette.color(QPalette::Base).lightnessF() > 0.5 ? QColor(0xB0, 0x30, 0x30) : QColor(0xFF, 0x8A, 0x80);
}

void BookNotes::ReadFacts() {
  const QString file = QStringLiteral("telex-books.tsv");
  try {
    BookFactsError error;
    auto facts = BookFacts::Parse(ByteFile::Read(LocateDataFile(file)), &error);
    if (facts) {
      SetFacts(std::move(*facts));
    } else {
      SetUnreadable(QCoreApplication::translate("CTranslatorDlg", "%1 第 %2 行有误").arg(file).arg(error.line));
    }
  } catch (const FileException& error) {
    SetUnreadable(QCoreApplication::translate("CTranslatorDlg", "无法读取 %1：%2").arg(file, error.ErrorMessage()));
  }
}

void BookNotes::ReadGlosses() {
  const QString file = QStringLiteral("glosses-en.tsv");
  try {
    GlossesError error;
    auto glosses = Glosses::Parse(ByteFile::Read(LocateDataFile(file)), &error);
    if (glosses) {
      SetGlosses(std::move(*glosses));
    } else {
      qWarning("%s line %zu: %s", qUtf8Printable(file), error.line, error.what.c_str());
    }
  } catch (const FileException& error) {
    qWarning("%s: %s", qUtf8Printable(file), qUtf8Printable(error.ErrorMessage()));
  }
}

}  // namespace corvane
