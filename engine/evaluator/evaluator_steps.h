#pragma once

#include <string>
#include <string_view>

#include "engine/checked_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/number_text.h"
#include "engine/real.h"

// What the two evaluators (the step-by-step reference and the fast one)
// share: the arithmetic of every step, the value rounding of the settings,
// the message texts and the limits that keep every run finite. Each step
// has a form that throws its fault and one that records it in a
// FaultRecord (the fast evaluator's).
namespace matematika::evaluator_steps {

// The function names in the order of their scans; "cosec" comes before
// "sec" and "cos" so that the shorter names never see it.
enum class Function { Sin, Cosec, Sec, Cos, Cot, Tan, Ln, Log };
inline constexpr int kFunctionCount = 8;
inline constexpr std::string_view kFunctionNames[kFunctionCount] = {"sin", "cosec", "sec", "cos",
                                                                    "cot", "tan",   "ln",  "log"};

// A run stops with kUnendingMessage once it has reduced this many groups and
// still holds a "(", or once its formula text grows past this many characters.
inline constexpr int kMaxGroupReductions = 10000;
inline constexpr size_t kMaxFormulaLength = 100000;

extern const std::string_view kUnendingMessage;

// The outcome of a run that stops with a message box.
Evaluation StopWith(std::string message);

// The limits of one run, watched the same way by both evaluators: a run
// stops with kUnendingMessage when it has reduced kMaxGroupReductions groups
// and still holds a "(", when a round meets the state of an earlier round
// again (the run would go round for ever; states are remembered at rounds
// 1, 2, 4, 8, ...), or when its text grows past kMaxFormulaLength.
class RunLimits {
 public:
  // `remembered` holds the remembered state; the fast evaluator reuses one
  // buffer from run to run.
  explicit RunLimits(std::string& remembered) : remembered_(remembered) {}

  // Called at the start of every round with the formula text and where the
  // previous group started; true when the run must stop.
  bool EndsRun(std::string_view text, size_t previousOpen) {
    if (reductions_ == kMaxGroupReductions || Repeats(text, previousOpen)) return true;
    ++reductions_;
    return false;
  }

  static bool TooLong(size_t length) { return length > kMaxFormulaLength; }

 private:
  bool Repeats(std::string_view text, size_t previousOpen);

  std::string& remembered_;
  size_t previousOpen_ = 0;
  bool seen_ = false;
  long steps_ = 0;
  long span_ = 1;
  int reductions_ = 0;
};

// The stop for a power of an x text that begins with "-".
std::string NegativeBaseMessage();
// The stop for a group followed by "^" whose value is negative; `group` is the
// group as the formula text holds it.
std::string NegativeGroupMessage(std::string_view group);

inline bool IsProductEnd(char c) { return c == '*' || c == '/' || c == '+' || c == '-' || c == ')'; }
inline bool IsSumEnd(char c) { return c == '+' || c == '-' || c == ')'; }
inline bool IsLeftStop(char c) { return c == '*' || c == '/' || c == '+' || c == '-' || c == '('; }

// A result as it is kept and written back.
inline Real StoreResult(Real y, Precision precision, FaultRecord& fault) {
  return precision == Precision::Double ? ToDouble(y, fault) : y;
}

// An operand read from the text, rounded to a double under double precision.
inline Real ReadOperand(std::string_view text, Precision precision, FaultRecord& fault) {
  return StoreResult(ParseNumber(text), precision, fault);
}
Real ReadOperand(std::string_view text, Precision precision);

AngleUnit EffectiveUnit(AngleUnit callerUnit, const EvaluatorSettings& settings);
NumberTextShape FunctionShape(Function f, const EvaluatorSettings& settings);

// The value of the function at the argument a (already read), as stored.
Real ApplyFunction(Function f, Real a, AngleUnit unit, Precision precision, FaultRecord& fault);
Real ApplyFunction(Function f, Real a, AngleUnit unit, Precision precision);
// b^q as e^(q ln b), as stored; a base of 0 is a division by zero.
Real ApplyPower(Real b, Real q, Precision precision, FaultRecord& fault);
Real ApplyPower(Real b, Real q, Precision precision);
// left op right for op one of * / + -, as stored.
inline Real ApplyOperator(char op, Real left, Real right, Precision precision, FaultRecord& fault) {
  Real y = 0;
  switch (op) {
    case '*':
      y = Mul(left, right, fault);
      break;
    case '/':
      y = Div(left, right, fault);
      break;
    case '+':
      y = Add(left, right, fault);
      break;
    default:
      y = Sub(left, right, fault);
      break;
  }
  return fault.raised() ? 0 : StoreResult(y, precision, fault);
}
Real ApplyOperator(char op, Real left, Real right, Precision precision);

// Whether an "x" right before "^" is replaced by "0" instead of the x text,
// and whether it stops the run with NegativeBaseMessage().
enum class PowerXAction { Substitute, Zero, Stop };
PowerXAction ActionForXBeforePower(std::string_view x, const EvaluatorSettings& settings);

// The test on a reduced group that a "^" follows. `last` is the group's last
// operation value (null when none took place), `inner` the group's text
// without its parentheses. Raises the settings' fault where they ask for one.
enum class PowerBaseVerdict { Keep, NegativeMessage, ReplaceZero };
PowerBaseVerdict TestPowerBase(const Real* last, std::string_view inner, const EvaluatorSettings& settings,
                               FaultRecord& fault);
// The same test with the group's own value read by `readInner` (which records
// its faults in `fault`), called only where the test needs that value.
template <class ReadInner>
PowerBaseVerdict TestPowerBaseWith(const Real* last, ReadInner readInner, const EvaluatorSettings& settings,
                                   FaultRecord& fault) {
  switch (settings.powerBaseTest) {
    case PowerBaseTest::MessageOrReplaceZero: {
      const Real t = last ? *last : readInner();
      if (fault.raised()) return PowerBaseVerdict::Keep;
      if (t < 0) return PowerBaseVerdict::NegativeMessage;
      if (t == 0) return PowerBaseVerdict::ReplaceZero;
      return PowerBaseVerdict::Keep;
    }
    case PowerBaseTest::FaultWhenGroupNotPositive:
      if (readInner() <= 0) fault.Raise(settings.powerBaseFault);
      return PowerBaseVerdict::Keep;
    case PowerBaseTest::FaultWhenEitherNotPositive: {
      const Real t = last ? *last : readInner();
      if (fault.raised()) return PowerBaseVerdict::Keep;
      if (t <= 0 || readInner() <= 0) fault.Raise(settings.powerBaseFault);
      return PowerBaseVerdict::Keep;
    }
  }
  return PowerBaseVerdict::Keep;
}
PowerBaseVerdict TestPowerBase(const Real* last, std::string_view inner, const EvaluatorSettings& settings);

}  // namespace matematika::evaluator_steps
