#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include "tools/driver/session.h"

// The driver's actions of the practice window (menu "LATIHAN"). Each works
// the window's own controls as a pupil would and answers with what the
// window shows then: {"stage", "code", "problem", "of", "score", "text",
// "labels", "marks", "rightAnswers", "tries", "decided"}.
namespace matematika::testing {

// {"topics": [1-based topic numbers], "level": "MUDAH" | "SEDANG" | "SULIT",
// "count": 5 | 10 | 20, "name": N, "class": K} or {"code": C, ...}: opens the
// window ("SOAL LATIHAN") and starts a round.
QJsonObject PracticeStartAction(Session& session, const QJsonValue& argument);
// [texts]: types one text into each answer field and presses "PERIKSA".
QJsonObject PracticeAnswerAction(Session& session, const QJsonValue& argument);
// Presses "TIDAK ADA".
QJsonObject PracticeNoneAction(Session& session, const QJsonValue& argument);
// null: presses "PEMBAHASAN"; a number k: the solution of the round's k-th
// problem, as a row of the result list opens it. Answers {"solution": text}.
QJsonObject PracticeSolutionAction(Session& session, const QJsonValue& argument);
// Presses "BUKA DI LAYAR": answers {"screen": the class opened, or ""}.
QJsonObject PracticeOpenAction(Session& session, const QJsonValue& argument);
// Presses "BERIKUTNYA" (after the last problem it ends the round).
QJsonObject PracticeNextAction(Session& session, const QJsonValue& argument);
// Presses "SELESAI"; `false` answers its question "TIDAK".
QJsonObject PracticeFinishAction(Session& session, const QJsonValue& argument);
// The window's state, with the result list's rows ("results") and the
// recorded answers ("records").
QJsonObject PracticeStateAction(Session& session, const QJsonValue& argument);
// A code: "KUNCI JAWABAN" from the menu, the code typed and the key shown;
// answers {"code", "problems": [{"text", "answers", "solution"}]}.
QJsonObject PracticeKeyAction(Session& session, const QJsonValue& argument);

}  // namespace matematika::testing
