#include "engine/calculator.h"

#include "engine/evaluator_literal.h"
#include "engine/evaluator_settings.h"
#include "engine/number_text.h"
#include "engine/text_ops.h"

namespace matematika {

std::string PreEvaluateX(std::string_view x, int width, int decimals) {
  const std::string replaced = ReplacePi(x);
  std::string group;
  group.reserve(replaced.size() + 2);
  group += '(';
  group += replaced;
  group += ')';
  Real last = 0;
  ReduceProductsAndQuotients(group, NumberTextShape{width, decimals}, Precision::Extended, last);
  Delete(group, 1, 1);
  Delete(group, static_cast<int>(group.size()), 1);
  return group;
}

CalculatorOutcome CalculatorCompute(std::string_view xText, std::string_view formula, AngleUnit unit) {
  const std::string x = PreEvaluateX(xText, 30, 20);
  Evaluation run = EvaluateFormula(formula, x, unit, CalculatorSettings());
  CalculatorOutcome outcome;
  if (run.stopped) {
    outcome.stopped = true;
    outcome.message = std::move(run.message);
    return outcome;
  }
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
