#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include "tools/driver/session.h"

// The driver's actions of the window "RIWAYAT LATIHAN" (menu "LATIHAN"). The
// history lives in the session's own temporary folder. Each answers with
// what the window shows then: {"summary", "mistakes", "topics", "rounds",
// "answers" (each a list of table rows), "chartTitle", "chart" (per week
// {"year", "week", "problems", "right"}), "round" (the id of the round whose
// answers show), "solution"}.
namespace matematika::testing {

// Opens the window from the menu, which reads the history anew.
QJsonObject HistoryOpenAction(Session& session, const QJsonValue& argument);
// The window's figures; with a number k, first opens the k-th round of the
// list; with [k, j], also the solution of that round's j-th answer row; with
// {"chart": r}, draws the picture of the r-th row per topic and level.
QJsonObject HistoryStateAction(Session& session, const QJsonValue& argument);
// Presses "ULANGI YANG SALAH": answers the practice window's {"stage",
// "code", "of", "text", "rightAnswers"} (of its first problem).
QJsonObject HistoryMistakesAction(Session& session, const QJsonValue& argument);
// A path: presses "SIMPAN CSV…" and answers its dialog with the path.
QJsonObject HistorySaveCsvAction(Session& session, const QJsonValue& argument);
// Presses "HAPUS RIWAYAT"; `false` answers its question "TIDAK". Answers the
// window's figures afterwards.
QJsonObject HistoryClearAction(Session& session, const QJsonValue& argument);

}  // namespace matematika::testing
