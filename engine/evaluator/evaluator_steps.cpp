/*
 * Holds steps shared by the literal evaluator: stop results and their messages, a check for a
 * rewrite that returns to an earlier state, the choice of angle unit and number shape, and
 * function and power arithmetic. Arithmetic steps come in pairs. One form records faults in a
 * FaultRecord, and the other wraps it in ThrowingRecorded for callers without a record.
 */
#include "engine/evaluator/evaluator_steps.h"

#include "engine/checked_arithmetic.h"
#include "engine/number_text.h"

namespace matematika::evaluator_steps {

const std::string_view kUnendingMessage = "RUMUS TIDAK DAPAT DIHITUNG  !!!";

// A stopped result carries only the message; its text keeps its default.
Evaluation StopWith(std::string message) {
  Evaluation e;
  e.stopped = true;
  e.message = std::move(message);
  return e;
}

// Takes a new snapshot of text and group start whenever the step count reaches span_, which then
// doubles. A loop is caught once the snapshot lies inside it and span_ is at least its length.
bool RunLimits::Repeats(std::string_view text, size_t previousOpen) {
  if (seen_ && previousOpen == previousOpen_ && text == remembered_) return true;
  if (++steps_ == span_) {
    remembered_.assign(text);
    previousOpen_ = previousOpen;
    seen_ = true;
    steps_ = 0;
    span_ *= 2;
  }
  return false;
}

std::string NegativeBaseMessage() {
  std::string m = "Pd OPERASI PANGKAT BILANGAN POKOK HARUS POSITIP !!!";
  m += '\r';
  m += "     GUNAKAN OPERASI PERKALIAN BIASA  !!!";
  return m;
}

std::string NegativeGroupMessage(std::string_view group) {
  std::string m(group);
  m += "  BERNILAI NEGATIF  !!!";
  m += '\r';
  m += " GUNAKAN OPERATOR PERKALIAN  !!!";
  return m;
}

// Radians unless the settings take the unit from the caller.
AngleUnit EffectiveUnit(AngleUnit callerUnit, const EvaluatorSettings& settings) {
  return settings.angleSource == AngleSource::FromCaller ? callerUnit : AngleUnit::Radian;
}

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

// Only the trigonometric functions convert degrees, e.g. 90 becomes 90·pi/180 = pi/2. Cosec, Sec,
// Cot and Tan divide Sin and Cos results through the checked Div.
Real FunctionValue(Function f, Real a, AngleUnit unit, FaultRecord& fault) {
  if (f != Function::Ln && f != Function::Log && unit == AngleUnit::Degree) {
    a = Div(Mul(a, kPi, fault), 180, fault);
    if (fault.raised()) return 0;
  }
  switch (f) {
    case Function::Sin:
      return Sin(a, fault);
    case Function::Cosec:
      return Div(1, Sin(a, fault), fault);
    case Function::Sec:
      return Div(1, Cos(a, fault), fault);
    case Function::Cos:
      return Cos(a, fault);
    case Function::Cot: {
      const Real c = Cos(a, fault);
      return Div(c, Sin(a, fault), fault);
    }
    case Function::Tan: {
      const Real s = Sin(a, fault);
      return Div(s, Cos(a, fault), fault);
    }
    case Function::Ln:
      return Ln(a, fault);
    case Function::Log: {
      // Computed once, on first use, and shared by later calls.
      static const Real ln10 = Ln(10);
      return Div(Ln(a, fault), ln10, fault);
    }
  }
  return 0;
}

}  // namespace

Real ApplyFunction(Function f, Real a, AngleUnit unit, Precision precision, FaultRecord& fault) {
  const Real y = FunctionValue(f, a, unit, fault);
  return fault.raised() ? 0 : StoreResult(y, precision, fault);
}

// Computed as exp(q·ln b), e.g. 2^3 = exp(3·ln 2) = 8 before StoreResult, returning 0 once a fault
// is raised.
Real ApplyPower(Real b, Real q, Precision precision, FaultRecord& fault) {
  const Real l = Ln(b, fault);
  if (fault.raised()) return 0;
  const Real p = Mul(q, l, fault);
  if (fault.raised()) return 0;
  const Real y = Exp(p, fault);
  return fault.raised() ? 0 : StoreResult(y, precision, fault);
}

Real ReadOperand(std::string_view text, Precision precision) {
  return ThrowingRecorded([&](FaultRecord& f) { return ReadOperand(text, precision, f); });
}

Real ApplyFunction(Function f, Real a, AngleUnit unit, Precision precision) {
  return ThrowingRecorded([&](FaultRecord& fault) { return ApplyFunction(f, a, unit, precision, fault); });
}

Real ApplyPower(Real b, Real q, Precision precision) {
  return ThrowingRecorded([&](FaultRecord& f) { return ApplyPower(b, q, precision, f); });
}

Real ApplyOperator(char op, Real left, Real right, Precision precision) {
  return ThrowingRecorded([&](FaultRecord& f) { return ApplyOperator(op, left, right, precision, f); });
}

// The first two settings look only at a leading "-", while the third parses the number. x = "0" is
// substituted under the first two but zeroed under the third.
PowerXAction ActionForXBeforePower(std::string_view x, const EvaluatorSettings& settings) {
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

// The inner text is passed as a lambda, not a value, and read with the same fault record.
PowerBaseVerdict TestPowerBase(const Real* last, std::string_view inner, const EvaluatorSettings& settings,
                               FaultRecord& fault) {
  return TestPowerBaseWith(
      last, [&] { return ReadOperand(inner, settings.precision, fault); }, settings, fault);
}

PowerBaseVerdict TestPowerBase(const Real* last, std::string_view inner, const EvaluatorSettings& settings) {
  return ThrowingRecorded([&](FaultRecord& f) { return TestPowerBase(last, inner, settings, f); });
}

}  // namespace matematika::evaluator_steps
