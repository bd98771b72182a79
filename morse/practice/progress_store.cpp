// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/progress_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <map>

#include "morse/practice/koch_order.h"

namespace corvane {
namespace {

// Step n takes the schema from version n to n + 1. A step, once shipped,
// never changes: a new version is a new step.
const char* const kVersion1[] = {
    "CREATE TABLE rounds ("
    " id INTEGER PRIMARY KEY,"
    " played_at TEXT NOT NULL,"  // ISO 8601 in UTC, so text order is time order
    " lesson INTEGER NOT NULL,"
    " char_wpm REAL NOT NULL,"
    " effective_wpm REAL NOT NULL,"
    " material TEXT NOT NULL,"
    " characters INTEGER NOT NULL,"
    " errors INTEGER NOT NULL,"
    " score REAL NOT NULL)",
    "CREATE TABLE round_characters ("
    " round_id INTEGER NOT NULL REFERENCES rounds(id) ON DELETE CASCADE,"
    " character TEXT NOT NULL,"
    " sent INTEGER NOT NULL,"
    " errors INTEGER NOT NULL,"
    " PRIMARY KEY (round_id, character))",
    "CREATE INDEX rounds_by_time ON rounds(played_at)",
};
// The count travels with the pointer because the array's length is lost once it decays, and steps
// may hold different numbers of statements.
struct Migration {
  const char* const* statements;
  std::size_t count;
};
// Prepare indexes this table by the version it finds in the file, so the entry at position v must
// be the step that leads from v to v + 1.
constexpr Migration kMigrations[] = {{kVersion1, std::size(kVersion1)}};
// Raising kSchemaVersion without adding a step stops the build here; otherwise the loop in Prepare
// would read past the end of the table.
static_assert(std::size(kMigrations) == ProgressStore::kSchemaVersion);

// Milliseconds are kept so that rounds within one second still sort by time, and the fixed width
// in one time zone lets SQLite compare the times as plain text.
QString IsoTime(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

// RFC 4180: a field holding a comma, a quote or a line break is quoted,
// its quotes doubled.
QByteArray CsvField(const QString& text) {
  QByteArray field = text.toUtf8();
  if (field.contains(',') || field.contains('"') || field.contains('\r') || field.contains('\n')) {
    // The inner quotes are doubled before the outer pair is added, or the outer pair would be
    // doubled too: a"b becomes "a""b".
    field.replace("\"", "\"\"");
    field = '"' + field + '"';
  }
  return field;
}

// "K:2 ,:1": each character copied wrongly and how often, in Koch order.
QString ErrorsByCharacter(const Tallies& tallies) {
  QStringList parts;
  for (char c : kKochOrder) {
    const auto found = tallies.find(c);
    // Characters copied without a mistake are left out, so a perfect round gives an empty string.
    if (found != tallies.end() && found->second.errors > 0)
      parts << QStringLiteral("%1:%2").arg(QLatin1Char(c)).arg(found->second.errors);
  }
  for (const auto& [c, tally] : tallies)  // characters of an own text outside the order
    if (kKochOrder.find(c) == std::string_view::npos && tally.errors > 0)
      parts << QStringLiteral("%1:%2").arg(QLatin1Char(c)).arg(tally.errors);
  return parts.join(QLatin1Char(' '));
}

}  // namespace

QString ProgressStore::DefaultPath() {
  // An unset variable reads as an empty string, so unset and empty both take the fallback below.
  QString home = qEnvironmentVariable("XDG_DATA_HOME");
  // A relative path is no base directory; XDG says to ignore it.
  if (home.isEmpty() || QDir::isRelativePath(home)) home = QDir::homePath() + QStringLiteral("/.local/share");
  return home + QStringLiteral("/corvane/practice.sqlite");
}

ProgressStore::ProgressStore(QString path) : path_(std::move(path)) {
  // Qt keeps connections in a registry shared by the whole process, and adding one under a name
  // already in use replaces the earlier one. The counter gives each store its own name, and being
  // atomic it never hands the same number to two stores built at once.
  static std::atomic<int> counter{0};
  connection_ = QStringLiteral("corvane-practice-%1").arg(counter++);
}

ProgressStore::~ProgressStore() { Disconnect(); }

// Registers the connection and opens the file. On failure the connection stays registered, which
// is why Open calls Disconnect even then.
bool ProgressStore::Connect() {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db.setDatabaseName(path_);
  // SQLite creates a missing file here but does not yet check the contents of an existing one, so
  // damage shows up only in Prepare.
  if (!db.open()) {
    error_ = tr("无法打开练习记录 %1：%2").arg(path_, db.lastError().text());
    return false;
  }
  // SQLite holds this setting per connection, not in the file, and ignores it inside a
  // transaction, so it is set on each connect before Prepare begins one.
  QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
  return true;
}

// Works with or without a registered connection, since Open calls it before the first connect and
// the destructor calls it last.
void ProgressStore::Disconnect() {
  open_ = false;
  if (!QSqlDatabase::contains(connection_)) return;
  {
    // The handle lives in its own block because removeDatabase expects no QSqlDatabase object to
    // refer to the connection any more. Passing false fetches the handle without opening the file
    // again.
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection_);
}

// Checks soundness first, then the version, and only then writes. A new, empty file passes the
// check with user_version 0, runs kMigrations[0] and ends at version 1. The query and handle are
// locals, so they are gone before Open calls Disconnect on the result.
ProgressStore::State ProgressStore::Prepare() {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery query(db);
  // A file that is no database fails here already; a damaged one says what
  // is wrong instead of "ok".
  if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next() ||
      query.value(0).toString() != QStringLiteral("ok"))
    return State::Damaged;
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return State::Damaged;
  const int version = query.value(0).toInt();
  // Decided before anything is written, so a file with a higher version keeps its contents.
  if (version > kSchemaVersion) return State::Newer;
  if (version == kSchemaVersion) return State::Ready;
  // One transaction spans all the steps and the new version number, so a failure part way leaves
  // the file at its old version instead of between two.
  if (version < 0 || !db.transaction()) return State::Damaged;
  for (int v = version; v < kSchemaVersion; ++v) {
    const Migration& step = kMigrations[v];
    for (std::size_t i = 0; i < step.count; ++i) {
      if (!query.exec(QString::fromUtf8(step.statements[i]))) {
        db.rollback();
        return State::Damaged;  // tables of the same names but not ours
      }
    }
  }
  if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)) || !db.commit()) {
    db.rollback();
    return State::Damaged;
  }
  return State::Ready;
}

