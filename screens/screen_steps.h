#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/display_format.h"
#include "screens/screen_outcome.h"

// The lines the screens' computations write into their outcome's steps: the
// inputs as typed and as read, and the results as their fields show them;
// and the text the steps window shows for an outcome.
namespace matematika {

// "  label: «text»", a text taken as it is (a formula, an x text).
std::string InputLine(std::string_view label, std::string_view text);
// "  label: «1,5» dibaca sebagai 1: gunakan titik desimal", a number field
// read with ParseNumber; the double form also for fields stored as doubles.
std::string ReadLine(std::string_view label, std::string_view text);
std::string ReadDoubleLine(std::string_view label, std::string_view text);
// "label = shown", the text exactly as the field shows it.
std::string ResultLine(std::string_view label, std::string_view shown);

// The writers of a worked computation on doubles, bound to its outcome:
// number(v), a value as the steps show it; operand(v), the same in
// parentheses when negative, as a pupil writes an operand; and
// result(label, field, shown), which adds the step "  label = shown" and
// writes `shown` into the field. Taken apart where they are used:
//   const auto [n, o, result] = StepWritersFor(out, separators);
struct StepWriters {
  std::function<std::string(double)> number;
  std::function<std::string(double)> operand;
  std::function<void(std::string_view label, std::string_view field, std::string shown)> result;
};
StepWriters StepWritersFor(ScreenOutcome& outcome, const Separators& separators);

// The steps of an outcome as the steps window shows them: the lines
// recorded, then the text of the box the press ended with (its message, or
// the general error box's text); empty when the press recorded no steps.
std::string StepsText(const ScreenOutcome& outcome);
// The program's detail of the outcome in the same form: its lines, then the
// box's text; empty when the press recorded no detail.
std::string DetailText(const ScreenOutcome& outcome);

}  // namespace matematika
