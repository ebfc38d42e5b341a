#pragma once

#include <string>
#include <string_view>

#include "engine/evaluator.h"

namespace matematika {

// The x field's reduction shared by the calculator, limit and tangent screens:
// "pi" replaced, then only products and quotients evaluated from left to right,
// each written back as FixedText(y, width, decimals). Throws ArithmeticFault.
std::string PreEvaluateX(std::string_view x, int width, int decimals);

// The calculator's OK: the text for its result field ("tak hingga",
// "- tak hingga" or the value with four decimals in 20 characters), or a stop
// with the message box text. Throws ArithmeticFault.
struct CalculatorOutcome {
  bool stopped = false;
  std::string message;
  std::string result;
};
CalculatorOutcome CalculatorCompute(std::string_view xText, std::string_view formula, AngleUnit unit);

}  // namespace matematika
