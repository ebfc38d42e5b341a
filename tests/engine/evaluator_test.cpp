#include "engine/evaluator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/checked_arithmetic.h"
#include "engine/evaluator/evaluator_literal.h"
#include "engine/evaluator_settings.h"

namespace matematika {
namespace {

using Evaluator = Evaluation (*)(std::string_view, std::string_view, AngleUnit, const EvaluatorSettings&);

// What one run gives: a result text, a message, or a fault; written so that
// two outcomes compare as texts.
std::string Outcome(Evaluator evaluate, const EvaluatorSettings& settings, std::string_view x,
                    std::string_view formula, AngleUnit unit = AngleUnit::Radian) {
  try {
    const Evaluation e = evaluate(formula, x, unit, settings);
    return e.stopped ? "message: " + e.message : e.text;
  } catch (const ArithmeticFault& fault) {
    return std::string("fault: ") + fault.what();
  }
}

std::string Text(std::string_view integer, std::string_view decimals, int count) {
  std::string t(integer);
  t += '.';
  t += decimals;
  t.append(static_cast<size_t>(count) - decimals.size(), '0');
  return t;
}

const std::string kDivByZero = "fault: Floating point division by zero";
const std::string kInvalid = "fault: Invalid floating point operation";
const std::string kOverflow = "fault: Floating point overflow";
const std::string kM1 =
    "message: Pd OPERASI PANGKAT BILANGAN POKOK HARUS POSITIP !!!\r     GUNAKAN OPERASI PERKALIAN BIASA  !!!";
std::string M2(std::string_view group) {
  return "message: " + std::string(group) + "  BERNILAI NEGATIF  !!!\r GUNAKAN OPERATOR PERKALIAN  !!!";
}
const std::string kUnending = "message: RUMUS TIDAK DAPAT DIHITUNG  !!!";

class EvaluatorTest : public ::testing::TestWithParam<Evaluator> {};

// The presets side by side, on the rows where they differ.
TEST_P(EvaluatorTest, PresetsDiffer) {
  enum { kCalculator, kLimit, kArea, kTangent, kGraph };
  const std::array<const EvaluatorSettings*, 5> presets = {
      &CalculatorSettings(), &LimitSettings(), &AreaSettings(), &TangentSettings(), &GraphSettings()};
  struct Row {
    const char* x;
    const char* formula;
    AngleUnit unit;
    std::array<std::string, 5> expected;  // calculator, limit, area, tangent, graph
  };
  const std::string tiny = "0." + std::string(39, '0') + "1";  // 10^-40
  const Row rows[] = {
      // Angle unit from the caller only on the calculator; extended or double precision.
      {"30",
       "sin(x)",
       AngleUnit::Degree,
       {Text("0", "49999999999999997", 30), Text("-0", "98803162409286179", 30),
        Text("-0", "98803162409286183", 30), Text("-0", "98803162409286179", 30),
        Text("-0", "98803162409286183", 30)}},
      // Decimals of tan (10 on the calculator) and of the product step.
      {"1",
       "tan(x)*100000000",
       AngleUnit::Radian,
       {Text("155740772", "47", 30), Text("155740772", "465490223", 120), Text("155740772", "465490222", 30),
        Text("155740772", "465490223", 80), Text("155740772", "465490222", 30)}},
      {"1",
       "x/3",
       AngleUnit::Radian,
       {Text("0", "33333333333333333", 30), Text("0", "33333333333333333", 120),
        Text("0", "33333333333333331", 30), Text("0", "33333333333333333", 80),
        Text("0", "33333333333333331", 30)}},
      // "pi" in a group counts on every screen.
      {"",
       "2*pi",
       AngleUnit::Radian,
       {Text("6", "283185307179586", 30), Text("6", "283185307179586", 120),
        Text("6", "28318530717958623", 30), Text("6", "283185307179586", 80),
        Text("6", "28318530717958623", 30)}},
      // Beyond 2^120 the number text takes the exponent form, whose "E+" the
      // sum step then splits: 12 digits at width 20, 2 digits at width 2.
      {tiny.c_str(),
       "cosec(x)",
       AngleUnit::Radian,
       {Text("100000000040", "", 30), Text("100000000040", "", 120), Text("50", "", 30), Text("50", "", 80),
        Text("50", "", 30)}},
      // Beyond the double range.
      {"1e200",
       "x*x",
       AngleUnit::Radian,
       {Text("100000000000000400", "", 30), Text("100000000000000400", "", 120), kOverflow,
        Text("100000000000000400", "", 80), kOverflow}},
      // An x before "^": message, or "0" in its place (for a text beginning
      // with "-", or for any x that reads as 0 or less).
      {"-1", "x^2", AngleUnit::Radian, {kM1, kDivByZero, kM1, kDivByZero, kDivByZero}},
      {" -3",
       "x^2",
       AngleUnit::Radian,
       {Text("-9", "", 30), kDivByZero, Text("-9", "", 30), kDivByZero, Text("-9", "", 30)}},
      // A group followed by "^": message and replacement of a zero, or a fault.
      {"-1", "(x)^2", AngleUnit::Radian, {M2("(x)"), kDivByZero, M2("(x)"), kDivByZero, kInvalid}},
      {"1",
       "(x-x)^0.5",
       AngleUnit::Radian,
       {kDivByZero, kDivByZero, Text("0", "000001", 30), kDivByZero, kInvalid}},
      // The last operation's value and the group's own value differ in sign.
      {"",
       "(-2*3)^2",
       AngleUnit::Radian,
       {Text("-36", "", 30), kDivByZero, Text("-36", "", 30), kDivByZero, kInvalid}},
      {"",
       "(-2*-3)^2",
       AngleUnit::Radian,
       {M2("(-2*-3)"), Text("+36", "", 120), M2("(-2*-3)"), Text("+36", "", 80), kInvalid}},
  };
  for (const Row& row : rows) {
    for (int p = kCalculator; p <= kGraph; ++p) {
      SCOPED_TRACE(std::string("x «") + row.x + "» formula «" + row.formula + "» preset " +
                   std::to_string(p));
      EXPECT_EQ(Outcome(GetParam(), *presets[p], row.x, row.formula, row.unit), row.expected[p]);
    }
  }
}

TEST_P(EvaluatorTest, CalculatorTexts) {
  struct Case {
    const char* x;
    const char* formula;
    std::string expected;
  } cases[] = {
      {"3", "x^2+1", Text("10", "", 30)},
      {"0.5", "(sin(x))^2", Text("0", "22984884706593014", 30)},
      // The text of the last group reduced, without its parentheses.
      {"", "1))", "1"},
      {"", "", ""},
      {"", "abc", "abc"},
      // A name with no end character behind it stays in the text.
      {"", "(sin)", "sin"},
      // "x" substituted verbatim, sign and operator included.
      {"1+2", "x*2", Text("5", "", 30)},
      // Exponent form inside a run: the power's text of 10^40 falls apart.
      {"", "10^40", Text("100000000000000040", "", 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("x «") + c.x + "» formula «" + c.formula + "»");
    EXPECT_EQ(Outcome(GetParam(), CalculatorSettings(), c.x, c.formula), c.expected);
  }
}

// Runs that would never end stop with a message instead, on every screen.
TEST_P(EvaluatorTest, EndlessRunsStop) {
  const std::string manyOpen = std::string(50, '(') + "x)";
  struct Case {
    const char* x;
    const char* formula;
  } cases[] = {
      {"(x)", "x"},             // the same formula text again at every round
      {"((x)", "x"},            // one more "(" at every round
      {manyOpen.c_str(), "x"},  // fifty more at every round
      {"(x)", "sin(x)+x*2"},
  };
  for (const auto* settings : {&CalculatorSettings(), &GraphSettings(), &LimitSettings()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string("x «") + c.x + "» formula «" + c.formula + "»");
      EXPECT_EQ(Outcome(GetParam(), *settings, c.x, c.formula), kUnending);
    }
  }
}

TEST_P(EvaluatorTest, DeepNestingEnds) {
  const std::string formula = std::string(150, '(') + "x+1" + std::string(150, ')');
  EXPECT_EQ(Outcome(GetParam(), CalculatorSettings(), "2", formula), Text("3", "", 30));
}

INSTANTIATE_TEST_SUITE_P(Evaluators, EvaluatorTest,
                         ::testing::Values(&EvaluateFormula, &EvaluateFormulaLiteral),
                         [](const ::testing::TestParamInfo<Evaluator>& info) {
                           return info.param == &EvaluateFormula ? "Fast" : "Literal";
                         });

}  // namespace
}  // namespace matematika
