// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
// The practice history in SQLite: made from an empty file, written and read
// back after reopening, a damaged file moved aside with a message and a
// fresh one started, a newer version's file left alone, and CSV export.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "morse/practice/progress_store.h"
#include "tests/morse/practice/practice_history.h"

using namespace corvane;

namespace {

// Runs the practice store on real SQLite files in a temporary directory that is new for each test.
// The helpers work beside the store: they write and read raw bytes and run SQL on connections of
// their own, so a test can prepare a file before Open() and look at what Open() left behind. A
// store that has to be closed before its file is read or opened again sits in an inner block.
// Seeded rounds are the data that goes in and is expected back.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs SQL on a database file through a connection of the test's own.
void Sql(const QString& path, const QStringList& statements) {
  {
    // The inner block ends the life of the connection and the query before removeDatabase(), which
    // warns about a connection still in use if either is left.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
    db.setDatabaseName(path);
    QVERIFY(db.open());
    QSqlQuery query(db);
    for (const QString& statement : statements) QVERIFY2(query.exec(statement), qPrintable(statement));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("test"));
}

int UserVersion(const QString& path) {
  // Stays -1 if the file cannot be read; 0 is what SQLite reports for a file whose version was
  // never set.
  int version = -1;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version"));
    db.setDatabaseName(path);
    if (db.open()) {
      QSqlQuery query(db);
      if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next()) version = query.value(0).toInt();
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("version"));
  return version;
}

// A failed comparison returns from this helper only; the test is marked as failed but its caller
// goes on.
void CompareRounds(const PracticeRound& got, const PracticeRound& want) {
  QCOMPARE(got.playedAt, want.playedAt);
  QCOMPARE(got.lesson, want.lesson);
  QCOMPARE(got.charWpm, want.charWpm);
  QCOMPARE(got.effectiveWpm, want.effectiveWpm);
  QCOMPARE(got.material, want.material);
  QCOMPARE(got.characters, want.characters);
  QCOMPARE(got.errors, want.errors);
  QCOMPARE(got.score, want.score);
  // The loop below looks up only the wanted characters, so extra ones would go unnoticed without
  // this.
  QCOMPARE(got.perCharacter.size(), want.perCharacter.size());
  for (const auto& [c, tally] : want.perCharacter) {
    QCOMPARE(got.perCharacter.at(c).sent, tally.sent);
    QCOMPARE(got.perCharacter.at(c).errors, tally.errors);
  }
}

}  // namespace

class ProgressStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Replacing the pointer deletes the directory of the test before.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }
  void defaultPathFollowsXdgDataHome();
  void madeFromAnEmptyFileWrittenAndReadAfterReopening();
  void damagedFileIsMovedAsideAndAFreshOneStarted_data();
  void damagedFileIsMovedAsideAndAFreshOneStarted();
  void newerVersionsFileIsLeftAlone();
  void csvFollowsRfc4180();

 private:
  // The corvane folder does not exist at first. Tests that write the file themselves make it, and
  // otherwise Open() does.
  QString Path() const { return dir_->filePath(QStringLiteral("corvane/practice.sqlite")); }
  std::unique_ptr<QTemporaryDir> dir_;
};

void ProgressStoreTest::defaultPathFollowsXdgDataHome() {
  qputenv("XDG_DATA_HOME", "/data/home");
  QCOMPARE(ProgressStore::DefaultPath(), QStringLiteral("/data/home/corvane/practice.sqlite"));
  qputenv("XDG_DATA_HOME", "relative/home");  // no base directory: ignored
  // A relative path gives the same result as no variable at all.
  QCOMPARE(ProgressStore::DefaultPath(), QDir::homePath() + QStringLiteral("/.local/share/corvane/practice.sqlite"));
  qunsetenv("XDG_DATA_HOME");
  QCOMPARE(ProgressStore::DefaultPath(), QDir::homePath() + QStringLiteral("/.local/share/corvane/practice.sqlite"));
}

void ProgressStoreTest::madeFromAnEmptyFileWrittenAndReadAfterReopening() {
  QVERIFY(QDir().mkpath(QFileInfo(Path()).absolutePath()));
  // SQLite takes a file of zero bytes as an empty database, so this one is filled in place and not
  // treated as damaged.
  WriteFile(Path(), {});
  const std::vector<PracticeRound> history = SeededHistory(6, 11);
  {
    ProgressStore store(Path());
    QVERIFY2(store.Open(), qPrintable(store.Error()));
    QVERIFY(store.Notice().isEmpty());
    QVERIFY(store.Rounds().empty());
    // Kept out of time order: reading puts them in it.
    for (std::size_t i = history.size(); i-- > 0;) QVERIFY(store.Add(history[i]));
  }
  // The store has been closed by now, so this reads the version from the file itself.
  QCOMPARE(UserVersion(Path()), ProgressStore::kSchemaVersion);

  ProgressStore store(Path());
  QVERIFY(store.Open());
  const std::vector<PracticeRound> rounds = store.Rounds();
  QCOMPARE(rounds.size(), history.size());
  for (std::size_t i = 0; i < rounds.size(); ++i) CompareRounds(rounds[i], history[i]);
  // The last round is the latest by time: this one was added first.
  CompareRounds(*store.LastRound(), history.back());

  // The same goes for a limit of two: it must pick the two latest rounds, 4 and 5, and not the two
  // added last, 1 and 0.
  Tallies lastTwo;
  AddTallies(lastTwo, history[4].perCharacter);
  AddTallies(lastTwo, history[5].perCharacter);
  const Tallies got = store.CharacterTallies(2);
  QCOMPARE(got.size(), lastTwo.size());
  for (const auto& [c, tally] : lastTwo) {
    QCOMPARE(got.at(c).sent, tally.sent);
    QCOMPARE(got.at(c).errors, tally.errors);
  }
}