// Needs the connection closed first. On success path_ is free, and the next Connect creates a new
// file there; on failure error_ is set, which Open relies on to keep the more exact message.
bool ProgressStore::MoveAside() {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = QStringLiteral("%1.damaged-%2").arg(path_, stamp);
  // The first file has no number, so counting starts at 2: a second one moved within the same
  // second ends in "-2".
  for (int n = 2; QFileInfo::exists(aside); ++n) aside = QStringLiteral("%1.damaged-%2-%3").arg(path_, stamp).arg(n);
  if (!QFile::rename(path_, aside)) {
    error_ = tr("练习记录 %1 已损坏，也无法移开。").arg(path_);
    return false;
  }
  // A journal left beside it belongs to the damaged file, not the new one.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    // SQLite finds a journal by the database's name plus a suffix. Moving it under the new name
    // with the same suffix keeps it paired with the damaged file, and stops SQLite from applying
    // it to the fresh one.
    const QString part = path_ + QLatin1String(suffix);
    if (QFileInfo::exists(part)) QFile::rename(part, aside + QLatin1String(suffix));
  }
  notice_ = tr("练习记录已损坏，已移到\n%1\n新的记录从空白开始。").arg(aside);
  return true;
}

// Can be called again: it drops the old connection and messages first. The first pass tries the
// file as it is; a second follows only when a damaged file was moved aside, and works on the new
// file.
bool ProgressStore::Open() {
  Disconnect();
  notice_.clear();
  error_.clear();
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) {
    error_ = tr("无法建立存放练习记录的文件夹 %1。").arg(folder);
    return false;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!Connect()) {
      Disconnect();
      return false;
    }
    switch (Prepare()) {
      case State::Ready:
        open_ = true;
        return true;
      case State::Newer:
        Disconnect();
        error_ = tr("练习记录 %1 来自较新的版本，本次的练习不会记下。").arg(path_);
        return false;
      case State::Damaged:
        Disconnect();
        // The test of attempt comes first, so a freshly made file that fails as well is not moved
        // aside in its turn; Open gives up instead.
        if (attempt > 0 || !MoveAside()) {
          if (error_.isEmpty()) error_ = tr("无法新建练习记录 %1。").arg(path_);
          return false;
        }
        break;
    }
  }
  return false;
}

