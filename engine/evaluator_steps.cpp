/*
 * Holds the arithmetic and the choices behind each step of a formula run, all driven by an
 * `EvaluatorSettings`. Operands are parsed at full precision and then passed through the same
 * `StoreResult` rounding as results, so `Precision::Double` rounds a value once on the way in and
 * once on the way out. `ApplyFunction`, `ApplyPower` and `ApplyOperator` compute a step's value.
 * `FunctionShape` picks the number text shape for a step, and `EffectiveUnit` picks its angle
 * unit. `ActionForXBeforePower` and `TestPowerBase` choose what happens to a base before a "^" is
 * evaluated; `TestPowerBase` may throw the configured fault instead of returning.
 */
#include "engine/evaluator_steps.h"

#include "engine/checked_arithmetic.h"
#include "engine/number_text.h"

namespace matematika::evaluator_steps {

const std::string_view kUnendingMessage = "RUMUS TIDAK DAPAT DIHITUNG  !!!";

// The two sentences are joined by a single '\r', with no '\n'.
std::string NegativeBaseMessage() {
  std::string m = "Pd OPERASI PANGKAT BILANGAN POKOK HARUS POSITIP !!!";
  m += '\r';
  m += "     GUNAKAN OPERASI PERKALIAN BIASA  !!!";
  return m;
}

// The group text comes first, so the message names the exact text the formula held.
std::string NegativeGroupMessage(std::string_view group) {
  std::string m(group);
  m += "  BERNILAI NEGATIF  !!!";
  m += '\r';
  m += " GUNAKAN OPERATOR PERKALIAN  !!!";
  return m;
}

// The number is parsed once in extended precision; under `Precision::Double` that value is then
// rounded, so double mode never parses the text twice.
Real ReadOperand(std::string_view text, Precision precision) {
  const Real v = ParseNumber(text);
  return precision == Precision::Double ? ToDouble(v) : v;
}

Real StoreResult(Real y, Precision precision) { return precision == Precision::Double ? ToDouble(y) : y; }

// Under `AlwaysRadian` the caller's degree setting is ignored, for every trigonometric step.
AngleUnit EffectiveUnit(AngleUnit callerUnit, const EvaluatorSettings& settings) {
  return settings.angleSource == AngleSource::FromCaller ? callerUnit : AngleUnit::Radian;
}

// Sin, Cosec, Sec and Cos share one shape, and Ln and Log share another; the return after the
// switch is reached only for a value outside the enum.
NumberTextShape FunctionShape(Function f, const EvaluatorSettings& settings) {
  switch (f) {
    case Function::Sin:
    case Function::Cosec:
    case Function::Sec:
    case Function::Cos:
      return settings.sinCosecSecCos;
    case Function::Cot:
      return settings.cot;
    case Function::Tan:
      return settings.tan;
    case Function::Ln:
    case Function::Log:
      return settings.lnLog;
  }
  return settings.lnLog;
}

namespace {

// The value of pi that the degree conversion uses.
constexpr Real kPi = 3.141592653589793L;

// Only the six trigonometric functions convert degrees, as a·pi/180; for example 90 degrees
// becomes pi/2, so Sin gives 1. Cosec, Sec, Cot and Tan are built as quotients through `Div`, so a
// zero sine or cosine goes through `Div`'s own handling.
Real FunctionValue(Function f, Real a, AngleUnit unit) {
  if (f != Function::Ln && f != Function::Log && unit == AngleUnit::Degree) {
    a = Div(Mul(a, kPi), 180);
  }
  switch (f) {
    case Function::Sin:
      return Sin(a);
    case Function::Cosec:
      return Div(1, Sin(a));
    case Function::Sec:
      return Div(1, Cos(a));
    case Function::Cos:
      return Cos(a);
    case Function::Cot:
      return Div(Cos(a), Sin(a));
    case Function::Tan:
      return Div(Sin(a), Cos(a));
    case Function::Ln:
      return Ln(a);
    case Function::Log: {
      // `ln 10` is computed once, on the first Log, and reused by every later call.
      static const Real ln10 = Ln(10);
      return Div(Ln(a), ln10);
    }
  }
  return 0;
}

}  // namespace

Real ApplyFunction(Function f, Real a, AngleUnit unit, Precision precision) {
  return StoreResult(FunctionValue(f, a, unit), precision);
}

// For example b = 2, q = 3 gives e^(3·0.693…) ≈ 8. Because the result comes through `Ln(b)`, the
// checks on bases made by `ActionForXBeforePower` and `TestPowerBase` come before this call.
Real ApplyPower(Real b, Real q, Precision precision) { return StoreResult(Exp(Mul(q, Ln(b))), precision); }

Real ApplyOperator(char op, Real left, Real right, Precision precision) {
  Real y = 0;
  // Any character other than '*', '/' or '+' is treated as subtraction.
  switch (op) {
    case '*':
      y = Mul(left, right);
      break;
    case '/':
      y = Div(left, right);
      break;
    case '+':
      y = Add(left, right);
      break;
    default:
      y = Sub(left, right);
      break;
  }
  return StoreResult(y, precision);
}

PowerXAction ActionForXBeforePower(std::string_view x, const EvaluatorSettings& settings) {
  // Only the first character decides here, and an empty text never counts as negative.
  // `ZeroWhenNotPositive` reads the whole text instead: "0" and "-2" give `Zero`, "3" gives
  // `Substitute`.
  const bool negativeText = !x.empty() && x.front() == '-';
  switch (settings.xBeforePower) {
    case XBeforePower::MessageWhenNegativeText:
      return negativeText ? PowerXAction::Stop : PowerXAction::Substitute;
    case XBeforePower::ZeroWhenNegativeText:
      return negativeText ? PowerXAction::Zero : PowerXAction::Substitute;
    case XBeforePower::ZeroWhenNotPositive:
      return ParseNumber(x) <= 0 ? PowerXAction::Zero : PowerXAction::Substitute;
  }
  return PowerXAction::Substitute;
}

// `t` is the last operation's value when one took place, else the group read back. For example,
// inner "2-5" with last = -3 gives `NegativeMessage`. `FaultWhenGroupNotPositive` ignores `last`,
// and `FaultWhenEitherNotPositive` needs both values above zero. `ThrowFault` does not return.
PowerBaseVerdict TestPowerBase(const Real* last, std::string_view inner, const EvaluatorSettings& settings) {
  const Precision precision = settings.precision;
  switch (settings.powerBaseTest) {
    case PowerBaseTest::MessageOrReplaceZero: {
      const Real t = last ? *last : ReadOperand(inner, precision);
      if (t < 0) return PowerBaseVerdict::NegativeMessage;
      if (t == 0) return PowerBaseVerdict::ReplaceZero;
      return PowerBaseVerdict::Keep;
    }
    case PowerBaseTest::FaultWhenGroupNotPositive:
      if (ReadOperand(inner, precision) <= 0) ThrowFault(settings.powerBaseFault);
      return PowerBaseVerdict::Keep;
    case PowerBaseTest::FaultWhenEitherNotPositive: {
      const Real t = last ? *last : ReadOperand(inner, precision);
      if (t <= 0 || ReadOperand(inner, precision) <= 0) ThrowFault(settings.powerBaseFault);
      return PowerBaseVerdict::Keep;
    }
  }
  return PowerBaseVerdict::Keep;
}

}  // namespace matematika::evaluator_steps
