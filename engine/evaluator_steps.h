#pragma once

#include <string>
#include <string_view>

#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"
#include "engine/real.h"

// What the two evaluators (the step-by-step reference and the fast one)
// share: the arithmetic of every step, the value rounding of the settings,
// the message texts and the limits that keep every run finite.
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

// The stop for a power of an x text that begins with "-".
std::string NegativeBaseMessage();
// The stop for a group followed by "^" whose value is negative; `group` is the
// group as the formula text holds it.
std::string NegativeGroupMessage(std::string_view group);

inline bool IsProductEnd(char c) { return c == '*' || c == '/' || c == '+' || c == '-' || c == ')'; }
inline bool IsSumEnd(char c) { return c == '+' || c == '-' || c == ')'; }
inline bool IsLeftStop(char c) { return c == '*' || c == '/' || c == '+' || c == '-' || c == '('; }

// An operand read from the text, rounded to a double under double precision.
Real ReadOperand(std::string_view text, Precision precision);
// A result as it is kept and written back.
Real StoreResult(Real y, Precision precision);

AngleUnit EffectiveUnit(AngleUnit callerUnit, const EvaluatorSettings& settings);
NumberTextShape FunctionShape(Function f, const EvaluatorSettings& settings);

// The value of the function at the argument a (already read), as stored.
Real ApplyFunction(Function f, Real a, AngleUnit unit, Precision precision);
// b^q as e^(q ln b), as stored; a base of 0 is a division by zero.
Real ApplyPower(Real b, Real q, Precision precision);
// left op right for op one of * / + -, as stored.
Real ApplyOperator(char op, Real left, Real right, Precision precision);

// Whether an "x" right before "^" is replaced by "0" instead of the x text,
// and whether it stops the run with NegativeBaseMessage().
enum class PowerXAction { Substitute, Zero, Stop };
PowerXAction ActionForXBeforePower(std::string_view x, const EvaluatorSettings& settings);

// The test on a reduced group that a "^" follows. `last` is the group's last
// operation value (null when none took place), `inner` the group's text
// without its parentheses. Throws the settings' fault where they ask for one.
enum class PowerBaseVerdict { Keep, NegativeMessage, ReplaceZero };
PowerBaseVerdict TestPowerBase(const Real* last, std::string_view inner, const EvaluatorSettings& settings);

}  // namespace matematika::evaluator_steps