// The round and its character rows go into one transaction, so a round is never kept with only
// part of its tallies.
bool ProgressStore::Add(const PracticeRound& round) {
  if (!open_) return false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!db.transaction()) return false;
  QSqlQuery query(db);
  query.prepare(QStringLiteral(
      "INSERT INTO rounds (played_at, lesson, char_wpm, effective_wpm, material, characters, errors, score)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  query.addBindValue(IsoTime(round.playedAt));
  query.addBindValue(round.lesson);
  query.addBindValue(round.charWpm);
  query.addBindValue(round.effectiveWpm);
  const std::string_view key = MaterialKey(round.material);
  query.addBindValue(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
  query.addBindValue(round.characters);
  query.addBindValue(round.errors);
  query.addBindValue(round.score);
  bool ok = query.exec();
  // The id must be read before the query is prepared again, which discards the result of the
  // insert. It ties the character rows to their round.
  const QVariant id = query.lastInsertId();
  query.prepare(QStringLiteral("INSERT INTO round_characters (round_id, character, sent, errors) VALUES (?, ?, ?, ?)"));
  // With ok in the condition, a failed round insert skips the character rows altogether, and the
  // first failing row ends the loop.
  for (auto it = round.perCharacter.begin(); ok && it != round.perCharacter.end(); ++it) {
    query.addBindValue(id);
    query.addBindValue(QString(QLatin1Char(it->first)));
    query.addBindValue(it->second.sent);
    query.addBindValue(it->second.errors);
    ok = query.exec();
  }
  if (ok && db.commit()) return true;
  error_ = tr("无法记下这一轮练习：%1").arg(query.lastError().text());
  db.rollback();
  return false;
}

// A negative count selects all rounds. Either way the result is oldest first, and a store that is
// not open gives an empty list.
std::vector<PracticeRound> ProgressStore::Select(int lastRounds) const {
  std::vector<PracticeRound> rounds;
  if (!open_) return rounds;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery query(db);
  const QString columns = QStringLiteral(
      "SELECT id, played_at, lesson, char_wpm, effective_wpm, material, characters, errors, score FROM rounds");
  if (lastRounds >= 0) {
    // Newest first, so that LIMIT keeps the latest rounds; the id settles the order of rounds with
    // equal times.
    query.prepare(columns + QStringLiteral(" ORDER BY played_at DESC, id DESC LIMIT ?"));
    query.addBindValue(lastRounds);
  } else {
    query.prepare(columns + QStringLiteral(" ORDER BY played_at, id"));
  }
  if (!query.exec()) return rounds;
  // Maps a round's row id to its index in rounds. Being ordered by key, its first entry is the
  // smallest id, which the second query uses as its lower bound.
  std::map<qint64, std::size_t> byId;
  while (query.next()) {
    PracticeRound round;
    round.playedAt = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
    round.lesson = query.value(2).toInt();
    round.charWpm = query.value(3).toDouble();
    round.effectiveWpm = query.value(4).toDouble();
    round.material = MaterialFromKey(query.value(5).toString().toStdString());
    round.characters = query.value(6).toInt();
    round.errors = query.value(7).toInt();
    round.score = query.value(8).toDouble();
    // Taken before push_back, so the size is the index the round is about to get.
    byId[query.value(0).toLongLong()] = rounds.size();
    rounds.push_back(std::move(round));
  }
  if (lastRounds >= 0) {
    std::reverse(rounds.begin(), rounds.end());
    // The indexes are mirrored along with the list: of three rounds, index 0 becomes 2, 1 stays
    // and 2 becomes 0.
    for (auto& [id, index] : byId) index = rounds.size() - 1 - index;
  }
  // With no rounds byId is empty, and reading its first entry below would be invalid.
  if (rounds.empty()) return rounds;
  query.prepare(QStringLiteral("SELECT round_id, character, sent, errors FROM round_characters WHERE round_id >= ?"));
  query.addBindValue(byId.begin()->first);
  if (!query.exec()) return rounds;
  while (query.next()) {
    const auto found = byId.find(query.value(0).toLongLong());
    const QString character = query.value(1).toString();
    // The lower bound on the id can also let through rows of rounds that were not selected, as ids
    // need not follow the times played; those are skipped here.
    if (found == byId.end() || character.size() != 1) continue;
    CharacterTally& tally = rounds[found->second].perCharacter[character.at(0).toLatin1()];
    tally.sent = query.value(2).toInt();
    tally.errors = query.value(3).toInt();
  }
  return rounds;
}

std::vector<PracticeRound> ProgressStore::Rounds() const { return Select(-1); }

std::optional<PracticeRound> ProgressStore::LastRound() const {
  std::vector<PracticeRound> last = Select(1);
  if (last.empty()) return std::nullopt;
  return std::move(last.front());
}

Tallies ProgressStore::CharacterTallies(int rounds) const {
  Tallies sum;
  for (const PracticeRound& round : Select(rounds)) AddTallies(sum, round.perCharacter);
  return sum;
}

// Built on Rounds, so lines run oldest first and a store that is not open gives the header alone.
QByteArray ProgressStore::Csv() const {
  QByteArray csv = "played_at,lesson,char_wpm,effective_wpm,material,characters,errors,score,errors_by_character\r\n";
  for (const PracticeRound& round : Rounds()) {
    const std::string_view key = MaterialKey(round.material);
    // The error list needs quoting because a miscopied comma gives ",:1", which would otherwise
    // split into two fields.
    const QList<QByteArray> fields = {
        CsvField(IsoTime(round.playedAt)),
        QByteArray::number(round.lesson),
        QByteArray::number(round.charWpm),
        QByteArray::number(round.effectiveWpm),
        QByteArray(key.data(), static_cast<qsizetype>(key.size())),
        QByteArray::number(round.characters),
        QByteArray::number(round.errors),
        QByteArray::number(round.score, 'f', 1),
        CsvField(ErrorsByCharacter(round.perCharacter)),
    };
    csv += fields.join(',') + "\r\n";
  }
  return csv;
}

}  // namespace corvane
