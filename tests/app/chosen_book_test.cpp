// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// Every character of both books, with each book chosen: the code the hanzi
// pane writes for it, the hover texts over the character and over its code,
// the code pane's marks, the translation back, and telecode's encode,
// decode and lookup all agree with each other and with what the books hold.

#include <QFile>
#include <QInputMethodEvent>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTextBlock>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/code_book.h"
#include "app/pane_edit.h"
#include "app/translator_dlg.h"
#include "hover_texts.h"
#include "open_window.h"
#include "translate/book_facts.h"

namespace {

QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QByteArray DataFile(const char* name) {
  QFile file(QStringLiteral(CORVANE_DATA_DIR "/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", name);
  return file.readAll();
}

// The characters of both books (the facts file's character lines) that a
// pane can hold as one character of code page 936.
QStringList BookCharacters() {
  QStringList characters;
  const QList<QByteArray> lines = DataFile("telex-books.tsv").split('\n');
  bool inChars = false;
  for (const QByteArray& line : lines) {
    if (line.startsWith("char\t")) {
      inChars = true;
      continue;
    }
    if (!inChars || line.isEmpty()) continue;
    const QString c = QString::fromUtf8(line.left(line.indexOf('\t')));
    if (c.size() == 1 && corvane::PaneEdit::TextBytes(c).size() == 2) characters << c;
  }
  return characters;
}

// Typed text, committed at once as an input method commits it.
void Type(corvane::PaneEdit* pane, const QString& text) {
  pane->setFocus();
  pane->selectAll();
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(pane, &event);
}

// telecode's standard output for the input, run in the repository's data
// folder so that it reads the shipped tables. UTF-8 takes its direct way,
// with tables of its own built from telex.dat.
QByteArray Telecode(const QStringList& args, const QByteArray& input) {
  QProcess process;
  process.setWorkingDirectory(QStringLiteral(CORVANE_DATA_DIR));
  process.start(QStringLiteral(TELECODE_PATH), args);
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(120000) || process.exitCode() != 0)
    qWarning("telecode %s: %s", qPrintable(args.join(QLatin1Char(' '))), process.readAllStandardError().constData());
  return process.readAllStandardOutput();
}

corvane::PaneEdit::LineWindow Alone(const QString& text) { return {text, 0, true, true}; }

}  // namespace

class ChosenBookTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void everyCharacterAgrees_data();
  void everyCharacterAgrees();

 private:
  QStringList characters_;
  corvane::BookFacts facts_;
  // telecode lookup's codes for each character: mainland, Taiwan.
  QHash<QString, std::pair<QString, QString>> lookup_;
};

void ChosenBookTest::initTestCase() {
  characters_ = BookCharacters();
  QVERIFY2(characters_.size() > 11000, qPrintable(QString::number(characters_.size())));
  corvane::BookFactsError error;
  auto facts = corvane::BookFacts::Parse(DataFile("telex-books.tsv").toStdString(), &error);
  QVERIFY2(facts, error.what.c_str());
  facts_ = std::move(*facts);
  // Lookup gives both books at once, whichever is chosen.
  const QStringList lines =
      QString::fromUtf8(Telecode({QStringLiteral("lookup")}, characters_.join(QLatin1Char('\n')).toUtf8()))
          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), characters_.size());
  for (const QString& line : lines) {
    const QStringList f = line.split(QLatin1Char('\t'));
    QCOMPARE(f.size(), 4);
    lookup_.insert(f[0], {f[1], f[2]});
  }
}

void ChosenBookTest::everyCharacterAgrees_data() {
  QTest::addColumn<corvane::CodeBook>("book");
  QTest::newRow("mainland book") << corvane::CodeBook::Mainland;
  QTest::newRow("Taiwan book") << corvane::CodeBook::Taiwan;
}

