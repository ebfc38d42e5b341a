/*
 * Drives the practice-history window TRIWAYAT for the script driver through menu commands, button
 * clicks and direct window calls, then reports what the window shows. StateJson merges the
 * window's State with the cells of three named ResultTables, read row by row. The mistakes action
 * reports the practice window TLATIHAN instead, since its retry button leads there.
 */
#include "tools/driver/history_actions.h"

#include <QJsonArray>

#include "app/widgets/result_table.h"
#include "practice_app/TLATIHAN.h"
#include "practice_app/history_window.h"
#include "tools/driver/script.h"

namespace matematika::testing {

namespace {

const QString kForm = QStringLiteral("TRIWAYAT");

TRIWAYAT& Window(Session& session) { return static_cast<TRIWAYAT&>(session.form(kForm)); }

QJsonArray Rows(Session& session, const QString& table) {
  // A missing table yields an empty list rather than an error, and each row holds one cell per
  // column.
  const auto* t = session.form(kForm).findChild<const ResultTable*>(table);
  QJsonArray rows;
  for (int r = 0; t && r < t->rowCount(); ++r) {
    QJsonArray row;
    for (int c = 0; c < t->columns().size(); ++c) row.append(t->cell(r, c));
    rows.append(row);
  }
  return rows;
}

QJsonObject StateJson(Session& session) {
  const TRIWAYAT::State s = Window(session).state();
  QJsonArray chart;
  for (const WeekShare& w : s.chart) {
    chart.append(QJsonObject{
        {"year", w.year}, {"week", w.week}, {"problems", w.problems}, {"right", w.problemsRight}});
  }
  return {{"summary", s.summary},
          {"mistakes", s.mistakes},
          {"topics", Rows(session, QStringLiteral("TBLTOPIK"))},
          {"rounds", Rows(session, QStringLiteral("TBLPUTARAN"))},
          {"answers", Rows(session, QStringLiteral("TBLJAWABAN"))},
          {"chartTitle", s.chartTitle},
          {"chart", chart},
          {"round", s.roundShown},
          {"solution", s.solution}};
}

}  // namespace

QJsonObject HistoryOpenAction(Session& session, const QJsonValue&) {
  session.Menu(QStringLiteral("RIWAYATLATIHAN1"));
  return StateJson(session);
}

QJsonObject HistoryStateAction(Session& session, const QJsonValue& argument) {
  TRIWAYAT& window = Window(session);
  // A number, an array or an object each choose what to show; any other argument, such as null,
  // only reports the state.
  if (argument.isDouble()) {
    // Script numbers are 1-based and the window's are 0-based, so 1 shows the first round.
    window.ShowRound(argument.toInt() - 1);
  } else if (argument.isArray()) {
    const QJsonArray a = argument.toArray();
    if (a.size() != 2) throw DriverError("expected k, [k, j] or {\"chart\": r}");
    window.ShowRound(a[0].toInt() - 1);
    window.ShowAnswerSolution(a[1].toInt() - 1);
  } else if (argument.isObject()) {
    window.ShowChartOf(argument.toObject().value("chart").toInt() - 1);
  }
  Session::Settle();
  return StateJson(session);
}

QJsonObject HistoryMistakesAction(Session& session, const QJsonValue&) {
  session.Click(kForm, QStringLiteral("BTULANGI"));
  // The names are indexed by the stage's integer value, so their order must follow the enumerators
  // of TLATIHAN::Stage.
  static const char* const kStages[] = {"choosing", "answering", "finished", "key"};
  const auto& practice = static_cast<const TLATIHAN&>(session.form(QStringLiteral("TLATIHAN")));
  const TLATIHAN::State s = practice.state();
  return {{"stage", kStages[static_cast<int>(s.stage)]},
          {"code", s.code},
          {"of", s.count},
          {"text", s.text},
          {"rightAnswers", QJsonArray::fromStringList(s.rightAnswers)}};
}

QJsonObject HistorySaveCsvAction(Session& session, const QJsonValue& argument) {
  if (!argument.isString()) throw DriverError("expected a path");
  // The path is queued before the click so that the save dialog the button opens is answered with
  // it.
  session.dialogs().AnswerSave(argument.toString());
  session.Click(kForm, QStringLiteral("BTCSV"));
  return {};
}

QJsonObject HistoryClearAction(Session& session, const QJsonValue& argument) {
  // Without a boolean, no answer is queued before the click.
  if (argument.isBool()) session.AnswerNextQuestion(argument.toBool());
  session.Click(kForm, QStringLiteral("BTHAPUS"));
  return StateJson(session);
}

}  // namespace matematika::testing
