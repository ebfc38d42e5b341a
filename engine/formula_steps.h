#pragma once

#include <string>
#include <string_view>

#include "engine/evaluator.h"
#include "engine/real.h"
#include "engine/step_log.h"

// The recorder that the formula rewriter (and the x field's reduction)
// reports its steps to as it takes them: the group it takes, the text after
// x is put in, each function, power, product, quotient, sum and difference
// with its operands and the number text it splices back, the test of a group
// that a "^" follows, the formula after each splice, and where the run
// stopped or faulted. Each report becomes a line of Indonesian text in a
// StepLog. Without a log only the description of the step that failed is
// kept, which the limit and tangent screens show for each failed attempt.
//
// The rewriter takes a null recorder by default and then reports nothing.
namespace matematika {

class FormulaSteps {
 public:
  explicit FormulaSteps(StepLog* log) : log_(log) {}

  // From now on each step taken is also written into `math` as a pupil
  // writes it ("2 × 1.5708 = 3.1416"), its numbers rounded to `decimals`,
  // the digits of the screen's result field; nullptr stops it.
  void SetMathematics(StepLog* math, int decimals) {
    math_ = math;
    decimals_ = decimals;
  }

  // The formula text at the start of a run: the formula in parentheses.
  void Wrapped(std::string_view text, AngleUnit unit);
  // The innermost group as the formula text holds it.
  void Group(std::string_view group);
  void PiReplaced(std::string_view group);
  // The group after x is put in; `zeroBeforePower` when an "x" before "^"
  // became "0" instead of the x text.
  void XPutIn(std::string_view x, std::string_view group, bool zeroBeforePower);
  // Blanks removed and sign pairs folded.
  void CleanedUp(std::string_view group);

  // A step that took place: its operands as cut out of the text, the number
  // text written back (without its padding blanks) and the text after it
  // (none for the x field's reduction, which shows its text at the end).
  void Function(std::string_view name, std::string_view argument, std::string_view number,
                std::string_view group);
  void Power(std::string_view base, std::string_view exponent, std::string_view number,
             std::string_view group);
  void Operation(char op, std::string_view left, std::string_view right, std::string_view number,
                 std::string_view group);
  // The same steps when their arithmetic faulted: the run ends there.
  void FunctionFault(std::string_view name, std::string_view argument, FaultKind kind);
  void PowerFault(std::string_view base, std::string_view exponent, FaultKind kind);
  void OperationFault(char op, std::string_view left, std::string_view right, FaultKind kind);

  // The test of a reduced group that a "^" follows: its value `t` is kept as
  // the power's base, replaced by `replacement`, stops the run with the
  // negative-group message, or faults.
  void PowerBaseKept(Real t);
  void PowerBaseReplaced(Real t, std::string_view replacement);
  void PowerBaseNegative(Real t);
  void PowerBaseFault(Real t, FaultKind kind);

  // The formula text after the group's value replaced the group.
  void Spliced(std::string_view formula);
  // The run ended with this result text.
  void Result(std::string_view text);
  // The run stopped with a message box, for `reason`.
  void Stopped(std::string_view reason);

  // The step that faulted or stopped the run as the mathematics writes it,
  // kept also without a mathematics log; empty while none did.
  const std::string& mathFailure() const { return mathFailure_; }
  // Whether an "x" before "^" was put in as "0" in this run.
  bool xZeroedBeforePower() const { return xZeroed_; }
  // The step that faulted or stopped the run, in one line; empty while none did.
  const std::string& failure() const { return failure_; }
  // Whether the steps are written down (else only the failure is kept): the
  // rewriter copies a step's operands only for a recorder that writes.
  bool writing() const { return log_ != nullptr; }

 private:
  void Add(std::string line);
  // Notes for operands that ParseNumber reads only in part.
  void OperandNotes(std::string_view a, std::string_view b = {});
  void Fail(std::string step, FaultKind kind);
  void AddMath(std::string line);
  // The failing step's line, kept and written.
  void FailMath(std::string line);
  // An operand as the mathematics shows it: its value rounded, or the text
  // quoted where ParseNumber reads it only in part.
  std::string MathOperandOf(std::string_view text) const;
  // The value of a number text written back, rounded.
  std::string MathValueOf(std::string_view number) const;
  // The readings of operands read only in part, each once, in plain words.
  void MathNotes(std::string_view a, std::string_view b = {});

  StepLog* log_;
  StepLog* math_ = nullptr;
  bool xZeroed_ = false;
  std::string mathFailure_;
  int decimals_ = 4;
  AngleUnit unit_ = AngleUnit::Radian;
  std::string failure_;
};

}  // namespace matematika
