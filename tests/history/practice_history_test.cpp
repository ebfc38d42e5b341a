#include "practice_app/practice_history.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "tests/history/written_answer.h"

namespace matematika {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

QDateTime Utc(int y, int m, int d, int h, int min, int s = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
}

// One checked answer with the fields that the summaries read.
CheckedAnswer Answer(qint64 round, const QString& topic, const QString& problem, bool right,
                     const QDateTime& at, int attempt = 1) {
  return {round,
          QStringLiteral("K7PQ2M"),
          topic,
          QStringLiteral("MUDAH"),
          problem,
          QStringLiteral("1"),
          QStringLiteral("2"),
          right,
          attempt,
          12.5,
          at};
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// The files in `folder` other than the history and its log.
QStringList FilesSetAside(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  names.removeIf([](const QString& name) { return name.startsWith(QLatin1String(kHistoryFileName)); });
  return names;
}

// A value straight from the file, beside the store.
QVariant Pragma(const QString& path, const QString& sql) {
  QVariant value;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    db.setDatabaseName(path);
    if (db.open()) {
      QSqlQuery query(db);
      if (query.exec(sql) && query.next()) value = query.value(0);
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("raw"));
  return value;
}

class PracticeHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Readable by everyone, so that the writer can run as another user.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup);
    folder_ = dir_.filePath(QStringLiteral("data"));
    path_ = QDir(folder_).filePath(QString::fromLatin1(kHistoryFileName));
  }

  // A history of `count` answers in one round, closed again.
  void MakeHistory(int count) {
    auto history = PracticeHistory::Open(folder_);
    const auto round = history->StartRound({QStringLiteral("AAAAAA"), QDateTime::currentDateTime(), {}, {}});
    ASSERT_TRUE(round);
    for (int n = 1; n <= count; ++n) {
      CheckedAnswer answer = testing::WrittenAnswer(QStringLiteral("AAAAAA"), n);
      answer.round = *round;
      ASSERT_TRUE(history->Record(answer));
    }
  }

  QTemporaryDir dir_;
  QString folder_;
  QString path_;
};

