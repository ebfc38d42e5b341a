#pragma once

#include <string>
#include <string_view>

#include "engine/evaluator.h"

namespace matematika {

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