void ProgressStoreTest::damagedFileIsMovedAsideAndAFreshOneStarted_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("not a database") << QStringLiteral("garbage");
  QTest::newRow("cut short") << QStringLiteral("truncated");
  QTest::newRow("someone else's tables") << QStringLiteral("foreign");
}

void ProgressStoreTest::damagedFileIsMovedAsideAndAFreshOneStarted() {
  QFETCH(QString, kind);
  QVERIFY(QDir().mkpath(QFileInfo(Path()).absolutePath()));
  if (kind == QStringLiteral("garbage")) {
    // 6400 bytes of plain text, more than the 100 bytes of an SQLite header.
    WriteFile(Path(), QByteArray("practice rounds, but not SQLite\n").repeated(200));
  } else if (kind == QStringLiteral("truncated")) {
    {
      ProgressStore store(Path());
      QVERIFY(store.Open());
      // The last of the 200 rounds asks for lesson 67, past the end, and gets the full set of
      // characters.
      for (const PracticeRound& round : SeededHistory(200, 3)) QVERIFY(store.Add(round));
    }
    const QByteArray whole = ReadFile(Path());
    // The first half still begins with a proper SQLite header, so looking at the header alone
    // would not show the damage.
    WriteFile(Path(), whole.left(whole.size() / 2));
  } else {
    // A sound database whose table has the right name but none of the store's columns.
    Sql(Path(), {QStringLiteral("CREATE TABLE rounds (golf INTEGER)")});
  }
  // Taken before Open(), to prove later that the file was moved and not changed.
  const QByteArray damaged = ReadFile(Path());

  ProgressStore store(Path());
  QVERIFY2(store.Open(), qPrintable(store.Error()));
  const QStringList aside =
      QDir(QFileInfo(Path()).absolutePath()).entryList({QStringLiteral("practice.sqlite.damaged-*")}, QDir::Files);
  QCOMPARE(aside.size(), 1);
  // The name ends in eight digits, a hyphen and six digits.
  QVERIFY2(QRegularExpression(QStringLiteral("^practice\\.sqlite\\.damaged-\\d{8}-\\d{6}$")).match(aside[0]).hasMatch(),
           qPrintable(aside[0]));
  const QString asidePath = QFileInfo(Path()).absolutePath() + QLatin1Char('/') + aside[0];
  QCOMPARE(ReadFile(asidePath), damaged);
  // The message must say where the old file went, so that the user can find it.
  QVERIFY2(store.Notice().contains(asidePath), qPrintable(store.Notice()));

  QVERIFY(store.Rounds().empty());
  // The fresh file must take new rounds, not merely open.
  QVERIFY(store.Add(SeededHistory(1, 1).front()));
  QCOMPARE(store.Rounds().size(), std::size_t{1});
}

void ProgressStoreTest::newerVersionsFileIsLeftAlone() {
  QVERIFY(QDir().mkpath(QFileInfo(Path()).absolutePath()));
  // One above the version this store writes stands for a file from a later release.
  Sql(Path(), {QStringLiteral("CREATE TABLE rounds (id INTEGER PRIMARY KEY, future TEXT)"),
               QStringLiteral("PRAGMA user_version = %1").arg(ProgressStore::kSchemaVersion + 1)});
  const QByteArray newer = ReadFile(Path());
  ProgressStore store(Path());
  QVERIFY(!store.Open());
  QVERIFY(!store.Error().isEmpty());
  // After a refused Open() adding must fail too, or it would write into the newer file.
  QVERIFY(!store.Add(SeededHistory(1, 1).front()));
  QCOMPARE(ReadFile(Path()), newer);
  // A single file means that nothing was moved aside and nothing was left next to it.
  QCOMPARE(QDir(QFileInfo(Path()).absolutePath()).entryList(QDir::Files).size(), 1);
}

void ProgressStoreTest::csvFollowsRfc4180() {
  ProgressStore store(Path());
  QVERIFY(store.Open());
  PracticeRound round;
  round.playedAt = QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7), Qt::UTC);
  round.lesson = 21;
  round.charWpm = 22;
  round.effectiveWpm = 12.5;
  round.material = MaterialKind::OwnText;
  round.characters = 40;
  round.errors = 3;
  round.score = 92.5;
  // The comma is itself a Morse character here, which puts a separator inside a field.
  round.perCharacter = {{'K', {10, 0}}, {',', {4, 2}}, {'=', {3, 1}}};
  QVERIFY(store.Add(round));
  round.playedAt = round.playedAt.addDays(1);
  round.perCharacter = {{'K', {10, 1}}};
  round.material = MaterialKind::Groups;
  QVERIFY(store.Add(round));
  // K has no errors in the first round and is left out. The field with the comma is quoted and K:1
  // is not, while = comes before the comma as in the Koch order. Each line, the last included,
  // ends in CR LF.
  QCOMPARE(store.Csv(),
           QByteArray("played_at,lesson,char_wpm,effective_wpm,material,characters,errors,score,errors_by_character\r\n"
                      "2026-03-01T09:05:07.000Z,21,22,12.5,own_text,40,3,92.5,\"=:1 ,:2\"\r\n"
                      "2026-03-02T09:05:07.000Z,21,22,12.5,groups,40,3,92.5,K:1\r\n"));
}

QTEST_GUILESS_MAIN(ProgressStoreTest)
#include "progress_store_test.moc"
