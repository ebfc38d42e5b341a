/*
 * Turns each step of the formula evaluator into lines for two optional sinks: a detailed log
 * (log_) with quoted operand texts, and an arithmetic view (math_) with numbers formatted to
 * decimals_. Both sinks are pointers that may be null. Wrapped starts a formula and resets the
 * angle unit, the two failure texts and the x-zeroed flag. The group, function, power and
 * operation calls then report progress. The fault, PowerBase and Stopped calls record failure
 * texts in failure_ and mathFailure_ even when no sink is attached.
 */
#include "engine/formula_steps.h"

#include <utility>

#include "engine/number_text.h"
#include "engine/step_text.h"

namespace matematika {

namespace {

// Names the operation in the log; any character other than '*', '/' or '+' is named as the
// difference.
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

// Appends the degree note only for trigonometric names in Degree mode, since ln and log take no
// angle.
std::string FunctionStep(std::string_view name, std::string_view argument, AngleUnit unit) {
  std::string step(name);
  step += ' ';
  step += Quoted(argument);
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

// The operator as a pupil writes it: "×" for the product, ":" for the quotient.
const char* MathOperator(char op) {
  switch (op) {
    case '*':
      return " \xd7 ";
    case '/':
      return " : ";
    case '+':
      return " + ";
    default:
      return " - ";
  }
}

}  // namespace

// A null sink drops the line without error.
void FormulaSteps::Add(std::string line) {
  if (log_ != nullptr) log_->Add(std::move(line));
}

void FormulaSteps::AddMath(std::string line) {
  if (math_ != nullptr) math_->Add(std::move(line));
}

// Keeps the line without its leading indentation as the failure text, while the math view still
// receives the indented form.
void FormulaSteps::FailMath(std::string line) {
  mathFailure_ = line.substr(line.find_first_not_of(' '));
  AddMath(std::move(line));
}

// An operand that ReadWhole rejects is shown as its quoted text; any other operand is parsed and
// formatted to decimals_ places.
std::string FormulaSteps::MathOperandOf(std::string_view text) const {
  if (!ReadWhole(text)) return Quoted(text);
  return MathOperand(ParseNumber(text), decimals_, Separators{});
}

std::string FormulaSteps::MathValueOf(std::string_view number) const {
  return MathNumber(ParseNumber(number), decimals_, Separators{});
}

// Each operand that is not read whole gets a note with its reading, placed after the step line in
// the math view.
void FormulaSteps::MathNotes(std::string_view a, std::string_view b) {
  for (const std::string_view operand : {a, b}) {
    if (!ReadWhole(operand)) AddMath("    (" + ReadingOf(operand) + ")");
  }
}

// Returns early when there is no log, so no note strings are built.
void FormulaSteps::OperandNotes(std::string_view a, std::string_view b) {
  if (log_ == nullptr) return;
  for (const std::string_view operand : {a, b}) {
    if (!ReadWhole(operand)) Add("      (" + ReadingOf(operand) + ")");
  }
}

// Sets failure_ whether or not a log exists; only the log line depends on log_.
void FormulaSteps::Fail(std::string step, FaultKind kind) {
  failure_ = step + ": " + FaultExplanation(kind);
  Add("  " + step + ": gagal, " + FaultExplanation(kind));
}

// Must be called first for each formula: later steps read unit_, and failure texts from an earlier
// formula would otherwise remain.
void FormulaSteps::Wrapped(std::string_view text, AngleUnit unit) {
  unit_ = unit;
  failure_.clear();
  mathFailure_.clear();
  xZeroed_ = false;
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

// The math note and xZeroed_ are set even when there is no log.
void FormulaSteps::XPutIn(std::string_view x, std::string_view group, bool zeroBeforePower) {
  if (zeroBeforePower) {
    xZeroed_ = true;
    AddMath("  x negatif diganti 0 sebelum dipangkatkan");
  }
  if (log_ == nullptr) return;
  std::string line = "  x diganti " + Quoted(x);
  if (zeroBeforePower) line += " (x tepat sebelum ^ diganti 0)";
  Add(line + ": " + std::string(group));
}

void FormulaSteps::CleanedUp(std::string_view group) {
  if (log_ == nullptr) return;
  Add("  spasi dan tanda dirapikan: " + std::string(group));
}

// Each step report writes the math line first. It then writes the log line, the operand notes and,
// when group is non-empty, the rewritten group after the step.
void FormulaSteps::Function(std::string_view name, std::string_view argument, std::string_view number,
                            std::string_view group) {
  if (math_ != nullptr) {
    const bool degrees = name != "ln" && name != "log" && unit_ == AngleUnit::Degree;
    AddMath("  " + std::string(name) + "(" + MathOperandOf(argument) + (degrees ? " derajat" : "") +
            ") = " + MathValueOf(number));
    MathNotes(argument);
  }
  if (log_ == nullptr) return;
  Add("  " + FunctionStep(name, argument, unit_) + " = " + std::string(number));
  OperandNotes(argument);
  if (!group.empty()) Add("      -> " + std::string(group));
}

void FormulaSteps::Power(std::string_view base, std::string_view exponent, std::string_view number,
                         std::string_view group) {
  if (math_ != nullptr) {
    AddMath("  " + MathOperandOf(base) + "^" + MathOperandOf(exponent) + " = " + MathValueOf(number));
    MathNotes(base, exponent);
  }
  if (log_ == nullptr) return;
  // The log writes the power in its exponential form e^(exponent * ln base).
  Add("  " + PowerStep(base, exponent) + " = e^(" + std::string(exponent) + " * ln " + std::string(base) +
      ") = " + std::string(number));
  OperandNotes(base, exponent);
  if (!group.empty()) Add("      -> " + std::string(group));
}

void FormulaSteps::Operation(char op, std::string_view left, std::string_view right, std::string_view number,
                             std::string_view group) {
  if (math_ != nullptr) {
    AddMath("  " + MathOperandOf(left) + MathOperator(op) + MathOperandOf(right) + " = " +
            MathValueOf(number));
    MathNotes(left, right);
  }
  if (log_ == nullptr) return;
  Add("  " + OperationStep(op, left, right) + " = " + std::string(number));
  OperandNotes(left, right);
  if (!group.empty()) Add("      -> " + std::string(group));
}

// Fault reports write the math failure first and the log failure after it, each followed by its
// operand notes.
void FormulaSteps::FunctionFault(std::string_view name, std::string_view argument, FaultKind kind) {
  FailMath("  " + std::string(name) + "(" + MathOperandOf(argument) + "): " + FaultExplanation(kind));
  MathNotes(argument);
  Fail(FunctionStep(name, argument, unit_), kind);
  OperandNotes(argument);
}

void FormulaSteps::PowerFault(std::string_view base, std::string_view exponent, FaultKind kind) {
  std::string step = PowerStep(base, exponent);
  // A zero base adds an explanation to both lines, matching the log's note that the power would
  // need ln 0.
  FailMath("  " + MathOperandOf(base) + "^" + MathOperandOf(exponent) + ": " +
           (ParseNumber(base) == 0 ? "bilangan pokok 0 tidak dapat dipangkatkan, " : "") +
           FaultExplanation(kind));
  MathNotes(base, exponent);
  if (ParseNumber(base) == 0) step += " (bilangan pokok 0: ln 0)";
  Fail(std::move(step), kind);
  OperandNotes(base, exponent);
}

void FormulaSteps::OperationFault(char op, std::string_view left, std::string_view right, FaultKind kind) {
  FailMath("  " + MathOperandOf(left) + MathOperator(op) + MathOperandOf(right) + ": " +
           FaultExplanation(kind));
  MathNotes(left, right);
  Fail(OperationStep(op, left, right), kind);
  OperandNotes(left, right);
}

void FormulaSteps::PowerBaseKept(Real t) {
  if (log_ == nullptr) return;
  Add("  kelompok diikuti ^: nilainya " + PlainNumber(t) + ", menjadi bilangan pokok");
}

void FormulaSteps::PowerBaseReplaced(Real t, std::string_view replacement) {
  AddMath("  nilai dalam kurung sebelum ^ adalah " + MathNumber(t, decimals_, Separators{}) + ", diganti " +
          MathValueOf(replacement.substr(replacement.find_first_not_of('('))) + " sebelum dipangkatkan");
  if (log_ == nullptr) return;
  Add("  kelompok diikuti ^: nilainya " + PlainNumber(t) + ", diganti " + std::string(replacement));
}

// Sets failure_ directly rather than through Fail, so its log line carries no fault explanation.
void FormulaSteps::PowerBaseNegative(Real t) {
  FailMath("  nilai dalam kurung sebelum ^ adalah " + MathNumber(t, decimals_, Separators{}) +
           ", negatif: tidak dapat dipangkatkan");
  failure_ = "kelompok sebelum ^ bernilai negatif (" + PlainNumber(t) + ")";
  Add("  kelompok diikuti ^: nilainya " + PlainNumber(t) + " negatif, perhitungan berhenti");
}

void FormulaSteps::PowerBaseFault(Real t, FaultKind kind) {
  FailMath("  nilai dalam kurung sebelum ^ adalah " + MathNumber(t, decimals_, Separators{}) +
           ", tidak positif: " + FaultExplanation(kind));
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

// The reason becomes failure_ exactly as given and appears in both sinks.
void FormulaSteps::Stopped(std::string_view reason) {
  failure_ = std::string(reason);
  FailMath("  berhenti: " + std::string(reason));
  Add("  berhenti: " + std::string(reason));
}

}  // namespace matematika
