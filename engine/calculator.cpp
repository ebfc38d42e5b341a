/*
 * Computes the calculator's result: x is reduced first, the formula is evaluated with it, and a
 * stop returns only its message. Otherwise the value is written as text.
 */
#include "engine/calculator.h"

#include "engine/evaluator_settings.h"
#include "engine/number_text.h"
#include "engine/x_reduction.h"

namespace matematika {

CalculatorOutcome CalculatorCompute(std::string_view xText, std::string_view formula, AngleUnit unit) {
  const std::string x = PreEvaluateX(xText, 30, 20);
  Evaluation run = EvaluateFormula(formula, x, unit, CalculatorSettings());
  CalculatorOutcome outcome;
  if (run.stopped) {
    outcome.stopped = true;
    outcome.message = std::move(run.message);
    return outcome;
  }
  // Values beyond ±1e11 get words instead of digits: 2e11 gives "tak hingga", -2e11 gives "- tak
  // hingga".
  constexpr Real kBound = 1e11L;
  const Real v = ParseNumber(run.text);
  if (v > kBound) {
    outcome.result = "tak hingga";
  } else if (v < -kBound) {
    outcome.result = "- tak hingga";
  } else {
    outcome.result = FixedText(v, 20, 4);
  }
  return outcome;
}

}  // namespace matematika
