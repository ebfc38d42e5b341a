#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/evaluator.h"
#include "engine/evaluator/evaluator_steps.h"
#include "engine/evaluator_settings.h"
#include "engine/real.h"

// Plans: the arithmetic of one rewriting run, kept so that the next run of
// the same formula with another x can do the arithmetic alone.
//
// Which steps a run takes, and which number texts each step reads, depends
// only on the characters the rewriting rules look for: signs, blanks,
// operators, parentheses, letters. Digits and the point never steer a run.
// A number text the run writes brings in such characters only through its
// "-" and its exponent form, and its length matters only where a rule counts
// one or two characters past an operator or the group's start. So a run whose
// x text and written numbers have the same signs, no exponent form, the same
// short lengths and the same outcomes of the value tests (the x before "^",
// the group before "^") as the run that made the plan takes exactly the
// plan's steps, reading exactly the plan's operands. Replaying the plan then
// gives the run's result text digit for digit; where any of this differs, or
// a step faults, the replay gives up and the text is rewritten as always.
//
// A plan is made while a real run rewrites the text: every character carries
// a tag saying where it came from (the formula, the x text, the n-th number
// written), so each operand read is known as a whole number text of one
// origin, with or without a sign in front. A run that reads anything else
// (digits of two origins run together, a text that does not parse, blanks in
// an operand) makes no plan.
namespace matematika::formula_plan {

// Where an operand's value comes from.
struct Operand {
  enum class Source : std::uint8_t { Constant, X, Result };
  Source source = Source::Constant;
  bool negate = false;  // a "-" stands in front of the number text's digits
  // Source::Result: which written number; Source::Constant: which of the
  // plan's constants (the values as read, already stored).
  std::uint16_t index = 0;
};

struct Step {
  enum class Kind : std::uint8_t { Function, Power, Operator, PowerBase };
  Kind kind = Kind::Operator;
  evaluator_steps::Function function = evaluator_steps::Function::Sin;
  char op = '+';
  Operand a;  // the argument, the base, the left operand or the group tested
  Operand b;  // the exponent or the right operand
  // Function, Power and Operator: the number written (the next result) and
  // what its text must look like for the plan to hold.
  NumberTextShape shape;
  bool negative = false;
  std::uint8_t lengthClass = 0;
  bool read = false;  // a later step reads the number
  // PowerBase: the group's last written number (-1 when none) and the verdict.
  int last = -1;
  evaluator_steps::PowerBaseVerdict verdict = evaluator_steps::PowerBaseVerdict::Keep;
};

// The length of a text as far as a rule's position arithmetic can tell.
inline std::uint8_t LengthClass(size_t length) { return static_cast<std::uint8_t>(length < 4 ? length : 4); }

// An x text a plan can take: an optional "-" and the digits of a number
// ParseNumber reads without failure.
struct XText {
  bool plain = false;
  bool negative = false;
  std::uint8_t lengthClass = 0;
  std::string_view digits;
  Real magnitude = 0;  // the digits read
};
XText ReadXText(std::string_view x);

struct Plan {
  std::vector<Step> steps;
  std::vector<Real> constants;
  int results = 0;  // numbers written
  bool usesX = false;
  bool xNegative = false;
  std::uint8_t xLengthClass = 0;
  bool xBeforePower = false;  // some "x" stands before "^"
  evaluator_steps::PowerXAction xAction = evaluator_steps::PowerXAction::Substitute;
  // The result text: a constant, or `resultSign` (when not 0) followed by the
  // digits of x or of a written number.
  Operand::Source resultSource = Operand::Source::Constant;
  std::uint16_t resultIndex = 0;
  char resultSign = 0;
  std::string constantResult;
};

// What a replay needs besides the plan, reused from run to run.
struct ReplayScratch {
  std::vector<Real> magnitude;  // each written number's value without its sign
  std::vector<Real> value;      // each written number's value as computed
};

// Replays `plan` for the x text `x`. True with `out` holding the run's
// result; false when the plan does not hold for this x or a step faults, and
// the run must be made by rewriting the text.
bool Replay(const Plan& plan, std::string_view x, AngleUnit unit, const EvaluatorSettings& settings,
            ReplayScratch& scratch, Evaluation& out);

// Follows a rewriting run character by character and writes its plan.
class Tracer {
 public:
  static constexpr std::uint16_t kSignTag = 0;  // signs and blanks
  static constexpr std::uint16_t kFormulaTag = 1;
  static constexpr std::uint16_t kXTag = 2;
  static constexpr std::uint16_t kFirstResultTag = 3;

  // `wrapped` is the formula text in its parentheses; `x` the run's x text.
  void Start(std::string_view wrapped, std::string_view x, const EvaluatorSettings& settings);
  bool ok() const { return ok_; }
  void Fail() { ok_ = false; }
  Plan& plan() { return plan_; }

  // The group [open, open + length) of the formula text becomes the group
  // text `g`, made from `source` (the group, "pi" replaced when `source`
  // differs) with x put in.
  void Group(std::string_view formulaText, size_t open, size_t length, std::string_view source,
             std::string_view g);
  // The group text changed by a clean-up (blanks removed, sign pairs folded).
  void CleanedUp(std::string_view before, std::string_view after);
  // The operand g[begin, begin + length) is read as `value` by a step.
  Operand Read(std::string_view g, size_t begin, size_t length, Real value);
  // The step of the operator g[h] (kind Power or Operator) on the operands
  // g[l, h) and g[h + 1, r), read as a and b, writing a number of `shape`.
  Step Operation(Step::Kind kind, char op, std::string_view g, size_t l, size_t h, size_t r, Real a, Real b,
                 NumberTextShape shape);
  // g[at, at + count) became the number text `number` of y, written by `step`
  // (whose operands are filled in).
  void Wrote(Step step, size_t at, size_t count, std::string_view number);
  // Blanks inserted into the group text.
  void Blanks(size_t at, size_t count);
  // The group (text `g`) was tested before "^".
  void PowerBase(std::string_view g, const Real* last, evaluator_steps::PowerBaseVerdict verdict,
                 const EvaluatorSettings& settings);
  // The group text became the replacement of a zero group.
  void Replaced(std::string_view g);
  // The group's inner text replaced [open, open + length) of the formula.
  void Spliced(size_t open, size_t length);
  // The run ended with the group text `g`.
  void Finished(std::string_view g);

  // Room for the group text as it was before a clean-up.
  std::string before;

 private:
  // Where the text g[begin, begin + length) comes from (a constant's index
  // is left to Read); fails the plan where it is no whole number text of one
  // origin.
  Operand Classify(std::string_view g, size_t begin, size_t length);
  void SetTags(std::vector<std::uint16_t>& tags, size_t at, size_t count, std::string_view text,
               std::uint16_t digitsTag);

  bool ok_ = true;
  Plan plan_;
  XText x_;
  std::vector<std::uint16_t> formulaTags_;
  std::vector<std::uint16_t> groupTags_;
  std::vector<std::uint16_t> scratch_;
  std::vector<size_t> resultLength_;  // each written number's digits, counted
  std::vector<size_t> resultStep_;    // the step that wrote each number
  int groupLast_ = -1;
};

}  // namespace matematika::formula_plan
