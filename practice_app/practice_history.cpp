#include "practice_app/practice_history.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVariant>
#include <atomic>
#include <functional>

namespace matematika {

const QStringList& HistoryTopicNames() {
  static const QStringList names{QStringLiteral("NILAI FUNGSI"),
                                 QStringLiteral("LIMIT"),
                                 QStringLiteral("TURUNAN DAN GARIS SINGGUNG"),
                                 QStringLiteral("INTEGRAL TERTENTU"),
                                 QStringLiteral("LUAS DAERAH"),
                                 QStringLiteral("PERSAMAAN KUADRAT"),
                                 QStringLiteral("TITIK POTONG DUA FUNGSI"),
                                 QStringLiteral("SISTEM PERSAMAAN LINEAR"),
                                 QStringLiteral("MATRIKS"),
                                 QStringLiteral("IRISAN KERUCUT"),
                                 QStringLiteral("STATISTIKA")};
  return names;
}

const QStringList& HistoryLevelNames() {
  static const QStringList names{QStringLiteral("MUDAH"), QStringLiteral("SEDANG"), QStringLiteral("SULIT")};
  return names;
}

namespace {

QString& FolderOverride() {
  static QString folder;
  return folder;
}

// Time stamps are stored as ISO 8601 texts in UTC with milliseconds, which
// sort as they read and which SQLite's date functions understand.
QString StampText(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

// The digits of text[from, from + count) as a number.
int Digits(QStringView text, qsizetype from, qsizetype count) {
  int number = 0;
  for (qsizetype i = from; i < from + count; ++i) number = number * 10 + (text[i].unicode() - u'0');
  return number;
}

// A date "yyyy-MM-dd", read at once: the history's summaries read thousands.
QDate StampDate(QStringView text) {
  if (text.size() < 10) return {};
  return QDate(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
}

// A time stamp as StampText writes it (in UTC: the window shows it in local
// time); anything else through Qt's reader of ISO 8601.
QDateTime StampTime(const QVariant& value) {
  const QString text = value.toString();
  if (text.size() == 24 && text.endsWith(u'Z') && text[10] == u'T' && text[19] == u'.') {
    return QDateTime(
        StampDate(text),
        QTime(Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2), Digits(text, 20, 3)), Qt::UTC);
  }
  return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// SQLite's primary result codes that decide what is done about a failure.
enum SqliteCode {
  kSqliteBusy = 5,
  kSqliteLocked = 6,
  kSqliteReadOnly = 8,
  kSqliteIoError = 10,
  kSqliteCorrupt = 11,
  kSqliteFull = 13,
  kSqliteCantOpen = 14,
  kSqliteNotADatabase = 26,
};

int PrimaryCode(const QSqlError& error) {
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok);
  return ok ? (code & 0xff) : -1;
}

bool IsDamage(const QSqlError& error) {
  const int code = PrimaryCode(error);
  return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// Why a write failed, in the pupil's words.
QString CannotSaveReason(const QSqlError& error) {
  switch (PrimaryCode(error)) {
    case kSqliteReadOnly:
    case kSqliteCantOpen:
      return QStringLiteral("FOLDER ATAU FILE TIDAK DAPAT DITULISI");
    case kSqliteFull:
      return QStringLiteral("DISK PENUH");
    case kSqliteBusy:
    case kSqliteLocked:
      return QStringLiteral("FILE SEDANG DIPAKAI PROGRAM LAIN");
    case kSqliteIoError:
      return QStringLiteral("KESALAHAN BACA/TULIS DISK");
    default:
      return error.text().toUpper();
  }
}

// Whether the disk holding `folder` has no room left for another page of the
// history and its logs.
bool NoRoomLeft(const QString& folder) {
  const QStorageInfo disk(folder);
  return disk.isValid() && disk.bytesAvailable() < 64 * 1024;
}

// Qt binds a null text as SQL NULL; an empty field is stored as an empty text.
QVariant Text(const QString& text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

QString Lines(std::initializer_list<QString> lines) {
  QStringList list(lines);
  return list.join(u'\r');
}

// A failed statement, with what SQLite said.
struct SqlFailure {
  QSqlError error;
};

// Runs one statement; a failure throws, so that a step of several
// statements stops at its first failure and rolls back.
QSqlQuery Run(QSqlDatabase db, const QString& sql, const QVariantList& values = {}) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (values.isEmpty()) {
    if (!query.exec(sql)) throw SqlFailure{query.lastError()};
    return query;
  }
  if (!query.prepare(sql)) throw SqlFailure{query.lastError()};
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec()) throw SqlFailure{query.lastError()};
  return query;
}

QVariant One(QSqlDatabase db, const QString& sql) {
  QSqlQuery query = Run(db, sql);
  if (!query.next()) throw SqlFailure{query.lastError()};
  return query.value(0);
}

// Runs `work` in one write transaction, taken at once so that a second
// writer waits in the busy timeout instead of failing on the upgrade.
void InTransaction(QSqlDatabase db, const std::function<void()>& work) {
  Run(db, QStringLiteral("BEGIN IMMEDIATE"));
  try {
    work();
    Run(db, QStringLiteral("COMMIT"));
  } catch (...) {
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    throw;
  }
}

// The schema's steps. Each takes the file from the version before it to its
// own; a new file goes through all of them.
//
// Version 1 kept rounds and their answers with time stamps in Unix seconds.
void CreateFirstSchema(QSqlDatabase db) {
  Run(db, QStringLiteral("CREATE TABLE rounds(id INTEGER PRIMARY KEY, code TEXT NOT NULL, "
                         "started INTEGER NOT NULL)"));
  Run(db,
      QStringLiteral("CREATE TABLE answers(id INTEGER PRIMARY KEY, "
                     "round_id INTEGER NOT NULL REFERENCES rounds(id), topic TEXT NOT NULL, "
                     "level TEXT NOT NULL, problem TEXT NOT NULL, answer TEXT NOT NULL, "
                     "right_answer TEXT NOT NULL, is_right INTEGER NOT NULL, checked_at INTEGER NOT NULL)"));
}

// Version 2 adds the pupil's name and class to a round, and to an answer its
// practice code, its try and the seconds taken (unknown for older answers);
// time stamps become ISO 8601 texts; deleting a round deletes its answers.
void AddPupilTryAndSeconds(QSqlDatabase db) {
  Run(db, QStringLiteral("CREATE TABLE rounds_new(id INTEGER PRIMARY KEY, code TEXT NOT NULL, "
                         "started TEXT NOT NULL, pupil_name TEXT NOT NULL DEFAULT '', "
                         "pupil_class TEXT NOT NULL DEFAULT '')"));
  Run(db, QStringLiteral("INSERT INTO rounds_new(id, code, started) SELECT id, code, "
                         "strftime('%Y-%m-%dT%H:%M:%fZ', started, 'unixepoch') FROM rounds"));
  Run(db,
      QStringLiteral("CREATE TABLE answers_new(id INTEGER PRIMARY KEY, "
                     "round_id INTEGER NOT NULL REFERENCES rounds(id) ON DELETE CASCADE, code TEXT NOT NULL, "
                     "topic TEXT NOT NULL, level TEXT NOT NULL, problem TEXT NOT NULL, answer TEXT NOT NULL, "
                     "right_answer TEXT NOT NULL, is_right INTEGER NOT NULL CHECK(is_right IN (0, 1)), "
                     "try INTEGER NOT NULL DEFAULT 1 CHECK(try >= 1), seconds REAL CHECK(seconds >= 0), "
                     "checked_at TEXT NOT NULL)"));
  Run(db, QStringLiteral("INSERT INTO answers_new(id, round_id, code, topic, level, problem, answer, "
                         "right_answer, is_right, checked_at) SELECT a.id, a.round_id, r.code, a.topic, "
                         "a.level, a.problem, a.answer, a.right_answer, a.is_right != 0, "
                         "strftime('%Y-%m-%dT%H:%M:%fZ', a.checked_at, 'unixepoch') "
                         "FROM answers a JOIN rounds r ON r.id = a.round_id"));
  Run(db, QStringLiteral("DROP TABLE answers"));
  Run(db, QStringLiteral("DROP TABLE rounds"));
  Run(db, QStringLiteral("ALTER TABLE rounds_new RENAME TO rounds"));
  Run(db, QStringLiteral("ALTER TABLE answers_new RENAME TO answers"));
  Run(db, QStringLiteral("CREATE INDEX answers_of_round ON answers(round_id)"));
  // One row per problem of a round, kept by SQLite itself in each answer's
  // transaction: the history window's figures read it instead of grouping
  // every answer again.
  Run(db, QStringLiteral(
              "CREATE TABLE problems(round_id INTEGER NOT NULL REFERENCES rounds(id) ON DELETE CASCADE, "
              "topic TEXT NOT NULL, level TEXT NOT NULL, problem TEXT NOT NULL, code TEXT NOT NULL, "
              "right_answer TEXT NOT NULL, ok INTEGER NOT NULL, wrong INTEGER NOT NULL, "
              "wrong_answer TEXT, first_at TEXT NOT NULL, last_at TEXT NOT NULL, "
              "PRIMARY KEY(round_id, topic, level, problem)) WITHOUT ROWID"));
  Run(db,
      QStringLiteral("INSERT INTO problems SELECT a.round_id, a.topic, a.level, a.problem, a.code, "
                     "a.right_answer, MAX(a.is_right), MIN(a.is_right) = 0, (SELECT w.answer FROM answers w "
                     "WHERE w.round_id = a.round_id AND w.topic = a.topic AND w.level = a.level "
                     "AND w.problem = a.problem AND w.is_right = 0 ORDER BY w.id DESC LIMIT 1), "
                     "MIN(a.checked_at), MAX(a.checked_at) FROM answers a "
                     "GROUP BY a.round_id, a.topic, a.level, a.problem"));
  Run(db, QStringLiteral(
              "CREATE TRIGGER answer_into_problems AFTER INSERT ON answers BEGIN "
              "INSERT INTO problems VALUES (NEW.round_id, NEW.topic, NEW.level, NEW.problem, NEW.code, "
              "NEW.right_answer, NEW.is_right, 1 - NEW.is_right, CASE WHEN NEW.is_right THEN NULL ELSE "
              "NEW.answer END, "
              "NEW.checked_at, NEW.checked_at) ON CONFLICT(round_id, topic, level, problem) DO UPDATE SET "
              "ok = max(ok, excluded.ok), wrong = max(wrong, excluded.wrong), "
              "wrong_answer = coalesce(excluded.wrong_answer, wrong_answer), "
              "first_at = min(first_at, excluded.first_at), last_at = max(last_at, excluded.last_at); END"));
  Run(db, QStringLiteral("CREATE INDEX problems_of_topic ON problems(topic, level, first_at, ok, last_at)"));
  Run(db, QStringLiteral(
              "CREATE INDEX problems_by_text ON problems(topic, level, problem, round_id, ok, wrong)"));
}

// "CASE upper(column) WHEN 'LIMIT' THEN 1 ... END": a name as its id.
QString IdOfName(const QString& column, const QStringList& names) {
  QString sql = QStringLiteral("CASE upper(%1)").arg(column);
  for (int id = 0; id < names.size(); ++id)
    sql += QStringLiteral(" WHEN '%1' THEN %2").arg(names[id]).arg(id);
  return sql + QStringLiteral(" END");
}

// Version 3 keeps a problem by identity beside its texts: the topic's and
// the level's ids and the problem's place in the round of its code (unknown
// for older answers, whose problems are still found by their text).
void AddProblemIdentity(QSqlDatabase db) {
  for (const char* table : {"answers", "problems"}) {
    for (const char* column : {"topic_id", "level_id", "place"})
      Run(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER")
                  .arg(QLatin1String(table), QLatin1String(column)));
    Run(db, QStringLiteral("UPDATE %1 SET topic_id = %2, level_id = %3")
                .arg(QLatin1String(table), IdOfName(QStringLiteral("topic"), HistoryTopicNames()),
                     IdOfName(QStringLiteral("level"), HistoryLevelNames())));
  }
  Run(db, QStringLiteral("DROP TRIGGER answer_into_problems"));
  Run(db,
      QStringLiteral(
          "CREATE TRIGGER answer_into_problems AFTER INSERT ON answers BEGIN "
          "INSERT INTO problems(round_id, topic, level, problem, code, right_answer, ok, wrong, "
          "wrong_answer, "
          "first_at, last_at, topic_id, level_id, place) VALUES (NEW.round_id, NEW.topic, NEW.level, "
          "NEW.problem, NEW.code, NEW.right_answer, NEW.is_right, 1 - NEW.is_right, CASE WHEN NEW.is_right "
          "THEN NULL ELSE NEW.answer END, NEW.checked_at, NEW.checked_at, NEW.topic_id, NEW.level_id, "
          "NEW.place) ON CONFLICT(round_id, topic, level, problem) DO UPDATE SET "
          "ok = max(ok, excluded.ok), wrong = max(wrong, excluded.wrong), "
          "wrong_answer = coalesce(excluded.wrong_answer, wrong_answer), "
          "first_at = min(first_at, excluded.first_at), last_at = max(last_at, excluded.last_at), "
          "place = coalesce(place, excluded.place); END"));
}

using Migration = void (*)(QSqlDatabase);
// migrations[v - 1] takes a file of version v - 1 to version v.
constexpr Migration kMigrations[] = {CreateFirstSchema, AddPupilTryAndSeconds, AddProblemIdentity};
static_assert(std::size(kMigrations) == kHistorySchemaVersion);

// A free name beside `path` for a file that is set aside.
QString AsideName(const QString& path) {
  const QFileInfo info(path);
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  for (int n = 1;; ++n) {
    const QString name = info.completeBaseName() + QStringLiteral("-rusak-") + stamp +
                         (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + u'.' + info.suffix();
    const QString aside = info.dir().filePath(name);
    if (!QFileInfo::exists(aside) && !QFileInfo::exists(aside + QStringLiteral("-wal"))) return aside;
  }
}

std::atomic<int> connectionCount{0};

}  // namespace

QString HistoryFolder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void SetHistoryFolder(const QString& folder) { FolderOverride() = folder; }

PracticeHistory::PracticeHistory(QString connection, QString path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

PracticeHistory::~PracticeHistory() {
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (db.isOpen()) {
      // Keeps the query planner's statistics fresh; closing the last
      // connection then folds the write-ahead log back into the file.
      QSqlQuery(db).exec(QStringLiteral("PRAGMA optimize"));
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(connection_);
}

std::unique_ptr<PracticeHistory> PracticeHistory::Open(const QString& folder) {
  const QString connection = QStringLiteral("matematika-history-%1").arg(++connectionCount);
  std::unique_ptr<PracticeHistory> history(
      new PracticeHistory(connection, QDir(folder).filePath(QString::fromLatin1(kHistoryFileName))));
  QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
  // Without Qt's SQLite driver (a package of its own) or a folder, there is no history.
  const bool driver = QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"));
  if (!driver || !QDir().mkpath(folder)) {
    history->state_ = HistoryState::Unavailable;
    history->toldCannotSave_ = true;
    history->notice_ =
        Lines({QStringLiteral("RIWAYAT LATIHAN TIDAK DAPAT DISIMPAN !!!"), QDir::toNativeSeparators(folder),
               driver ? QStringLiteral("FOLDER TIDAK DAPAT DIBUAT")
                      : QStringLiteral("PENGANDAR SQLITE QT (libqt6sql6-sqlite) TIDAK TERPASANG"),
               QStringLiteral("LATIHAN TETAP BERJALAN.")});
    return history;
  }
  const QFileInfo info(history->path_);
  if (info.exists() && !info.isFile()) {
    history->SetAside(QStringLiteral("DI TEMPAT FILE ITU ADA FOLDER"));
  }
  if (history->state_ == HistoryState::Ready) history->Prepare();
  return history;
}

std::optional<QString> PracticeHistory::TakeNotice() { return std::exchange(notice_, std::nullopt); }

void PracticeHistory::CannotSave(const QSqlError& error) {
  if (toldCannotSave_) return;
  toldCannotSave_ = true;
  // SQLite reports a full disk as an I/O error where the write-ahead log's
  // index cannot grow: named by the room left on the disk, as the save
  // boxes name it.
  const bool full = PrimaryCode(error) == kSqliteIoError && NoRoomLeft(QFileInfo(path_).absolutePath());
  notice_ =
      Lines({QStringLiteral("RIWAYAT LATIHAN TIDAK DAPAT DISIMPAN !!!"), QDir::toNativeSeparators(path_),
             full ? QStringLiteral("DISK PENUH") : CannotSaveReason(error),
             QStringLiteral("LATIHAN TETAP BERJALAN.")});
}

// Opens the file, checks it and brings its schema up to date; a damaged file
// is set aside and a new one started, once.
void PracticeHistory::Prepare() {
  for (int attempt = 0; attempt < 2 && state_ == HistoryState::Ready; ++attempt) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    try {
      if (!db.open()) throw SqlFailure{db.lastError()};
      Run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
      const int version = One(db, QStringLiteral("PRAGMA user_version")).toInt();
      if (version > kHistorySchemaVersion) {
        db.close();
        state_ = HistoryState::Unavailable;
        notice_ = Lines({QStringLiteral("RIWAYAT LATIHAN BERASAL DARI VERSI PROGRAM YANG LEBIH BARU !!!"),
                         QDir::toNativeSeparators(path_), QStringLiteral("FILE ITU TIDAK DIUBAH."),
                         QStringLiteral("LATIHAN BERJALAN TANPA RIWAYAT.")});
        return;
      }
      // A file cut short or overwritten reads as damaged only where the
      // damage lies: look at every page once, now.
      const QString check = One(db, QStringLiteral("PRAGMA quick_check(1)")).toString();
      if (check != QLatin1String("ok"))
        throw SqlFailure{QSqlError(check, check, QSqlError::StatementError, QString::number(kSqliteCorrupt))};
      // The write-ahead log lets a reader go on while another copy writes,
      // and a kill never leaves half a transaction. NORMAL syncs at
      // checkpoints only: a committed answer survives the program's death;
      // after a power cut the file is whole but may miss the last answers.
      Run(db, QStringLiteral("PRAGMA journal_mode = WAL"));
      Run(db, QStringLiteral("PRAGMA synchronous = NORMAL"));
      if (version < kHistorySchemaVersion) Migrate(db);
      return;
    } catch (const SqlFailure& failure) {
      db.close();
      if (IsDamage(failure.error) && attempt == 0) {
        SetAside(QStringLiteral("FILE RUSAK ATAU BUKAN FILE RIWAYAT LATIHAN"));
        continue;
      }
      state_ = HistoryState::Unavailable;
      CannotSave(failure.error);
      return;
    }
  }
}

// Brings the schema from its version to the program's, one step at a time,
// each step in its own transaction with its version number.
void PracticeHistory::Migrate(QSqlDatabase db) {
  // Tables are rebuilt: references are checked once the step is done.
  Run(db, QStringLiteral("PRAGMA foreign_keys = OFF"));
  try {
    for (;;) {
      bool done = false;
      InTransaction(db, [&] {
        // Another copy of the program may have migrated meanwhile.
        const int version = One(db, QStringLiteral("PRAGMA user_version")).toInt();
        if (version >= kHistorySchemaVersion) {
          done = true;
          return;
        }
        kMigrations[version](db);
        QSqlQuery check = Run(db, QStringLiteral("PRAGMA foreign_key_check"));
        if (check.next()) {
          throw SqlFailure{QSqlError(QStringLiteral("foreign key"), QStringLiteral("foreign key"),
                                     QSqlError::StatementError, QString::number(kSqliteCorrupt))};
        }
        check.finish();
        Run(db, QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
      });
      if (done) break;
    }
  } catch (...) {
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    throw;
  }
  Run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
}

// Moves the unreadable file (and its log) aside under a new name; it is never
// deleted. The store then starts a new file, or, when the move fails, goes on
// without history.
void PracticeHistory::SetAside(const QString& why) {
  const QString aside = AsideName(path_);
  bool moved = QFile::rename(path_, aside) || QDir().rename(path_, aside);
  for (const char* sidecar : {"-wal", "-shm"}) {
    const QString from = path_ + QLatin1String(sidecar);
    if (moved && QFileInfo::exists(from)) moved = QFile::rename(from, aside + QLatin1String(sidecar));
  }
  if (!moved) {
    state_ = HistoryState::Unavailable;
    toldCannotSave_ = true;
    notice_ =
        Lines({QStringLiteral("RIWAYAT LATIHAN TIDAK DAPAT DIBACA !!!"), QDir::toNativeSeparators(path_), why,
               QStringLiteral("FILE ITU TIDAK DAPAT DIPINDAHKAN."),
               QStringLiteral("LATIHAN BERJALAN TANPA RIWAYAT.")});
    return;
  }
  notice_ = Lines({QStringLiteral("RIWAYAT LATIHAN TIDAK DAPAT DIBACA !!!"), QDir::toNativeSeparators(path_),
                   why, QStringLiteral("FILE ITU DISIMPAN SEBAGAI"), QDir::toNativeSeparators(aside),
                   QStringLiteral("RIWAYAT BARU DIMULAI.")});
}

bool PracticeHistory::Write(const std::function<void(QSqlDatabase)>& work) {
  lastWriteBusy_ = false;
  if (state_ != HistoryState::Ready) return false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  try {
    InTransaction(db, [&] { work(db); });
    return true;
  } catch (const SqlFailure& failure) {
    const int code = PrimaryCode(failure.error);
    if (!waitForOthers_ && (code == kSqliteBusy || code == kSqliteLocked)) {
      lastWriteBusy_ = true;
      return false;
    }
    CannotSave(failure.error);
    return false;
  }
}

void PracticeHistory::SetWaitForOtherWriters(bool wait) {
  waitForOthers_ = wait;
  if (state_ != HistoryState::Ready) return;
  QSqlQuery(QSqlDatabase::database(connection_, false))
      .exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(wait ? kBusyTimeoutMs : 0));
}

void PracticeHistory::GiveUpBusy() {
  CannotSave(QSqlError(QString(), QString(), QSqlError::StatementError, QString::number(kSqliteBusy)));
}

std::optional<qint64> PracticeHistory::StartRound(const RoundStart& round) {
  qint64 id = 0;
  const bool stored = Write([&](QSqlDatabase db) {
    const QSqlQuery query = Run(
        db, QStringLiteral("INSERT INTO rounds(code, started, pupil_name, pupil_class) VALUES (?, ?, ?, ?)"),
        {Text(round.code), StampText(round.started), Text(round.pupilName), Text(round.pupilClass)});
    id = query.lastInsertId().toLongLong();
  });
  if (!stored) return std::nullopt;
  return id;
}

namespace {
QVariant Id(int id) { return id >= 0 ? QVariant(id) : QVariant(QMetaType::fromType<int>()); }
}  // namespace

bool PracticeHistory::Record(const CheckedAnswer& answer) {
  return Write([&](QSqlDatabase db) {
    Run(db,
        QStringLiteral("INSERT INTO answers(round_id, code, topic, level, problem, answer, right_answer, "
                       "is_right, try, seconds, checked_at, topic_id, level_id, place) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {answer.round, Text(answer.code), Text(answer.topic), Text(answer.level), Text(answer.problem),
         Text(answer.answer), Text(answer.rightAnswer), answer.right ? 1 : 0, answer.attempt,
         answer.seconds ? QVariant(*answer.seconds) : QVariant(QMetaType::fromType<double>()),
         StampText(answer.checkedAt), Id(answer.topicId), Id(answer.levelId),
         answer.place ? QVariant(*answer.place) : QVariant(QMetaType::fromType<int>())});
  });
}

bool PracticeHistory::Clear() {
  return Write([](QSqlDatabase db) {
    Run(db, QStringLiteral("DELETE FROM answers"));
    Run(db, QStringLiteral("DELETE FROM problems"));
    Run(db, QStringLiteral("DELETE FROM rounds"));
  });
}

template <typename Fill>
bool PracticeHistory::Read(const QString& sql, const QVariantList& values, Fill fill) {
  if (state_ != HistoryState::Ready) return true;
  try {
    QSqlQuery query = Run(QSqlDatabase::database(connection_, false), sql, values);
    while (query.next()) fill(query);
    return query.lastError().type() == QSqlError::NoError;
  } catch (const SqlFailure&) {
    // A read that fails (the file taken away meanwhile) shows an empty history.
    return false;
  }
}

int PracticeHistory::AnswerCount() {
  int count = 0;
  Read(QStringLiteral("SELECT COUNT(*) FROM answers"), {},
       [&](const QSqlQuery& q) { count = q.value(0).toInt(); });
  return count;
}

std::vector<TopicLevelSummary> PracticeHistory::TopicLevels() {
  std::vector<TopicLevelSummary> summaries;
  // A problem counts once per round, right when one of its tries was right,
  // practised on the day of its first try.
  Read(
      QStringLiteral(
          "SELECT topic, level, date(first_at, 'localtime') AS day, COUNT(*), SUM(ok), MAX(last_at) "
          "FROM problems GROUP BY topic, level, day ORDER BY topic, level, day"),
      {}, [&](const QSqlQuery& q) {
        const QString topic = q.value(0).toString();
        const QString level = q.value(1).toString();
        if (summaries.empty() || summaries.back().topic != topic || summaries.back().level != level) {
          summaries.push_back({topic, level, 0, 0, {}, {}});
        }
        TopicLevelSummary& summary = summaries.back();
        const int problems = q.value(3).toInt();
        const int right = q.value(4).toInt();
        summary.problems += problems;
        summary.problemsRight += right;
        const QDateTime last = StampTime(q.value(5));
        if (!summary.lastPractised.isValid() || last > summary.lastPractised) summary.lastPractised = last;
        int year = 0;
        const int week = StampDate(q.value(2).toString()).weekNumber(&year);
        if (summary.weeks.empty() || summary.weeks.back().year != year || summary.weeks.back().week != week) {
          summary.weeks.push_back({year, week, 0, 0});
        }
        summary.weeks.back().problems += problems;
        summary.weeks.back().problemsRight += right;
      });
  return summaries;
}

std::vector<RoundSummary> PracticeHistory::Rounds() {
  std::vector<RoundSummary> rounds;
  Read(QStringLiteral("SELECT r.id, r.code, r.started, r.pupil_name, r.pupil_class, COUNT(p.round_id), "
                      "COALESCE(SUM(p.ok), 0) FROM rounds r LEFT JOIN problems p ON p.round_id = r.id "
                      "GROUP BY r.id ORDER BY r.id DESC"),
       {}, [&](const QSqlQuery& q) {
         rounds.push_back({q.value(0).toLongLong(), q.value(1).toString(), StampTime(q.value(2)),
                           q.value(3).toString(), q.value(4).toString(), q.value(5).toInt(),
                           q.value(6).toInt()});
       });
  return rounds;
}

namespace {

constexpr const char* kAnswerColumns =
    "a.round_id, a.code, a.topic, a.level, a.problem, a.answer, a.right_answer, a.is_right, a.try, "
    "a.seconds, a.checked_at, a.topic_id, a.level_id, a.place";

CheckedAnswer AnswerAt(const QSqlQuery& q, int first) {
  CheckedAnswer answer;
  answer.round = q.value(first).toLongLong();
  answer.code = q.value(first + 1).toString();
  answer.topic = q.value(first + 2).toString();
  answer.level = q.value(first + 3).toString();
  answer.problem = q.value(first + 4).toString();
  answer.answer = q.value(first + 5).toString();
  answer.rightAnswer = q.value(first + 6).toString();
  answer.right = q.value(first + 7).toInt() != 0;
  answer.attempt = q.value(first + 8).toInt();
  if (!q.value(first + 9).isNull()) answer.seconds = q.value(first + 9).toDouble();
  answer.checkedAt = StampTime(q.value(first + 10));
  if (!q.value(first + 11).isNull()) answer.topicId = q.value(first + 11).toInt();
  if (!q.value(first + 12).isNull()) answer.levelId = q.value(first + 12).toInt();
  if (!q.value(first + 13).isNull()) answer.place = q.value(first + 13).toInt();
  return answer;
}

}  // namespace

std::vector<CheckedAnswer> PracticeHistory::AnswersOfRound(qint64 round) {
  std::vector<CheckedAnswer> answers;
  Read(QStringLiteral("SELECT %1 FROM answers a WHERE a.round_id = ? ORDER BY a.id")
           .arg(QLatin1String(kAnswerColumns)),
       {round}, [&](const QSqlQuery& q) { answers.push_back(AnswerAt(q, 0)); });
  return answers;
}

std::vector<MistakeToPractise> PracticeHistory::Mistakes() {
  std::vector<MistakeToPractise> mistakes;
  // Per problem its last round with a wrong try (whose row keeps the latest
  // wrong answer), and the later rounds in which it was answered right.
  Read(
      QStringLiteral(
          "WITH wrong AS (SELECT topic, level, problem, MAX(round_id) AS round_id FROM problems "
          "WHERE wrong GROUP BY topic, level, problem), "
          "later AS MATERIALIZED (SELECT w.*, (SELECT COUNT(*) FROM problems p WHERE p.topic = w.topic "
          "AND p.level = w.level AND p.problem = w.problem AND p.round_id > w.round_id AND p.ok) AS rights "
          "FROM wrong w) "
          "SELECT l.topic, l.level, l.problem, l.round_id, l.rights, x.code, x.right_answer, x.wrong_answer, "
          "x.place "
          "FROM later l JOIN problems x ON x.round_id = l.round_id AND x.topic = l.topic AND x.level = "
          "l.level "
          "AND x.problem = l.problem WHERE l.rights < 2 ORDER BY l.round_id DESC, x.first_at"),
      {}, [&](const QSqlQuery& q) {
        mistakes.push_back({q.value(5).toString(), q.value(0).toString(), q.value(1).toString(),
                            q.value(2).toString(), q.value(6).toString(), q.value(7).toString(),
                            q.value(3).toLongLong(), q.value(4).toInt(),
                            q.value(8).isNull() ? std::nullopt : std::optional<int>(q.value(8).toInt())});
      });
  return mistakes;
}

namespace {

// One CSV field: quoted when it holds a separator, a quote or a line break.
QString CsvField(const QString& text) {
  if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r')) {
    return text;
  }
  QString quoted = text;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

// The pupil's local time with its offset, so that the teacher reads it unambiguously.
QString LocalStamp(const QDateTime& time) {
  const QDateTime local = time.toLocalTime();
  return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

}  // namespace

std::optional<QString> PracticeHistory::WriteCsv(QIODevice& out) {
  auto line = [&](const QStringList& fields) {
    QStringList cells;
    for (const QString& field : fields) cells << CsvField(field);
    out.write((cells.join(u',') + QStringLiteral("\r\n")).toUtf8());
  };
  line({QStringLiteral("PUTARAN"), QStringLiteral("MULAI"), QStringLiteral("NAMA"), QStringLiteral("KELAS"),
        QStringLiteral("KODE"), QStringLiteral("TOPIK"), QStringLiteral("TINGKAT"), QStringLiteral("SOAL"),
        QStringLiteral("JAWABAN"), QStringLiteral("JAWABAN BENAR"), QStringLiteral("HASIL"),
        QStringLiteral("PERCOBAAN"), QStringLiteral("DETIK"), QStringLiteral("WAKTU")});
  const bool read =
      Read(QStringLiteral("SELECT r.started, r.pupil_name, r.pupil_class, %1 FROM answers a "
                          "JOIN rounds r ON r.id = a.round_id ORDER BY a.id")
               .arg(QLatin1String(kAnswerColumns)),
           {}, [&](const QSqlQuery& q) {
             const CheckedAnswer a = AnswerAt(q, 3);
             line({QString::number(a.round), LocalStamp(StampTime(q.value(0))), q.value(1).toString(),
                   q.value(2).toString(), a.code, a.topic, a.level, a.problem, a.answer, a.rightAnswer,
                   a.right ? QStringLiteral("BENAR") : QStringLiteral("SALAH"), QString::number(a.attempt),
                   a.seconds ? QString::number(*a.seconds, 'f', 1) : QString(), LocalStamp(a.checkedAt)});
           });
  if (!read) return QStringLiteral("RIWAYAT LATIHAN TIDAK DAPAT DIBACA");
  return std::nullopt;
}

std::optional<QString> PracticeHistory::ExportCsv(const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const std::optional<QString> failed = WriteCsv(file);
  // A write that failed on the way (a full disk) shows in the file's error.
  if (failed || file.error() != QFileDevice::NoError) {
    const QString reason = failed ? *failed : file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace matematika
