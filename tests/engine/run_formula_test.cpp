// RunFormula is the evaluator's run without exceptions: the same result
// texts and messages as EvaluateFormula, a fault as an outcome instead of a
// throw, and an end between rounds when its control is cancelled.
#include <gtest/gtest.h>

#include <string>

#include "engine/checked_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"

namespace matematika {
namespace {

// Thrown runs EvaluateFormula and folds its three outcomes into one prefixed text: a stopped
// evaluation as its message, a finished one as its result text, and an ArithmeticFault as what()
// of the fault. This lets Reported be compared string for string.
std::string Thrown(std::string_view formula, std::string_view x, const EvaluatorSettings& settings) {
  try {
    const Evaluation e = EvaluateFormula(formula, x, AngleUnit::Degree, settings);
    return e.stopped ? "message: " + e.message : "text: " + e.text;
  } catch (const ArithmeticFault& fault) {
    return std::string("fault: ") + fault.what();
  }
}

// Reported builds the same prefixed text from the Evaluation that RunFormula returns, rendering a
// fault through FaultText. A run with no control must never come back cancelled.
std::string Reported(std::string_view formula, std::string_view x, const EvaluatorSettings& settings) {
  const Evaluation e = RunFormula(formula, x, AngleUnit::Degree, settings);
  EXPECT_FALSE(e.cancelled);
  if (e.fault) return std::string("fault: ") + FaultText(*e.fault);
  return e.stopped ? "message: " + e.message : "text: " + e.text;
}

TEST(RunFormula, ReportsWhatEvaluateFormulaThrows) {
  const char* const cases[][2] = {
      {"x*x+1", "1.5"}, {"1/x", "0"},     {"ln(x)", "-1"},       {"ln(x)", "0"},     {"x^2", "0"},
      {"x^2", "-3"},    {"(x)^2", "-3"},  {"(x-x)^2", "2"},      {"(-2*-3)^2", "1"}, {"x*1e4000", "1e300"},
      {"cot(x)", "0"},  {"tan(x)", "90"}, {"sin(x)/0", "1"},     {"2^x", "20000"},   {"(x+(x", "(x"},
      {"x*2", "1+2"},   {"", ""},         {"log(x)", "1e99999"}, {"x/x", "1e99999"}, {"sqrt(x)", "4"},
  };
  // Every formula and x pair runs under each of the five settings, so the match must hold whatever
  // limits a setting imposes.
  for (const EvaluatorSettings* settings :
       {&CalculatorSettings(), &LimitSettings(), &AreaSettings(), &TangentSettings(), &GraphSettings()}) {
    for (const auto& c : cases) {
      EXPECT_EQ(Reported(c[0], c[1], *settings), Thrown(c[0], c[1], *settings))
          << "formula «" << c[0] << "» x «" << c[1] << "»";
    }
  }
}

TEST(RunFormula, EndsWhenCancelled) {
  RunControl control;
  // While the control is not cancelled the run finishes normally: x = 3 gives (3+1)*2 = 8, shown
  // with thirty decimals.
  EXPECT_EQ(RunFormula("(x+1)*2", "3", AngleUnit::Radian, CalculatorSettings(), &control).text,
            "8.000000000000000000000000000000");
  control.Cancel();
  // Once Cancel has been called, the same control makes the next run end with no result, message
  // or fault.
  const Evaluation e = RunFormula("(x+1)*2", "3", AngleUnit::Radian, CalculatorSettings(), &control);
  EXPECT_TRUE(e.cancelled);
  EXPECT_FALSE(e.stopped);
  EXPECT_FALSE(e.fault);
  EXPECT_TRUE(e.text.empty());
}

}  // namespace
}  // namespace matematika
