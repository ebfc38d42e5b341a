#pragma once

#include "tools/driver/script.h"

// The driver's actions of the practice window (menu "LATIHAN"). Each works
// the window's own controls as a pupil would and answers with what the
// window shows then: {"stage", "code", "problem", "of", "score", "text",
// "labels", "marks", "rightAnswers", "tries", "decided"}.
namespace matematika::testing {

// The shape of every action: a ScriptAction's function.
using PracticeAction = QJsonObject(Session& session, const QJsonValue& argument);

// {"topics": [1-based topic numbers], "level": "MUDAH" | "SEDANG" | "SULIT",
// "count": 5 | 10 | 20, "name": N, "class": K} or {"code": C, ...}: opens the
// window ("SOAL LATIHAN") and starts a round.
PracticeAction PracticeStartAction;
// [texts]: types one text into each answer field and presses "PERIKSA".
PracticeAction PracticeAnswerAction;
// Presses "TIDAK ADA".
PracticeAction PracticeNoneAction;
// null: presses "PEMBAHASAN"; a number k: the solution of the round's k-th
// problem, as a row of the result list opens it. Answers {"solution": text}.
PracticeAction PracticeSolutionAction;
// Presses "BUKA DI LAYAR": answers {"screen": the class opened, or ""}.
PracticeAction PracticeOpenAction;
// Presses "BERIKUTNYA" (after the last problem it ends the round).
PracticeAction PracticeNextAction;
// Presses "SELESAI"; `false` answers its question "TIDAK".
PracticeAction PracticeFinishAction;
// The window's state, with the result list's rows ("results") and the
// recorded answers ("records").
PracticeAction PracticeStateAction;
// A code: "KUNCI JAWABAN" from the menu, the code typed and the key shown;
// answers {"code", "problems": [{"text", "answers", "solution"}]}.
PracticeAction PracticeKeyAction;

}  // namespace matematika::testing
