#pragma once

#include <string>
#include <string_view>

#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"

// The formula rewriter written rule by rule: 1-based positions, a clean-up of
// blanks and sign pairs before every position of every scan, every operand
// cut out as a new text. Slow, and the reference that EvaluateFormula must
// match byte for byte.
namespace matematika {

Evaluation EvaluateFormulaLiteral(std::string_view formula, std::string_view x, AngleUnit unit,
                                  const EvaluatorSettings& settings);

// The product and quotient scan over a group text: from position 1, blanks
// stripped and signs folded before every position, each "*" or "/" with its
// operands replaced by FixedText(y, shape). Returns whether an operation took
// place; `last` receives its value. Throws ArithmeticFault.
bool ReduceProductsAndQuotients(std::string& group, NumberTextShape shape, Precision precision, Real& last);

}  // namespace matematika
