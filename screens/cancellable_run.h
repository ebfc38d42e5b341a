#pragma once

#include <optional>
#include <string_view>

#include "engine/checked_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/run_control.h"

namespace matematika {

// One evaluator run of a screen's computation that a press may cancel: the
// evaluation, its fault thrown as EvaluateFormula throws it, or none when
// `control` (which may be null) cancelled the run. Each step is reported to
// `steps` when it is not null.
inline std::optional<Evaluation> EvaluateUnlessCancelled(std::string_view formula, std::string_view x,
                                                         AngleUnit unit, const EvaluatorSettings& settings,
                                                         const RunControl* control,
                                                         FormulaSteps* steps = nullptr) {
  Evaluation run = RunFormula(formula, x, unit, settings, control, steps);
  if (run.cancelled) return std::nullopt;
  if (run.fault) throw ArithmeticFault(*run.fault);
  return run;
}

}  // namespace matematika