TEST_F(PracticeHistoryTest, RecordsAndReadsBackEveryField) {
  auto history = PracticeHistory::Open(folder_);
  EXPECT_EQ(history->state(), HistoryState::Ready);
  EXPECT_EQ(history->TakeNotice(), std::nullopt);
  const auto round = history->StartRound({QStringLiteral("K7PQ2M"), Utc(2026, 12, 14, 7, 30),
                                          QStringLiteral("Siti Aminah"), QStringLiteral("XI IPA 2")});
  ASSERT_TRUE(round);
  const CheckedAnswer first{*round,
                            QStringLiteral("K7PQ2M"),
                            QStringLiteral("persamaan kuadrat"),
                            QStringLiteral("SULIT"),
                            QStringLiteral("x² − 2x − 1 = 0"),
                            QStringLiteral("1+2^0.5; 1-2^0.5"),
                            QStringLiteral("1 ± √2"),
                            true,
                            2,
                            41.25,
                            Utc(2026, 12, 14, 7, 31, 5)};
  ASSERT_TRUE(history->Record(first));
  CheckedAnswer second = first;
  second.answer = QStringLiteral("'\"; DROP TABLE answers; --");
  second.right = false;
  second.attempt = 1;
  second.seconds.reset();
  ASSERT_TRUE(history->Record(second));

  // A new opening reads what the first one wrote.
  history.reset();
  history = PracticeHistory::Open(folder_);
  const std::vector<CheckedAnswer> answers = history->AnswersOfRound(*round);
  ASSERT_EQ(answers.size(), 2u);
  for (const auto& [read, written] : {std::pair{answers[0], first}, std::pair{answers[1], second}}) {
    EXPECT_EQ(read.round, written.round);
    EXPECT_EQ(read.code, written.code);
    EXPECT_EQ(read.topic, written.topic);
    EXPECT_EQ(read.level, written.level);
    EXPECT_EQ(read.problem, written.problem);
    EXPECT_EQ(read.answer, written.answer);
    EXPECT_EQ(read.rightAnswer, written.rightAnswer);
    EXPECT_EQ(read.right, written.right);
    EXPECT_EQ(read.attempt, written.attempt);
    EXPECT_EQ(read.seconds, written.seconds);
    EXPECT_EQ(read.checkedAt, written.checkedAt);
  }
  const std::vector<RoundSummary> rounds = history->Rounds();
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].pupilName, QStringLiteral("Siti Aminah"));
  EXPECT_EQ(rounds[0].pupilClass, QStringLiteral("XI IPA 2"));
  EXPECT_EQ(rounds[0].started, Utc(2026, 12, 14, 7, 30));
  EXPECT_EQ(rounds[0].problems, 1);  // one problem, tried twice
  EXPECT_EQ(rounds[0].problemsRight, 1);
  EXPECT_EQ(Pragma(path_, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

// Per topic and level: a problem counts once per round, right when one of its
// tries was right; weeks are ISO weeks (2026-12-31 lies in week 53 of 2026,
// 2027-01-04 in week 1 of 2027).
TEST_F(PracticeHistoryTest, SummarisesTopicsLevelsAndWeeks) {
  auto history = PracticeHistory::Open(folder_);
  const qint64 r1 = *history->StartRound({QStringLiteral("A"), Utc(2026, 12, 31, 8, 0), {}, {}});
  const qint64 r2 = *history->StartRound({QStringLiteral("B"), Utc(2027, 1, 4, 8, 0), {}, {}});
  const QString limit = QStringLiteral("limit");
  const QString matrix = QStringLiteral("matriks");
  for (const CheckedAnswer& answer : {
           Answer(r1, limit, QStringLiteral("p1"), false, Utc(2026, 12, 31, 8, 1)),
           Answer(r1, limit, QStringLiteral("p1"), true, Utc(2026, 12, 31, 8, 2), 2),
           Answer(r1, limit, QStringLiteral("p2"), false, Utc(2026, 12, 31, 8, 3)),
           Answer(r1, limit, QStringLiteral("p2"), false, Utc(2026, 12, 31, 8, 4), 2),
           Answer(r1, matrix, QStringLiteral("m1"), true, Utc(2026, 12, 31, 8, 5)),
           Answer(r2, limit, QStringLiteral("p2"), true, Utc(2027, 1, 4, 8, 1)),
           Answer(r2, limit, QStringLiteral("p3"), true, Utc(2027, 1, 4, 8, 2)),
           Answer(r2, limit, QStringLiteral("p4"), false, Utc(2027, 1, 4, 9, 0)),
       }) {
    ASSERT_TRUE(history->Record(answer));
  }
  const std::vector<TopicLevelSummary> summaries = history->TopicLevels();
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_EQ(summaries[0].topic, limit);
  EXPECT_EQ(summaries[0].level, QStringLiteral("MUDAH"));
  EXPECT_EQ(summaries[0].problems, 5);
  EXPECT_EQ(summaries[0].problemsRight, 3);
  EXPECT_EQ(summaries[0].lastPractised, Utc(2027, 1, 4, 9, 0));
  ASSERT_EQ(summaries[0].weeks.size(), 2u);
  EXPECT_EQ((std::tuple{summaries[0].weeks[0].year, summaries[0].weeks[0].week,
                        summaries[0].weeks[0].problems, summaries[0].weeks[0].problemsRight}),
            (std::tuple{2026, 53, 2, 1}));
  EXPECT_EQ((std::tuple{summaries[0].weeks[1].year, summaries[0].weeks[1].week,
                        summaries[0].weeks[1].problems, summaries[0].weeks[1].problemsRight}),
            (std::tuple{2027, 1, 3, 2}));
  EXPECT_EQ(summaries[1].topic, matrix);
  EXPECT_EQ(summaries[1].problems, 1);
  EXPECT_EQ(summaries[1].problemsRight, 1);

  const std::vector<RoundSummary> rounds = history->Rounds();
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ((std::tuple{rounds[0].id, rounds[0].problems, rounds[0].problemsRight}), (std::tuple{r2, 3, 2}));
  EXPECT_EQ((std::tuple{rounds[1].id, rounds[1].problems, rounds[1].problemsRight}), (std::tuple{r1, 3, 2}));
}

// A wrong answer stays on the list until the problem is answered right in
// two later rounds; a new wrong answer starts the count again.
TEST_F(PracticeHistoryTest, MistakesLeaveAfterTwoLaterRightRounds) {
  auto history = PracticeHistory::Open(folder_);
  const QDateTime at = Utc(2026, 12, 1, 8, 0);
  std::vector<qint64> r;
  for (int i = 0; i < 5; ++i) r.push_back(*history->StartRound({QStringLiteral("R%1").arg(i), at, {}, {}}));
  const QString t = QStringLiteral("limit");
  auto record = [&](qint64 round, const char* problem, bool right, int attempt = 1) {
    CheckedAnswer answer = Answer(round, t, QString::fromLatin1(problem), right, at, attempt);
    answer.answer = QStringLiteral("%1/%2").arg(round).arg(attempt);
    ASSERT_TRUE(history->Record(answer));
  };
  record(r[0], "leaves", false);
  record(r[0], "again wrong", false);
  record(r[0], "right at once", true);
  record(r[0], "one right since", false);
  record(r[1], "leaves", true);
  record(r[1], "again wrong", true);
  record(r[2], "leaves", true);
  record(r[2], "again wrong", false);
  record(r[2], "again wrong", true, 2);  // right at the second try, wrong first
  record(r[3], "again wrong", true);
  record(r[3], "one right since", true);  // same round twice counts once
  record(r[3], "one right since", true, 2);

  // Each with its latest wrong answer.
  std::vector<std::tuple<QString, qint64, int, QString>> listed;
  for (const MistakeToPractise& m : history->Mistakes()) {
    listed.emplace_back(m.problem, m.lastWrongRound, m.rightSince, m.lastWrongAnswer);
  }
  EXPECT_THAT(listed,
              ::testing::ElementsAre(
                  std::tuple{QStringLiteral("again wrong"), r[2], 1, QStringLiteral("%1/1").arg(r[2])},
                  std::tuple{QStringLiteral("one right since"), r[0], 1, QStringLiteral("%1/1").arg(r[0])}));
}

TEST_F(PracticeHistoryTest, ClearDeletesEverything) {
  MakeHistory(20);
  auto history = PracticeHistory::Open(folder_);
  ASSERT_EQ(history->AnswerCount(), 20);
  ASSERT_TRUE(history->Clear());
  EXPECT_EQ(history->AnswerCount(), 0);
  EXPECT_TRUE(history->Rounds().empty());
  EXPECT_TRUE(history->TopicLevels().empty());
}

TEST_F(PracticeHistoryTest, ExportsCsvWithHeaderOneRowPerAnswer) {
  qputenv("TZ", "Asia/Jakarta");
  tzset();
  {
    auto history = PracticeHistory::Open(folder_);
    const qint64 round = *history->StartRound({QStringLiteral("K7PQ2M"), Utc(2026, 12, 14, 7, 30),
                                               QStringLiteral("Budi, \"Si Cepat\""), QString()});
    CheckedAnswer answer = Answer(round, QStringLiteral("statistika"), QStringLiteral("rata-rata 2; 4,5"),
                                  true, Utc(2026, 12, 14, 7, 31, 5));
    ASSERT_TRUE(history->Record(answer));
    answer.problem = QStringLiteral("x² − 4 = 0");
    answer.answer = QStringLiteral("dua\nbaris");
    answer.right = false;
    answer.seconds.reset();
    ASSERT_TRUE(history->Record(answer));

    const QString csv = dir_.filePath(QStringLiteral("riwayat.csv"));
    ASSERT_EQ(history->ExportCsv(csv), std::nullopt);
    EXPECT_EQ(
        Bytes(csv).toStdString(),
        std::string(
            "PUTARAN,MULAI,NAMA,KELAS,KODE,TOPIK,TINGKAT,SOAL,JAWABAN,JAWABAN BENAR,HASIL,PERCOBAAN,DETIK,"
            "WAKTU\r\n"
            "1,2026-12-14T14:30:00+07:00,\"Budi, \"\"Si Cepat\"\"\",,K7PQ2M,statistika,MUDAH,"
            "\"rata-rata 2; 4,5\",1,2,BENAR,1,12.5,2026-12-14T14:31:05+07:00\r\n"
            "1,2026-12-14T14:30:00+07:00,\"Budi, \"\"Si Cepat\"\"\",,K7PQ2M,statistika,MUDAH,x² − 4 = 0,"
            "\"dua\nbaris\",2,SALAH,1,,2026-12-14T14:31:05+07:00\r\n"));

    // A target that cannot be written: a reason, and no file.
    const QString blocked = dir_.filePath(QStringLiteral("no-such-folder/riwayat.csv"));
    EXPECT_NE(history->ExportCsv(blocked), std::nullopt);
    EXPECT_FALSE(QFile::exists(blocked));
  }
  qunsetenv("TZ");
  tzset();
}

// The fixture is a history of the first schema (time stamps in Unix seconds,
// no tries, no seconds taken): it opens migrated, and takes new answers.
TEST_F(PracticeHistoryTest, MigratesAFirstSchemaFile) {
  ASSERT_TRUE(QDir().mkpath(folder_));
  ASSERT_TRUE(QFile::copy(QStringLiteral(HISTORY_FIXTURES "/history-v1.sqlite"), path_));
  QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  auto history = PracticeHistory::Open(folder_);
  EXPECT_EQ(history->state(), HistoryState::Ready);
  EXPECT_EQ(history->TakeNotice(), std::nullopt);
  EXPECT_EQ(history->AnswerCount(), 5);

  const std::vector<RoundSummary> rounds = history->Rounds();
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ((std::tuple{rounds[1].code, rounds[1].started, rounds[1].problems, rounds[1].problemsRight}),
            (std::tuple{QStringLiteral("K7PQ2M"), Utc(2026, 3, 2, 8, 0), 3, 2}));
  const std::vector<CheckedAnswer> answers = history->AnswersOfRound(rounds[1].id);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[1].code, QStringLiteral("K7PQ2M"));
  EXPECT_EQ(answers[1].problem, QStringLiteral("x² − 4 = 0"));
  EXPECT_EQ(answers[1].rightAnswer, QStringLiteral("−2; 2"));
  EXPECT_FALSE(answers[1].right);
  EXPECT_EQ(answers[1].attempt, 1);
  EXPECT_EQ(answers[1].seconds, std::nullopt);
  EXPECT_EQ(answers[1].checkedAt, Utc(2026, 3, 2, 8, 2));
  // The topic and level are known by their ids too; the place is not.
  EXPECT_EQ((std::tuple{answers[1].topicId, answers[1].levelId, answers[1].place}),
            (std::tuple{5, 0, std::optional<int>()}));
  // Wrong in the first round, right in the second: still to practise.
  const std::vector<MistakeToPractise> mistakes = history->Mistakes();
  ASSERT_EQ(mistakes.size(), 1u);
  EXPECT_EQ((std::tuple{mistakes[0].code, mistakes[0].problem, mistakes[0].lastWrongAnswer,
                        mistakes[0].rightAnswer, mistakes[0].lastWrongRound, mistakes[0].rightSince}),
            (std::tuple{QStringLiteral("K7PQ2M"), QStringLiteral("x² − 4 = 0"), QStringLiteral("2"),
                        QStringLiteral("−2; 2"), rounds[1].id, 1}));

  CheckedAnswer more = answers[1];
  more.round = rounds[0].id;
  more.seconds = 3;
  EXPECT_TRUE(history->Record(more));
  more.round = 999;  // no such round: the foreign key holds
  EXPECT_FALSE(history->Record(more));
  history.reset();
  EXPECT_EQ(Pragma(path_, QStringLiteral("PRAGMA user_version")).toInt(), kHistorySchemaVersion);
  EXPECT_EQ(Pragma(path_, QStringLiteral("PRAGMA foreign_key_check")), QVariant());
}

// A file of the second schema gains each problem's identity: the ids of its
// topic and level from their names, no place (its problems are found by
// their text); answers recorded afterwards keep their place, and the
// mistakes list hands it on.
TEST_F(PracticeHistoryTest, MigratesASecondSchemaFileToProblemIdentity) {
  ASSERT_TRUE(QDir().mkpath(folder_));
  ASSERT_TRUE(QFile::copy(QStringLiteral(HISTORY_FIXTURES "/history-v2.sqlite"), path_));
  QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  auto history = PracticeHistory::Open(folder_);
  ASSERT_EQ(history->state(), HistoryState::Ready);
  EXPECT_EQ(history->TakeNotice(), std::nullopt);
  EXPECT_EQ(history->AnswerCount(), 2);
  const std::vector<RoundSummary> rounds = history->Rounds();
  ASSERT_EQ(rounds.size(), 1u);
  const std::vector<CheckedAnswer> answers = history->AnswersOfRound(rounds[0].id);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ((std::tuple{answers[1].topicId, answers[1].levelId, answers[1].place, answers[1].attempt}),
            (std::tuple{10, 0, std::optional<int>(), 2}));
  std::vector<MistakeToPractise> mistakes = history->Mistakes();
  ASSERT_EQ(mistakes.size(), 1u);
  EXPECT_EQ((std::tuple{mistakes[0].code, mistakes[0].lastWrongAnswer, mistakes[0].place}),
            (std::tuple{QStringLiteral("R69X6K"), QStringLiteral("5;  6;  1;  6"), std::optional<int>()}));

  const auto round = history->StartRound({QStringLiteral("ULANGI"), Utc(2026, 5, 5, 7, 0), {}, {}});
  ASSERT_TRUE(round);
  CheckedAnswer again = answers[0];
  again.round = *round;
  again.code = QStringLiteral("CQ6EF4U");
  again.problem = QStringLiteral("another");
  again.place = 3;
  again.checkedAt = Utc(2026, 5, 5, 7, 1);
  ASSERT_TRUE(history->Record(again));
  EXPECT_EQ(history->AnswersOfRound(*round).at(0).place, 3);
  mistakes = history->Mistakes();
  ASSERT_EQ(mistakes.size(), 2u);
  EXPECT_EQ((std::tuple{mistakes[0].code, mistakes[0].place}), (std::tuple{QStringLiteral("CQ6EF4U"), 3}));
  history.reset();
  EXPECT_EQ(Pragma(path_, QStringLiteral("PRAGMA user_version")).toInt(), kHistorySchemaVersion);
}

// A file that cannot be read is set aside with its bytes as they were and a
// new history starts; an empty file is a new database, nothing to set aside.
TEST_F(PracticeHistoryTest, SetsAsideAnUnreadableFile) {
  struct Case {
    const char* name;
    std::function<void(const QString& path)> spoil;
    bool setAside;
  };
  const std::vector<Case> cases = {
      {"zero length", [](const QString& path) { WriteBytes(path, {}); }, false},
      {"random bytes",
       [](const QString& path) {
         QByteArray bytes(8192, '\0');
         QRandomGenerator random(28);
         for (char& b : bytes) b = static_cast<char>(random.bounded(256));
         WriteBytes(path, bytes);
       },
       true},
      {"truncated",
       [this](const QString& path) {
         MakeHistory(400);
         QFile file(path);
         ASSERT_TRUE(file.resize(file.size() / 2));
       },
       true},
      {"a page overwritten",
       [this](const QString& path) {
         MakeHistory(400);
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         file.seek(file.size() - 3 * 4096 + 16);
         file.write(QByteArray(600, '\x5a'));
       },
       true},
      {"header only",
       [this](const QString& path) {
         MakeHistory(1);
         QFile file(path);
         ASSERT_TRUE(file.resize(60));
       },
       true},
      {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside"))); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(folder_).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder_));
    c.spoil(path_);
    const QByteArray before = Bytes(path_);

    auto history = PracticeHistory::Open(folder_);
    EXPECT_EQ(history->state(), HistoryState::Ready);
    const auto notice = history->TakeNotice();
    const QStringList aside = FilesSetAside(folder_);
    if (c.setAside) {
      ASSERT_TRUE(notice);
      EXPECT_THAT(notice->toStdString(), StartsWith("RIWAYAT LATIHAN TIDAK DAPAT DIBACA !!!\r"));
      EXPECT_THAT(notice->toStdString(), HasSubstr("RIWAYAT BARU DIMULAI."));
      ASSERT_EQ(aside.size(), 1) << aside.join(u' ').toStdString();
      const QString asidePath = QDir(folder_).filePath(aside[0]);
      EXPECT_THAT(notice->toStdString(), HasSubstr(QDir::toNativeSeparators(asidePath).toStdString()));
      EXPECT_EQ(Bytes(asidePath), before);
    } else {
      EXPECT_EQ(notice, std::nullopt);
      EXPECT_TRUE(aside.isEmpty());
    }
    const auto round = history->StartRound({QStringLiteral("BARU"), QDateTime::currentDateTime(), {}, {}});
    ASSERT_TRUE(round);
    CheckedAnswer answer = testing::WrittenAnswer(QStringLiteral("BARU"), 1);
    answer.round = *round;
    EXPECT_TRUE(history->Record(answer));
    EXPECT_EQ(history->AnswerCount(), 1);
  }
}

// A file of a newer schema is left as it is; practice goes on without history.
TEST_F(PracticeHistoryTest, LeavesANewerFileUntouched) {
  MakeHistory(3);
  Pragma(path_, QStringLiteral("PRAGMA user_version = %1").arg(kHistorySchemaVersion + 1));
  const QByteArray before = Bytes(path_);

  auto history = PracticeHistory::Open(folder_);
  EXPECT_EQ(history->state(), HistoryState::Unavailable);
  const auto notice = history->TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_THAT(notice->toStdString(),
              StartsWith("RIWAYAT LATIHAN BERASAL DARI VERSI PROGRAM YANG LEBIH BARU !!!\r"));
  EXPECT_FALSE(history->StartRound({QStringLiteral("X"), QDateTime::currentDateTime(), {}, {}}));
  EXPECT_FALSE(history->Record(testing::WrittenAnswer(QStringLiteral("X"), 1)));
  EXPECT_EQ(history->TakeNotice(), std::nullopt) << "the one notice was the newer file's";
  EXPECT_TRUE(history->Rounds().empty());
  history.reset();
  EXPECT_EQ(Bytes(path_), before);
  EXPECT_TRUE(FilesSetAside(folder_).isEmpty());
}

// A data folder that cannot be made (a file lies where a folder of its path
// should be): practice goes on without history, with one notice.
TEST_F(PracticeHistoryTest, AFolderThatCannotBeMadeFailsSoftlyOnce) {
  WriteBytes(dir_.filePath(QStringLiteral("blocker")), "not a folder");
  auto history = PracticeHistory::Open(dir_.filePath(QStringLiteral("blocker/data")));
  EXPECT_EQ(history->state(), HistoryState::Unavailable);
  const auto notice = history->TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_THAT(notice->toStdString(), StartsWith("RIWAYAT LATIHAN TIDAK DAPAT DISIMPAN !!!\r"));
  EXPECT_THAT(notice->toStdString(), HasSubstr("\rFOLDER TIDAK DAPAT DIBUAT\r"));
  EXPECT_FALSE(history->StartRound({QStringLiteral("X"), QDateTime::currentDateTime(), {}, {}}));
  EXPECT_EQ(history->TakeNotice(), std::nullopt);
}

// history_writer's output: its stored answers ("+n"), failures ("-n") and notices.
struct Written {
  QList<int> stored;
  QList<int> failed;
  QStringList notices;
};

Written ReadWritten(const QByteArray& output) {
  Written written;
  for (const QByteArray& line : output.split('\n')) {
    if (line.startsWith('+')) written.stored << line.mid(1).toInt();
    if (line.startsWith('-')) written.failed << line.mid(1).toInt();
    if (line.startsWith("NOTICE ")) written.notices << QString::fromUtf8(line.mid(7));
  }
  return written;
}

void StartWriter(QProcess& writer, const QStringList& arguments) {
  writer.setProgram(QStringLiteral(HISTORY_WRITER_PATH));
  writer.setArguments(arguments);
  writer.start();
  ASSERT_TRUE(writer.waitForStarted());
}

Written RunWriter(QProcess& writer) {
  EXPECT_TRUE(writer.waitForFinished(120000));
  EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
  return ReadWritten(writer.readAllStandardOutput());
}

// Every answer of `tag` in the history is whole: the answers 1..k, each with
// every field that history_writer gave it. Returns k.
int CompleteAnswersOf(PracticeHistory& history, const QString& tag) {
  for (const RoundSummary& round : history.Rounds()) {
    if (round.code != tag) continue;
    const std::vector<CheckedAnswer> answers = history.AnswersOfRound(round.id);
    for (size_t i = 0; i < answers.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      const CheckedAnswer expected = testing::WrittenAnswer(tag, n);
      const CheckedAnswer& read = answers[i];
      EXPECT_EQ((std::tuple{read.code, read.topic, read.level, read.problem, read.answer, read.rightAnswer,
                            read.right, read.attempt, read.seconds, read.checkedAt.isValid()}),
                (std::tuple{expected.code, expected.topic, expected.level, expected.problem, expected.answer,
                            expected.rightAnswer, expected.right, expected.attempt, expected.seconds, true}))
          << tag.toStdString() << " answer " << n;
    }
    return static_cast<int>(answers.size());
  }
  return 0;
}

// The writer killed at random moments (opening, creating the schema, in the
// middle of a transaction): every start afterwards opens the file without a
// fault and reads every answer stored before the kill, each complete.
TEST_F(PracticeHistoryTest, SurvivesAWriterKilledAtAnyMoment) {
  QRandomGenerator random(9);
  constexpr int kKills = 30;
  for (int i = 0; i < kKills; ++i) {
    const QString tag = QStringLiteral("KILL%1").arg(i);
    QProcess writer;
    StartWriter(writer, {folder_, QStringLiteral("1000000"), tag});
    // Most kills strike while answers are being written; every fifth one
    // strikes at once, while the file is opened or its schema made.
    if (i % 5 != 0) {
      while (!writer.canReadLine() && writer.waitForReadyRead(10000)) {
      }
    }
    QThread::usleep(random.bounded(0, 40000));
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    ASSERT_TRUE(writer.waitForFinished(10000));
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);
    const Written written = ReadWritten(writer.readAllStandardOutput());
    EXPECT_TRUE(written.notices.isEmpty()) << written.notices.join(u' ').toStdString();
    if (i % 5 != 0) {
      EXPECT_FALSE(written.stored.isEmpty()) << "kill " << i << " struck before writing";
    }

    auto history = PracticeHistory::Open(folder_);
    ASSERT_EQ(history->state(), HistoryState::Ready);
    ASSERT_EQ(history->TakeNotice(), std::nullopt) << "after kill " << i;
    const int complete = CompleteAnswersOf(*history, tag);
    EXPECT_GE(complete, written.stored.size()) << "after kill " << i;
    EXPECT_LE(complete, written.stored.size() + 1) << "after kill " << i;
  }
  EXPECT_TRUE(FilesSetAside(folder_).isEmpty());
}

// Two copies at once, from a folder without a history: both create it, both
// record every answer, none waits beyond the busy timeout.
TEST_F(PracticeHistoryTest, TwoWritersAtOnceBothRecord) {
  constexpr int kAnswers = 400;
  QProcess first;
  QProcess second;
  StartWriter(first, {folder_, QString::number(kAnswers), QStringLiteral("EINS")});
  StartWriter(second, {folder_, QString::number(kAnswers), QStringLiteral("ZWEI")});
  for (const Written& written : {RunWriter(first), RunWriter(second)}) {
    EXPECT_TRUE(written.notices.isEmpty()) << written.notices.join(u' ').toStdString();
    EXPECT_EQ(written.stored.size(), kAnswers);
  }
  auto history = PracticeHistory::Open(folder_);
  EXPECT_EQ(history->TakeNotice(), std::nullopt);
  EXPECT_EQ(CompleteAnswersOf(*history, QStringLiteral("EINS")), kAnswers);
  EXPECT_EQ(CompleteAnswersOf(*history, QStringLiteral("ZWEI")), kAnswers);
}

// A full disk (a file-size limit on the writer): recording fails softly with
// one notice for the run; what was stored stays whole and readable.
TEST_F(PracticeHistoryTest, FullDiskFailsSoftlyOnce) {
  MakeHistory(50);
  const qint64 size = QFileInfo(path_).size();
  QProcess writer;
  StartWriter(writer,
              {folder_, QStringLiteral("300"), QStringLiteral("PENUH"), QStringLiteral("--file-size-limit"),
               QString::number(size + 32768), QStringLiteral("--long")});
  const Written written = RunWriter(writer);
  EXPECT_FALSE(written.stored.isEmpty());
  EXPECT_FALSE(written.failed.isEmpty());
  ASSERT_EQ(written.notices.size(), 1) << written.notices.join(u' ').toStdString();
  EXPECT_THAT(written.notices[0].toStdString(), StartsWith("RIWAYAT LATIHAN TIDAK DAPAT DISIMPAN !!!|"));

  auto history = PracticeHistory::Open(folder_);
  EXPECT_EQ(history->TakeNotice(), std::nullopt);
  EXPECT_EQ(CompleteAnswersOf(*history, QStringLiteral("AAAAAA")), 50);
  EXPECT_EQ(history->AnswerCount(), 50 + written.stored.size());
}

// A disk that is full when the program starts, with a history already on it:
// the notice names a full disk, as the save boxes do, whichever way SQLite
// reports it. The disk is a small tmpfs, filled up, in a mount namespace of
// the writer's own; without the rights for that (not root, no unshare) the
// test is skipped.
TEST_F(PracticeHistoryTest, AFullDiskAtStartIsNamedAsAFullDisk) {
  if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
    GTEST_SKIP() << "needs root and unshare for a private tmpfs";
  const QString script = QStringLiteral(
      "mkdir -p \"$1\" && mount -t tmpfs -o size=256k tmpfs \"$1\" || exit 77; "
      "\"$2\" \"$1\" 2 AWAL >/dev/null && rm -f \"$1\"/*-wal \"$1\"/*-shm; "
      "head -c 10M /dev/zero > \"$1/isi\" 2>/dev/null; exec \"$2\" \"$1\" 3 PENUH");
  QProcess writer;
  writer.start(QStringLiteral("unshare"),
               {QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                QStringLiteral("sh"), folder_, QStringLiteral(HISTORY_WRITER_PATH)});
  ASSERT_TRUE(writer.waitForFinished(60000));
  if (writer.exitCode() == 77) {
    GTEST_SKIP() << "no tmpfs could be mounted: " << writer.readAllStandardError().toStdString();
  }
  const Written written = ReadWritten(writer.readAllStandardOutput());
  EXPECT_TRUE(written.stored.isEmpty());
  ASSERT_EQ(written.notices.size(), 1) << written.notices.join(u' ').toStdString();
  EXPECT_EQ(written.notices[0].section(u'|', 2, 2).toStdString(), "DISK PENUH");
}

// A folder that cannot be written: no history this run, one notice, and the
// file as it was. Root writes anywhere, so as root the writer runs as nobody.
TEST_F(PracticeHistoryTest, ReadOnlyFolderFailsSoftlyOnce) {
  MakeHistory(10);
  const QByteArray before = Bytes(path_);
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(folder_, readOnly));
  ASSERT_TRUE(
      QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  QProcess writer;
  if (::geteuid() == 0) {
    writer.setChildProcessModifier([] {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    });
  }
  StartWriter(writer, {folder_, QStringLiteral("20"), QStringLiteral("NURBACA")});
  const Written written = RunWriter(writer);
  ASSERT_TRUE(QFile::setPermissions(folder_, readOnly | QFileDevice::WriteOwner));
  ASSERT_TRUE(QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

  EXPECT_TRUE(written.stored.isEmpty());
  EXPECT_EQ(written.failed.size(), 20);
  ASSERT_EQ(written.notices.size(), 1) << written.notices.join(u' ').toStdString();
  EXPECT_THAT(written.notices[0].toStdString(), StartsWith("RIWAYAT LATIHAN TIDAK DAPAT DISIMPAN !!!|"));
  EXPECT_EQ(Bytes(path_), before);
  EXPECT_TRUE(FilesSetAside(folder_).isEmpty());
  auto history = PracticeHistory::Open(folder_);
  EXPECT_EQ(history->TakeNotice(), std::nullopt);
  EXPECT_EQ(CompleteAnswersOf(*history, QStringLiteral("AAAAAA")), 10);
}

}  // namespace
}  // namespace matematika
