/*
 * Evaluates a formula by passing every call unchanged to EvaluateFormulaLiteral.
 */
#include "engine/evaluator.h"

#include "engine/evaluator_literal.h"

namespace matematika {

Evaluation EvaluateFormula(std::string_view formula, std::string_view x, AngleUnit unit,
                           const EvaluatorSettings& settings) {
  return EvaluateFormulaLiteral(formula, x, unit, settings);
}

}  // namespace matematika
