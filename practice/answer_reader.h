#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "practice/exact.h"
#include "practice/problem.h"

// Reading what the pupil typed and deciding whether it is right.
//
// A whole number, a decimal (point or decimal comma) or a fraction p/q is read
// exactly: right when it equals the answer, and a decimal with two decimals or
// more also when it equals the answer rounded half away from zero to that many
// decimals. Anything else is a formula without x, run by the calculator's own
// evaluator, and right within 10^-9 relative.
namespace matematika::practice {

struct TypedAnswer {
  enum class Kind { Exact, Formula, Unreadable };
  Kind kind = Kind::Unreadable;
  Rational exact;         // Exact
  int decimals = 0;       // Exact: the decimals typed (0 for a whole number or a fraction)
  long double value = 0;  // Formula
  std::string reason;     // Unreadable: why, in Indonesian
};

TypedAnswer ReadAnswer(std::string_view text);
bool IsRight(const TypedAnswer& typed, const Surd& answer);

enum class Mark { Right, Wrong, Unreadable };

struct CheckResult {
  std::vector<Mark> marks;           // one per quantity
  std::vector<std::string> reasons;  // one per quantity, for Unreadable
  bool readable = true;              // no field unreadable
  bool right = false;                // every field right
};

// The typed answers of a problem's fields; order-free groups are matched as
// sets (each tuple in any order).
CheckResult CheckAnswers(const Problem& problem, const std::vector<std::string>& typed);
// The answer "TIDAK ADA" (the button).
bool NoneIsRightAnswer(const Problem& problem);

}  // namespace matematika::practice
