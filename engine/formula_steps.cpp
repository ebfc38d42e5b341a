/*
 * Turns each step report of the formula rewriter into one line of text in a `StepLog`. Every line
 * goes through `Add`, which drops it when there is no log. Most reports also return early in that
 * case, so no text is built. The failure reports (`Fail`, `PowerBaseNegative`, `Stopped`) set
 * `failure_` before that check, so `failure()` holds the failed step even without a log. `Wrapped`
 * starts each run: it clears `failure_` and sets the angle unit that later function lines and
 * their faults describe. `OperandNotes` adds a reading note under any operand that `ParseNumber`
 * reads only in part.
 */
#include "engine/formula_steps.h"

#include <utility>

#include "engine/number_text.h"
#include "engine/step_text.h"

namespace matematika {

namespace {

// Any character other than '*', '/' or '+' gets the subtraction word, which matches
// `ApplyOperator`'s default.
const char* OperationName(char op) {
  switch (op) {
    case '*':
      return "kali";
    case '/':
      return "bagi";
    case '+':
      return "tambah";
    default:
      return "kurang";
  }
}

std::string FunctionStep(std::string_view name, std::string_view argument, AngleUnit unit) {
  std::string step(name);
  step += ' ';
  step += Quoted(argument);
  // The degree note goes only on trigonometric names, by the same rule `FunctionValue` uses to
  // convert degrees.
  const bool trigonometric = name != "ln" && name != "log";
  if (trigonometric && unit == AngleUnit::Degree) step += " (derajat, dikali pi/180)";
  return step;
}

std::string PowerStep(std::string_view base, std::string_view exponent) {
  return "pangkat " + Quoted(base) + " ^ " + Quoted(exponent);
}

std::string OperationStep(char op, std::string_view left, std::string_view right) {
  return std::string(OperationName(op)) + ' ' + Quoted(left) + ' ' + op + ' ' + Quoted(right);
}

}  // namespace

void FormulaSteps::Add(std::string line) {
  if (log_ != nullptr) log_->Add(std::move(line));
}

// Both operands are checked in turn; single-operand steps pass only `a`, and `b` then defaults to
// an empty text.
void FormulaSteps::OperandNotes(std::string_view a, std::string_view b) {
  if (log_ == nullptr) return;
  for (const std::string_view operand : {a, b}) {
    if (!ReadWhole(operand)) Add("      (" + ReadingOf(operand) + ")");
  }
}

// `failure_` is set unconditionally, but the line reaches the log only through `Add`, so a
// recorder without a log still keeps the description.
void FormulaSteps::Fail(std::string step, FaultKind kind) {
  failure_ = step + ": " + FaultExplanation(kind);
  Add("  " + step + ": gagal, " + FaultExplanation(kind));
}

// `unit_` and the cleared failure are set before the early return, so a recorder without a log
// still describes the right unit in a later `FunctionFault`.
void FormulaSteps::Wrapped(std::string_view text, AngleUnit unit) {
  unit_ = unit;
  failure_.clear();
  if (log_ == nullptr) return;
  Add("Rumus diberi kurung: " + std::string(text));
}

void FormulaSteps::Group(std::string_view group) {
  if (log_ == nullptr) return;
  Add("Kelompok terdalam: " + std::string(group));
}

void FormulaSteps::PiReplaced(std::string_view group) {
  if (log_ == nullptr) return;
  Add("  pi diganti 3.141592653589793: " + std::string(group));
}

void FormulaSteps::XPutIn(std::string_view x, std::string_view group, bool zeroBeforePower) {
  if (log_ == nullptr) return;
  std::string line = "  x diganti " + Quoted(x);
  if (zeroBeforePower) line += " (x tepat sebelum ^ diganti 0)";
  Add(line + ": " + std::string(group));
}

void FormulaSteps::CleanedUp(std::string_view group) {
  if (log_ == nullptr) return;
  Add("  spasi dan tanda dirapikan: " + std::string(group));
}

void FormulaSteps::Function(std::string_view name, std::string_view argument, std::string_view number,
                            std::string_view group) {
  if (log_ == nullptr) return;
  Add("  " + FunctionStep(name, argument, unit_) + " = " + std::string(number));
  OperandNotes(argument);
  // An empty `group` writes no arrow line; the x field's reduction reports steps this way.
  if (!group.empty()) Add("      -> " + std::string(group));
}

void FormulaSteps::Power(std::string_view base, std::string_view exponent, std::string_view number,
                         std::string_view group) {
  if (log_ == nullptr) return;
  Add("  " + PowerStep(base, exponent) + " = e^(" + std::string(exponent) + " * ln " + std::string(base) +
      ") = " + std::string(number));
  OperandNotes(base, exponent);
  if (!group.empty()) Add("      -> " + std::string(group));
}

void FormulaSteps::Operation(char op, std::string_view left, std::string_view right, std::string_view number,
                             std::string_view group) {
  if (log_ == nullptr) return;
  Add("  " + OperationStep(op, left, right) + " = " + std::string(number));
  OperandNotes(left, right);
  if (!group.empty()) Add("      -> " + std::string(group));
}

// There is no log check here, because `Fail` must set `failure_` in every case; `OperandNotes`
// checks the log itself.
void FormulaSteps::FunctionFault(std::string_view name, std::string_view argument, FaultKind kind) {
  Fail(FunctionStep(name, argument, unit_), kind);
  OperandNotes(argument);
}

void FormulaSteps::PowerFault(std::string_view base, std::string_view exponent, FaultKind kind) {
  std::string step = PowerStep(base, exponent);
  // A base that reads as 0 gets an extra note on the step, tying the fault to ln 0.
  if (ParseNumber(base) == 0) step += " (bilangan pokok 0: ln 0)";
  Fail(std::move(step), kind);
  OperandNotes(base, exponent);
}

void FormulaSteps::OperationFault(char op, std::string_view left, std::string_view right, FaultKind kind) {
  Fail(OperationStep(op, left, right), kind);
  OperandNotes(left, right);
}

void FormulaSteps::PowerBaseKept(Real t) {
  if (log_ == nullptr) return;
  Add("  kelompok diikuti ^: nilainya " + PlainNumber(t) + ", menjadi bilangan pokok");
}

void FormulaSteps::PowerBaseReplaced(Real t, std::string_view replacement) {
  if (log_ == nullptr) return;
  Add("  kelompok diikuti ^: nilainya " + PlainNumber(t) + ", diganti " + std::string(replacement));
}

void FormulaSteps::PowerBaseNegative(Real t) {
  // Like `Fail`, this keeps the failure even when there is no log.
  failure_ = "kelompok sebelum ^ bernilai negatif (" + PlainNumber(t) + ")";
  Add("  kelompok diikuti ^: nilainya " + PlainNumber(t) + " negatif, perhitungan berhenti");
}

void FormulaSteps::PowerBaseFault(Real t, FaultKind kind) {
  Fail("kelompok diikuti ^ bernilai " + PlainNumber(t) + ", tidak positif", kind);
}

void FormulaSteps::Spliced(std::string_view formula) {
  if (log_ == nullptr) return;
  Add("  kelompok diganti nilainya: " + std::string(formula));
}

void FormulaSteps::Result(std::string_view text) {
  if (log_ == nullptr) return;
  Add("Hasil rumus: " + std::string(text));
}

// The reason is kept as the failure text unchanged, and it is also written with a prefix when a
// log exists.
void FormulaSteps::Stopped(std::string_view reason) {
  failure_ = std::string(reason);
  Add("  berhenti: " + std::string(reason));
}

}  // namespace matematika
