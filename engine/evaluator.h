#pragma once

#include <string>
#include <string_view>

#include "engine/real.h"

// The formula evaluator: reduces a formula in x to one number by rewriting its
// text, innermost parenthesised group first.
namespace matematika {

enum class AngleUnit { Radian, Degree };

struct EvaluatorSettings;  // engine/evaluator_settings.h

// The outcome of one run that did not fault: the result text, or a stop with
// the text of the message box to show (CR, character 13, starts a new line).
struct Evaluation {
  bool stopped = false;
  std::string text;     // the result text, read with ParseNumber
  std::string message;  // when stopped
};

// Throws ArithmeticFault for a division by zero, an overflow or an invalid
// operation (and where the settings force a fault).
Evaluation EvaluateFormula(std::string_view formula, std::string_view x, AngleUnit unit,
                           const EvaluatorSettings& settings);

}  // namespace matematika
