#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdint>

#include "practice_app/history_window.h"
#include "practice_app/practice_history.h"
#include "practice_app/practice_recorder.h"

namespace {

using namespace matematika;

constexpr int kAnswers = 100000;
constexpr int kAnswersPerRound = 10;

// A pupil's year of practice: 100,000 answers in 10,000 rounds over 52
// weeks, eleven topics at three levels, problems drawn from a pool of 200
// per topic and level so that they recur, about one answer in four wrong and
// then tried again. Written straight into a history the store created, in
// one transaction, to keep the set-up short.
QString MakeYearOfPractice(const QString& folder) {
  PracticeHistory::Open(folder);
  const QString path = QDir(folder).filePath(QString::fromLatin1(kHistoryFileName));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(path);
    db.open();
    QSqlQuery query(db);
    query.exec(QStringLiteral("BEGIN"));
    QSqlQuery round(db);
    round.prepare(QStringLiteral(
        "INSERT INTO rounds(id, code, started, pupil_name, pupil_class) VALUES (?, ?, ?, ?, ?)"));
    QSqlQuery answer(db);
    answer.prepare(
        QStringLiteral("INSERT INTO answers(round_id, code, topic, level, problem, answer, right_answer, "
                       "is_right, try, seconds, "
                       "checked_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const char* levels[] = {"MUDAH", "SEDANG", "SULIT"};
    std::uint32_t state = 2026;
    auto next = [&state] {
      state = state * 1664525u + 1013904223u;
      return state >> 8;
    };
    const QDateTime start(QDate(2026, 1, 5), QTime(7, 0), Qt::UTC);
    int written = 0;
    for (int r = 1; written < kAnswers; ++r) {
      const QDateTime started = start.addSecs(qint64(r) * 52 * 7 * 86400 / (kAnswers / kAnswersPerRound));
      const QString code = QStringLiteral("C%1").arg(r, 5, 10, QLatin1Char('0'));
      const QString topic = QStringLiteral("topik %1").arg(next() % 11);
      const QString level = QString::fromLatin1(levels[next() % 3]);
      round.addBindValue(r);
      round.addBindValue(code);
      round.addBindValue(started.toString(Qt::ISODateWithMs));
      round.addBindValue(QStringLiteral("Siti"));
      round.addBindValue(QStringLiteral("XI IPA 2"));
      round.exec();
      for (int k = 0; k < kAnswersPerRound && written < kAnswers; ++k) {
        const QString problem = QStringLiteral("x² − %1x + %2 = 0").arg(next() % 200).arg(k);
        const bool right = next() % 4 != 0;
        const int tries = right ? 1 : 2;
        for (int t = 1; t <= tries && written < kAnswers; ++t, ++written) {
          answer.addBindValue(r);
          answer.addBindValue(code);
          answer.addBindValue(topic);
          answer.addBindValue(level);
          answer.addBindValue(problem);
          answer.addBindValue(QStringLiteral("2; 3"));
          answer.addBindValue(QStringLiteral("2; 3"));
          answer.addBindValue(t == tries && next() % 2 ? 1 : (right ? 1 : 0));
          answer.addBindValue(t);
          answer.addBindValue(20.5);
          answer.addBindValue(started.addSecs(60 * k + 20 * t).toString(Qt::ISODateWithMs));
          answer.exec();
        }
      }
    }
    query.exec(QStringLiteral("COMMIT"));
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    query.exec(QStringLiteral("ANALYZE"));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("fill"));
  return path;
}

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  static const bool made = (MakeYearOfPractice(folder.path()), true);
  (void)made;
  return folder;
}

// Everything the history window reads when it opens: the table per topic and
// level with its weeks, the list of rounds, the mistakes still to practise,
// and the answers of the newest round. Target: under 300 ms.
void BM_HistoryWindowQueries100000(benchmark::State& state) {
  auto history = PracticeHistory::Open(Folder().path());
  if (history->AnswerCount() != kAnswers) state.SkipWithError("expected 100,000 answers");
  for (auto _ : state) {
    const auto summaries = history->TopicLevels();
    const auto rounds = history->Rounds();
    const auto mistakes = history->Mistakes();
    const auto answers = history->AnswersOfRound(rounds.front().id);
    benchmark::DoNotOptimize(summaries.size() + rounds.size() + mistakes.size() + answers.size());
  }
}
BENCHMARK(BM_HistoryWindowQueries100000)->Unit(benchmark::kMillisecond);

// The same queries one by one, to see where the time goes.
template <typename Query>
void TimeQuery(benchmark::State& state, Query query) {
  auto history = PracticeHistory::Open(Folder().path());
  for (auto _ : state) benchmark::DoNotOptimize(query(*history).size());
}
void BM_TopicLevels100000(benchmark::State& state) {
  TimeQuery(state, [](PracticeHistory& h) { return h.TopicLevels(); });
}
void BM_Rounds100000(benchmark::State& state) {
  TimeQuery(state, [](PracticeHistory& h) { return h.Rounds(); });
}
void BM_Mistakes100000(benchmark::State& state) {
  TimeQuery(state, [](PracticeHistory& h) { return h.Mistakes(); });
}
BENCHMARK(BM_TopicLevels100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rounds100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mistakes100000)->Unit(benchmark::kMillisecond);

// One checked answer stored, in its own transaction, in a history of 100,000.
// Target: under 5 ms.
void BM_RecordAnswer100000(benchmark::State& state) {
  auto history = PracticeHistory::Open(Folder().path());
  const auto round = history->StartRound({QStringLiteral("BENCH1"), QDateTime::currentDateTime(), {}, {}});
  if (!round) state.SkipWithError("no round");
  CheckedAnswer answer{round.value_or(0),
                       QStringLiteral("BENCH1"),
                       QStringLiteral("topik 3"),
                       QStringLiteral("SEDANG"),
                       QStringLiteral("x² − 5x + 6 = 0"),
                       QStringLiteral("2; 3"),
                       QStringLiteral("2; 3"),
                       true,
                       1,
                       14.2,
                       QDateTime::currentDateTime()};
  for (auto _ : state) {
    if (!history->Record(answer)) state.SkipWithError("not recorded");
  }
}
BENCHMARK(BM_RecordAnswer100000)->Unit(benchmark::kMicrosecond);

// Opening a history of 100,000 answers, with the check of every page.
void BM_OpenHistory100000(benchmark::State& state) {
  Folder();
  for (auto _ : state) {
    auto history = PracticeHistory::Open(Folder().path());
    benchmark::DoNotOptimize(history->state());
  }
}
BENCHMARK(BM_OpenHistory100000)->Unit(benchmark::kMillisecond);

// The window "RIWAYAT LATIHAN" opened on that history as its menu command opens it: every query,
// its tables filled, the newest round's answers and the weekly picture of
// the first row drawn, laid out and painted (offscreen). Target: under 300 ms.
void BM_HistoryWindowOpens100000(benchmark::State& state) {
  SetHistoryFolder(Folder().path());
  CloseSharedHistory();
  TRIWAYAT window;
  for (auto _ : state) {
    window.show();
    window.CommandRun(QStringLiteral("RIWAYATLATIHAN1"));
    QCoreApplication::processEvents();
    state.PauseTiming();
    window.hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  if (SharedHistory().AnswerCount() < kAnswers) state.SkipWithError("expected 100,000 answers");
  CloseSharedHistory();
}
BENCHMARK(BM_HistoryWindowOpens100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The window benchmark needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
