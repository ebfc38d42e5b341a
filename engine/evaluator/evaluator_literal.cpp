/*
 * Evaluates a formula by rewriting its text. The formula is wrapped in parentheses, and the
 * innermost group is cut out again and again. Each group gets x and, if set, pi put in, then is
 * reduced by scans in a fixed order: each function in enum order, then powers, products and
 * quotients, and sums. Each scan replaces an operator and its operands with the formatted value.
 * The reduced group goes back into the text without its parentheses until no "(" is left. Run
 * limits and length checks stop an unending rewrite with a message.
 */
#include "engine/evaluator/evaluator_literal.h"

#include "engine/evaluator/evaluator_steps.h"
#include "engine/number_text.h"
#include "engine/text_ops.h"

namespace matematika {

namespace {

using namespace evaluator_steps;

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// The character at 1-based position p, or '\0' outside the text.
char At(const std::string& text, int p) { return p >= 1 && p <= Length(text) ? text[p - 1] : '\0'; }

// Blanks are stripped before signs are folded; scans repeat this at every position because each
// replacement changes the text around it.
void CleanUp(std::string& group, SignFoldOrder order) {
  StripSpacesInPlace(group);
  FoldSignsInPlace(group, order);
}

// The first position from `from` on whose character ends the operand, or 0.
template <typename IsEnd>
int FindEnd(const std::string& group, int from, IsEnd isEnd) {
  for (int i = std::max(from, 1); i <= Length(group); ++i) {
    if (isEnd(group[i - 1])) return i;
  }
  return 0;
}

// Where a right operand ends when no end character follows the operator: at
// the group's closing parenthesis, so an operator right before ")" meets an
// empty operand; else at the end of the text.
int MissingOperandEnd(const std::string& group) {
  return !group.empty() && group.back() == ')' ? Length(group) : Length(group) + 1;
}

// The last stop character below h, or 0.
int FindLeftStop(const std::string& group, int h) {
  for (int i = h - 1; i >= 1; --i) {
    if (IsLeftStop(group[i - 1])) return i;
  }
  return 0;
}

// "(" + inner + ")", built by appending (GCC 12 warns falsely on operator+ here).
std::string Wrapped(std::string_view inner) {
  std::string out;
  out.reserve(inner.size() + 2);
  out += '(';
  out += inner;
  out += ')';
  return out;
}

// Drops the first and last characters, whatever they are; callers pass a group cut from its "(" to
// its closing character.
std::string WithoutParentheses(std::string group) {
  Delete(group, 1, 1);
  Delete(group, Length(group), 1);
  return group;
}

// The value of the latest operation in the current group, handed to TestPowerBase, or null when
// the group held none.
struct GroupState {
  bool hasLast = false;
  Real last = 0;
  void Record(Real y) {
    hasLast = true;
    last = y;
  }
};

// Always works on the first occurrence Pos finds, and p walks forward until it reaches it. Once an
// occurrence without an end character is skipped by p = s + 1, p is past it, so the scan only runs
// out to the end.
void FunctionScan(std::string& g, Function f, AngleUnit unit, const EvaluatorSettings& settings,
                  GroupState& state) {
  const std::string_view name = kFunctionNames[static_cast<int>(f)];
  const int nameLength = static_cast<int>(name.size());
  int p = 1;
  while (p <= Length(g)) {
    CleanUp(g, SignFoldOrder::Standard);
    const int s = Pos(name, g);
    if (s != p) {
      ++p;
      continue;
    }
    // The argument starts right after the name, and the end search starts one further, so a
    // leading sign stays in the argument. For example, a 3-letter name at s = 2 gives an argument
    // from 5 and a search from 6.
    const int e = FindEnd(g, s + nameLength + 1, IsProductEnd);
    if (e == 0) {
      p = s + 1;
      continue;
    }
    const std::string argument = Copy(g, s + nameLength, e - s - nameLength);
    Delete(g, s, e - s);
    const Real a = ReadOperand(argument, settings.precision);
    const Real y = ApplyFunction(f, a, unit, settings.precision);
    const NumberTextShape shape = FunctionShape(f, settings);
    Insert(FixedText(y, shape.width, shape.decimals), g, s);
    state.Record(y);
    p = s + 1;
  }
}

// The base runs from after the last stop character below "^" up to it, and the exponent from after
// "^" up to the end character.
void PowerScan(std::string& g, const EvaluatorSettings& settings, GroupState& state) {
  int p = 1;
  while (p <= Length(g)) {
    CleanUp(g, SignFoldOrder::Standard);
    if (At(g, p) != '^') {
      ++p;
      continue;
    }
    const int h = p;
    int r = FindEnd(g, h + 2, IsProductEnd);
    if (r == 0) r = MissingOperandEnd(g);
    const int l = FindLeftStop(g, h);
    const std::string base = Copy(g, l + 1, h - l - 1);
    const std::string exponent = Copy(g, h + 1, r - h - 1);
    Delete(g, l + 1, r - l - 1);
    const Real b = ReadOperand(base, settings.precision);
    const Real q = ReadOperand(exponent, settings.precision);
    const Real y = ApplyPower(b, q, settings.precision);
    Insert(FixedText(y, settings.power.width, settings.power.decimals), g, l + 1);
    state.Record(y);
    // Resuming where the value begins keeps operators that follow it in the scan.
    p = l + 1;
  }
}

// The left operand is always everything from position 2, just after "(", up to the operator, so
// sums fold left to right into one value at position 2. The scan starts at 3 so a sign at position
// 2 stays with the first operand.
void SumScan(std::string& g, const EvaluatorSettings& settings, GroupState& state) {
  int p = 3;
  while (p <= Length(g)) {
    CleanUp(g, SignFoldOrder::SumsFirst);
    const char op = At(g, p);
    if (op != '+' && op != '-') {
      ++p;
      continue;
    }
    const int h = p;
    int r = FindEnd(g, h + 2, IsSumEnd);
    if (r == 0) r = MissingOperandEnd(g);
    const std::string left = Copy(g, 2, h - 2);
    const std::string right = Copy(g, h + 1, r - h - 1);
    Delete(g, 2, r - 2);
    const Real a = ReadOperand(left, settings.precision);
    const Real b = ReadOperand(right, settings.precision);
    const Real y = ApplyOperator(op, a, b, settings.precision);
    Insert(FixedText(y, settings.sumDifference.width, settings.sumDifference.decimals), g, 2);
    state.Record(y);
    // Resumes past the first two characters of the value just inserted at 2.
    p = 4;
  }
}

// Puts the x text in for every "x" of the group. Returns false when the run
// stops (`stop` then holds the message).
bool SubstituteX(std::string& g, std::string_view x, const EvaluatorSettings& settings, size_t outside,
                 std::string& stop) {
  int p = 1;
  while (p <= Length(g)) {
    if (At(g, p) != 'x') {
      ++p;
      continue;
    }
    std::string_view piece = x;
    // Only an x right before "^" is a power base, and ActionForXBeforePower decides from the x
    // text alone.
    if (At(g, p + 1) == '^') {
      switch (ActionForXBeforePower(x, settings)) {
        case PowerXAction::Stop:
          stop = NegativeBaseMessage();
          return false;
        case PowerXAction::Zero:
          piece = "0";
          break;
        case PowerXAction::Substitute:
          break;
      }
    }
    Delete(g, p, 1);
    Insert(piece, g, p);
    // Stepping past the inserted text keeps an "x" inside the x text from being substituted again.
    p += static_cast<int>(piece.size());
    // outside is the length of the text around the group, so this checks the length the whole text
    // will have.
    if (RunLimits::TooLong(outside + g.size())) {
      stop = std::string(kUnendingMessage);
      return false;
    }
  }
  return true;
}

}  // namespace

bool ReduceProductsAndQuotients(std::string& g, NumberTextShape shape, Precision precision, Real& last) {
  bool any = false;
  int p = 1;
  while (p <= Length(g)) {
    CleanUp(g, SignFoldOrder::Standard);
    const char op = At(g, p);
    if (op != '*' && op != '/') {
      ++p;
      continue;
    }
    const int h = p;
    // The search starts at h + 2 so the character right after the operator, such as the right
    // operand's sign, never ends it.
    int r = FindEnd(g, h + 2, IsProductEnd);
    if (r == 0) r = MissingOperandEnd(g);
    const int l = FindLeftStop(g, h);
    const std::string left = Copy(g, l + 1, h - l - 1);
    const std::string right = Copy(g, h + 1, r - h - 1);
    // Removes both operands and the operator but keeps the end character at r.
    Delete(g, l + 1, r - l - 1);
    const Real a = ReadOperand(left, precision);
    const Real b = ReadOperand(right, precision);
    last = ApplyOperator(op, a, b, precision);
    any = true;
    Insert(FixedText(last, shape.width, shape.decimals), g, l + 1);
    // Resuming at the value chains operators left to right: 2*3*4 becomes 6*4, with 6 in the
    // shape's format, then 24.
    p = l + 1;
  }
  return any;
}

Evaluation EvaluateFormulaLiteral(std::string_view formula, std::string_view x, AngleUnit callerUnit,
                                  const EvaluatorSettings& settings) {
  const AngleUnit unit = EffectiveUnit(callerUnit, settings);
  std::string text = Wrapped(formula);
  std::string result;
  int previousOpen = 1;
  std::string remembered;
  RunLimits limits(remembered);
  // Each pass reduces one group; because of the wrapping, the last pass covers the whole remaining
  // text.
  while (Pos("(", text) != 0) {
    if (limits.EndsRun(text, static_cast<size_t>(previousOpen)))
      return StopWith(std::string(kUnendingMessage));

    // The innermost group: the last "(" before the first ")".
    int open = 0;
    int close = 0;
    for (int i = 1; i <= Length(text) && close == 0; ++i) {
      if (text[i - 1] == '(') open = i;
      if (text[i - 1] == ')') close = i;
    }
    // With no ")", the group runs to the end of the text; with no "(" before the first ")", the
    // previous group's start is reused.
    if (close == 0) close = Length(text);
    if (open == 0) open = previousOpen;
    previousOpen = open;
    std::string g = Copy(text, open, close - open + 1);
    const size_t outside = text.size() - g.size();

    if (settings.replacePiInGroups) g = ReplacePi(g);
    std::string stop;
    if (!SubstituteX(g, x, settings, outside, stop)) return StopWith(std::move(stop));
    CleanUp(g, SignFoldOrder::Standard);

    GroupState state;
    for (int f = 0; f < kFunctionCount; ++f) {
      FunctionScan(g, static_cast<Function>(f), unit, settings, state);
    }
    PowerScan(g, settings, state);
    Real last = 0;
    // Recorded only when a product or quotient ran, so otherwise an earlier function or power
    // value stays the last one.
    if (ReduceProductsAndQuotients(g, settings.productQuotient, settings.precision, last)) state.Record(last);
    SumScan(g, settings, state);

    // A group followed by "^" is a power base, so its value is tested before it goes back;
    // ReplaceZero swaps the whole group for the configured replacement in parentheses.
    if (At(text, close + 1) == '^') {
      const std::string inner = WithoutParentheses(g);
      switch (TestPowerBase(state.hasLast ? &state.last : nullptr, inner, settings)) {
        case PowerBaseVerdict::NegativeMessage:
          return StopWith(NegativeGroupMessage(Copy(text, open, close - open + 1)));
        case PowerBaseVerdict::ReplaceZero:
          g = Wrapped(FixedText(settings.zeroBaseReplacement, settings.zeroBaseReplacementShape.width,
                                settings.zeroBaseReplacementShape.decimals));
          break;
        case PowerBaseVerdict::Keep:
          break;
      }
    }

    Delete(text, open, close - open + 1);
    // result keeps the inner text of the latest group; after the last pass it is the answer.
    result = WithoutParentheses(std::move(g));
    Insert(result, text, open);
    if (RunLimits::TooLong(text.size())) return StopWith(std::string(kUnendingMessage));
  }
  Evaluation e;
  e.text = std::move(result);
  return e;
}

}  // namespace matematika
