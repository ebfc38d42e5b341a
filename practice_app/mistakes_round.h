#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "practice/problem.h"
#include "practice_app/practice_history.h"

// Practising the mistakes again: a round ("ULANGI YANG SALAH") built from the
// problems the history still lists as answered wrong.
namespace matematika {

// The code a round of mistakes is recorded under: no practice code can be it,
// since practice codes hold no I.
inline constexpr const char* kMistakesRoundCode = "ULANGI";
// A round of mistakes holds at most this many problems, the newest first.
inline constexpr int kMistakesRoundSize = 20;

struct GivenRound {
  std::vector<practice::Problem> problems;
  QStringList codes;  // each problem's own practice code
  QList<int> places;  // and its place in that code's round
};

// The problem of `code` whose text is `text`, made again from its code: the
// one at `place` where that is known, else the one of that text; nothing when
// the code is not known (a newer program's) or holds no such problem. The
// place of the problem comes back in `foundAt`.
std::optional<practice::Problem> ProblemOfCode(const QString& code, const QString& text,
                                               std::optional<int> place = std::nullopt,
                                               int* foundAt = nullptr);

// The round of the mistakes: each the same problem, made again from its
// code, or where that cannot be, a new problem of the same topic and level
// drawn with `seed` (under a code of its own, so it too can be made again).
GivenRound MistakesRound(const std::vector<MistakeToPractise>& mistakes, std::uint64_t seed);

}  // namespace matematika
