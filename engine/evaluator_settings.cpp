/*
 * Builds the fixed evaluator settings for each use. A base calculator set comes first, and the
 * limit, area and tangent variants start from it, while graph starts from area. The variants
 * override the per-operation pairs, the angle source, the handling of x and of power bases before
 * "^", and the precision.
 */
#include "engine/evaluator_settings.h"

namespace matematika {

namespace {

EvaluatorSettings MakeCalculator() {
  EvaluatorSettings s;
  s.sinCosecSecCos = {20, 30};
  s.cot = {20, 30};
  s.tan = {20, 10};
  s.lnLog = {20, 30};
  s.power = {120, 30};
  s.productQuotient = {120, 30};
  s.sumDifference = {120, 30};
  s.angleSource = AngleSource::FromCaller;
  // The legend offers "PI" as a symbol, so a "pi" in the formula must count.
  s.replacePiInGroups = true;
  s.xBeforePower = XBeforePower::MessageWhenNegativeText;
  s.powerBaseTest = PowerBaseTest::MessageOrReplaceZero;
  s.zeroBaseReplacement = 1e-18L;  // all zeros with 30 decimals: the power then faults
  s.precision = Precision::Extended;
  return s;
}

EvaluatorSettings MakeLimit() {
  EvaluatorSettings s = MakeCalculator();
  s.tan = {20, 30};
  s.power = {120, 120};
  s.productQuotient = {120, 120};
  s.sumDifference = {120, 120};
  // Ignores the caller's angle unit and always works in radians.
  s.angleSource = AngleSource::AlwaysRadian;
  s.xBeforePower = XBeforePower::ZeroWhenNotPositive;
  s.powerBaseTest = PowerBaseTest::FaultWhenGroupNotPositive;
  s.powerBaseFault = FaultKind::DivisionByZero;  // the logarithm of 0; the retry catches it
  return s;
}

EvaluatorSettings MakeArea() {
  EvaluatorSettings s = MakeCalculator();
  s.sinCosecSecCos = {2, 30};
  s.tan = {20, 30};
  s.power = {20, 30};
  s.productQuotient = {20, 30};
  s.sumDifference = {20, 30};
  s.angleSource = AngleSource::AlwaysRadian;
  s.zeroBaseReplacement = 1e-12L;  // reads back as 10^-12: the enclosing power computes
  s.precision = Precision::Double;
  return s;
}

EvaluatorSettings MakeTangent() {
  EvaluatorSettings s = MakeCalculator();
  s.sinCosecSecCos = {2, 30};
  s.tan = {20, 30};
  s.power = {120, 80};
  s.productQuotient = {120, 80};
  s.sumDifference = {120, 80};
  s.angleSource = AngleSource::AlwaysRadian;
  s.xBeforePower = XBeforePower::ZeroWhenNotPositive;
  s.powerBaseTest = PowerBaseTest::FaultWhenGroupNotPositive;
  s.powerBaseFault = FaultKind::DivisionByZero;  // fails the attempt as a division by zero would
  return s;
}

// Graph keeps area's pairs and double precision and changes only how x and power bases before "^"
// are treated.
EvaluatorSettings MakeGraph() {
  EvaluatorSettings s = MakeArea();
  s.xBeforePower = XBeforePower::ZeroWhenNegativeText;
  s.powerBaseTest = PowerBaseTest::FaultWhenEitherNotPositive;
  s.powerBaseFault = FaultKind::InvalidOperation;
  return s;
}

}  // namespace

// Each set is built on its first request by a function-local static, which is initialized once
// even when first calls come in concurrently. Callers then share that one object by const
// reference.
const EvaluatorSettings& CalculatorSettings() {
  static const EvaluatorSettings s = MakeCalculator();
  return s;
}

const EvaluatorSettings& LimitSettings() {
  static const EvaluatorSettings s = MakeLimit();
  return s;
}

const EvaluatorSettings& AreaSettings() {
  static const EvaluatorSettings s = MakeArea();
  return s;
}

const EvaluatorSettings& TangentSettings() {
  static const EvaluatorSettings s = MakeTangent();
  return s;
}

const EvaluatorSettings& GraphSettings() {
  static const EvaluatorSettings s = MakeGraph();
  return s;
}

}  // namespace matematika