void ChosenBookTest::everyCharacterAgrees() {
  QFETCH(corvane::CodeBook, book);
  const bool taiwan = book == corvane::CodeBook::Taiwan;
  const QString bookOption = taiwan ? QStringLiteral("taiwan") : QStringLiteral("mainland");
  const QString onlyInOther = QString::fromUtf8(taiwan ? "仅大陆码本有此字" : "仅台湾码本有此字");
  ShippedData data;
  auto dlg = OpenWindow();
  dlg->OnCodeBook(book);
  QCOMPARE(dlg->Book(), book);

  // Hanzi pane to code pane: one code for each character.
  const QString hanzi = characters_.join(QString());
  Type(dlg->HanziEdit, hanzi);
  QTRY_COMPARE(dlg->Busy, 0);
  const QString codeText = dlg->CodeEdit->toPlainText();
  const QStringList codes = codeText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QCOMPARE(codes.size(), characters_.size());
  QCOMPARE(QString::fromUtf8(Telecode({QStringLiteral("encode"), QStringLiteral("--book"), bookOption}, hanzi.toUtf8())),
           codeText);

  // The codes the code pane marks, as it paints them.
  const QTextBlock codeBlock = dlg->CodeEdit->document()->firstBlock();
  std::vector<std::pair<int, int>> spans;
  dlg->Notes().DifferentCodes(corvane::PaneEdit::WindowOf(codeBlock, 0, codeBlock.length()), spans);
  QSet<int> marked;
  for (const auto& [start, end] : spans) marked.insert(start / 5);

  // Code pane to hanzi pane: what each code reads as in the chosen table.
  Type(dlg->CodeEdit, codeText);
  QTRY_COMPARE(dlg->Busy, 0);
  QString readBack;
  for (const QString& code : codes) {
    const auto text = dlg->TelegraphTable.TextForCode(code.toLatin1().toStdString());
    QVERIFY2(text, qPrintable(code));
    readBack += corvane::PaneEdit::TextOf(*text);
  }
  QCOMPARE(dlg->HanziEdit->toPlainText(), readBack);
  QCOMPARE(QString::fromUtf8(Telecode({QStringLiteral("decode"), QStringLiteral("--book"), bookOption},
                                      codeText.toUtf8())),
           readBack);

  int fromOther = 0, readsOtherwise = 0;
  qsizetype at = 0;
  for (qsizetype i = 0; i < characters_.size(); ++i) {
    const QString& c = characters_[i];
    const QString& code = codes[i];
    const corvane::CharReadings r = facts_.ForChar(c.toStdString());
    const corvane::BookCodes& chosen = taiwan ? r.taiwan : r.mainland;
    const corvane::BookCodes& other = taiwan ? r.mainland : r.taiwan;
    const corvane::BookCodes& source = chosen.codes.empty() ? other : chosen;
    const QString why = c + QLatin1Char(' ') + code;
    // The chosen book's code where it holds the character in any form.
    QVERIFY2(!source.codes.empty(), qPrintable(why));
    QCOMPARE(code, Utf8(source.codes.substr(0, 4)));
    const auto& [mainlandCodes, taiwanCodes] = lookup_.value(c);
    QCOMPARE(taiwan ? taiwanCodes : mainlandCodes, Utf8(chosen.codes));
    QCOMPARE(taiwan ? mainlandCodes : taiwanCodes, Utf8(other.codes));

    // The character's hover text names the code, and the other book when
    // the code is that book's.
    const QString charNote = dlg->Notes().CharNote(Alone(c), 0);
    QVERIFY2(charNote.contains(code), qPrintable(charNote));
    QVERIFY2(charNote.contains(onlyInOther) == chosen.codes.empty(), qPrintable(charNote));
    fromOther += chosen.codes.empty();

    // The code's hover text names what the hanzi pane reads it as. Where
    // that is neither the character nor the form it was found by, the note
    // says how the books differ, and the mark is there exactly when they
    // read it as different characters.
    const QString reading = corvane::PaneEdit::TextOf(*dlg->TelegraphTable.TextForCode(code.toStdString()));
    QCOMPARE(readBack.mid(at, reading.size()), reading);
    at += reading.size();
    const QString codeNote = dlg->Notes().CodeNote(Alone(code), 0);
    QVERIFY2(codeNote.contains(reading), qPrintable(why + QLatin1Char(' ') + codeNote));
    const bool different = codeNote.endsWith(QString::fromUtf8("（不同的字）"));
    QVERIFY2(marked.contains(static_cast<int>(i)) == different, qPrintable(why + QLatin1Char(' ') + codeNote));
    if (reading != c && reading != Utf8(source.via)) {
      ++readsOtherwise;
      QVERIFY2(different || codeNote.endsWith(QString::fromUtf8("（繁简或异体字）")),
               qPrintable(why + QLatin1Char(' ') + codeNote));
    }
  }
  qInfo("%d characters take the other book's code; %d codes read back as another character or form",
        fromOther, readsOtherwise);
  QVERIFY(fromOther > 100);
}

QTEST_MAIN(ChosenBookTest)
#include "chosen_book_test.moc"
