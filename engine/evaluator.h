#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/real.h"
#include "engine/run_control.h"

// The formula evaluator: reduces a formula in x to one number by rewriting its
// text, innermost parenthesised group first.
namespace matematika {

enum class AngleUnit { Radian, Degree };

struct EvaluatorSettings;  // engine/evaluator_settings.h
class FormulaSteps;        // engine/formula_steps.h

// The outcome of one run: the result text, or a stop with the text of the
// message box to show (CR, character 13, starts a new line); from RunFormula
// also a fault or a cancellation.
struct Evaluation {
  bool stopped = false;
  std::string text;     // the result text, read with ParseNumber
  std::string message;  // when stopped
  // RunFormula only; EvaluateFormula throws the fault instead.
  std::optional<FaultKind> fault;  // the arithmetic fault that ended the run
  bool cancelled = false;          // the control asked the run to end early
};

// Throws ArithmeticFault for a division by zero, an overflow or an invalid
// operation (and where the settings force a fault).
Evaluation EvaluateFormula(std::string_view formula, std::string_view x, AngleUnit unit,
                           const EvaluatorSettings& settings);
// The same run reporting each step it takes to `steps` (which may be null).
Evaluation EvaluateFormulaWithSteps(std::string_view formula, std::string_view x, AngleUnit unit,
                                    const EvaluatorSettings& settings, FormulaSteps* steps);

// The same run without exceptions for its faults: a fault ends the run with
// `fault` set. With a control, the run also ends between two rounds when the
// control is cancelled (`cancelled` set, no text). With a step recorder, each
// step is reported to it as it is taken; without one (null) nothing is.
Evaluation RunFormula(std::string_view formula, std::string_view x, AngleUnit unit,
                      const EvaluatorSettings& settings, const RunControl* control = nullptr,
                      FormulaSteps* steps = nullptr);

}  // namespace matematika
