// EvaluateFormula takes shortcuts; EvaluateFormulaLiteral applies every rule
// at every position. Both must give the same result text, the same message
// and the same fault kind on any input.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/checked_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/evaluator/evaluator_literal.h"
#include "engine/evaluator_settings.h"

namespace matematika {
namespace {

using Evaluator = Evaluation (*)(std::string_view, std::string_view, AngleUnit, const EvaluatorSettings&);

std::string Outcome(Evaluator evaluate, std::string_view formula, std::string_view x, AngleUnit unit,
                    const EvaluatorSettings& settings) {
  try {
    const Evaluation e = evaluate(formula, x, unit, settings);
    return e.stopped ? "message: " + e.message : "text: " + e.text;
  } catch (const ArithmeticFault& fault) {
    return std::string("fault: ") + fault.what();
  }
}

// Number texts short enough that a step can end right after writing one,
// before any clean-up strips its blanks.
EvaluatorSettings ShortTexts(int width, int decimals, Precision precision) {
  EvaluatorSettings s = CalculatorSettings();
  s.sinCosecSecCos = s.cot = s.tan = s.lnLog = s.power = s.productQuotient =
      s.sumDifference = {width, decimals};
  s.zeroBaseReplacement = 0.5L;
  s.zeroBaseReplacementShape = {width, decimals};
  s.replacePiInGroups = false;
  s.precision = precision;
  return s;
}

// Compares the two evaluators under every preset, two settings of short
// number texts, and both angle units.
void ExpectSameOutcomes(std::string_view formula, std::string_view x) {
  static const EvaluatorSettings narrow = ShortTexts(2, 0, Precision::Extended);
  static const EvaluatorSettings padded = ShortTexts(6, 1, Precision::Double);
  for (const EvaluatorSettings* settings : {&CalculatorSettings(), &LimitSettings(), &AreaSettings(),
                                            &TangentSettings(), &GraphSettings(), &narrow, &padded}) {
    for (AngleUnit unit : {AngleUnit::Radian, AngleUnit::Degree}) {
      const std::string fast = Outcome(&EvaluateFormula, formula, x, unit, *settings);
      const std::string literal = Outcome(&EvaluateFormulaLiteral, formula, x, unit, *settings);
      if (fast != literal) {
        ADD_FAILURE() << "formula «" << formula << "» x «" << x << "» unit "
                      << (unit == AngleUnit::Radian ? "radian" : "derajat") << "\n fast:    " << fast
                      << "\n literal: " << literal;
        return;
      }
    }
  }
}

TEST(EvaluatorDifferential, FuzzSeedCorpus) {
  const auto corpus = std::filesystem::path(__FILE__).parent_path() / "../../fuzz/corpus";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string input = content.str();
    const size_t split = input.find('\n');
    const std::string formula = input.substr(0, split);
    const std::string x = split == std::string::npos ? "" : input.substr(split + 1);
    SCOPED_TRACE(entry.path().filename().string());
    ExpectSameOutcomes(formula, x);
    ++files;
  }
  EXPECT_GT(files, 0) << "no seed files in " << corpus;
}

// Random texts built from the pieces that mean something to the rewriter,
// with a few that mean nothing.
class FormulaGenerator {
 public:
  explicit FormulaGenerator(std::uint32_t seed) : random_(seed) {}

  std::string Formula(int pieces) {
    static const char* const kPieces[] = {
        "x",   "x",   "x",  "1",   "2",  "3", "0",  "0.5", "10", "7.25", "1e3",        ".",    "+",
        "-",   "*",   "/",  "^",   "^",  "(", "(",  ")",   ")",  "sin",  "cosec",      "sec",  "cos",
        "cot", "tan", "ln", "log", "pi", " ", "--", "E",   "+-", "abc",  "9999999999", "1e40", "0.000001",
    };
    std::string out;
    for (int i = 0; i < pieces; ++i) out += Pick(kPieces);
    return out;
  }

  std::string X() {
    static const char* const kTexts[] = {
        "1.5",          "3",     "0",      "-2",
        "-0.5",         "",      "2*3",    "1+2",
        "pi/2",         " 3",    "+-3",    "0.00000001",
        "-10.00000000", "1e-40", "100000", "x",
        "(x)",          "2^",    "-",      "1.00000000000000000E+0040",
        "12.5x",
    };
    if (Below(3) == 0) return Formula(1 + Below(3));
    return Pick(kTexts);
  }

  // A formula a pupil could type: balanced parentheses, numbers, x, pi,
  // functions and powers, with now and then a sign pair, a blank, «2x» or
  // «sin(x)^2».
  std::string Expression(int depth) {
    static const char* const kNumbers[] = {"1", "2", "3", "0", "0.5", "10", "7.25", "4", "0.001", "100"};
    static const char* const kOperators[] = {"+", "-", "*", "/", "+-", "--", " * "};
    switch (Below(depth > 0 ? 12 : 3)) {
      case 0:
        return "x";
      case 1:
        return Pick(kNumbers);
      case 2:
        return Below(4) == 0 ? "pi" : "x";
      case 3:
      case 4:
      case 5:
        return Expression(depth - 1) + Pick(kOperators) + Expression(depth - 1);
      case 6:
        return "(" + Expression(depth - 1) + ")";
      case 7:
        return std::string(Pick(kFunctions)) + "(" + Expression(depth - 1) + ")";
      case 8:
        return "(" + Expression(depth - 1) + ")^" + (Below(2) == 0 ? Pick(kNumbers) : "x");
      case 9:
        return "x^" + std::string(Pick(kNumbers));
      case 10:
        return "-" + Expression(depth - 1);
      default:
        return Below(2) == 0 ? "2x" : std::string(Pick(kFunctions)) + "(x)^2";
    }
  }

  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

 private:
  template <size_t N>
  const char* Pick(const char* const (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }

  static constexpr const char* kFunctions[] = {"sin", "cosec", "sec", "cos", "cot", "tan", "ln", "log"};
  std::mt19937 random_;
};

TEST(EvaluatorDifferential, RandomFormulas) {
  FormulaGenerator generate(20240611);
  for (int i = 0; i < 4000; ++i) {
    const std::string formula = generate.Formula(1 + generate.Below(24));
    const std::string x = generate.X();
    ExpectSameOutcomes(formula, x);
    if (HasFailure()) return;
  }
}

// The fast evaluator does the arithmetic alone where a run is bound to take
// the steps of an earlier run of the same formula; so one formula is run here
// over many x in a row (signs, zeros, short and long texts, values that
// change the steps), under each setting, each run against the literal one.
TEST(EvaluatorDifferential, OneFormulaOverManyX) {
  static const char* const kXs[] = {
      "\361)()", "(1",    "2*3",       "1.5",      "2",        "-2",     "0",    "-1.5", "0.5",
      "3",       "-0.5",  "10",        "-10",      "1",        "-1",     "0.25", "4",    "100",
      "-100",    "7",     "0.0000001", "123456.5", "-3",       "2.5",    "-0",   "9",    "1e3",
      "12.5",    "0.001", "-7.25",     "5",        "99999999", "-0.001", "0.75", "6",    "-4"};
  static const EvaluatorSettings narrow = ShortTexts(2, 0, Precision::Extended);
  static const EvaluatorSettings padded = ShortTexts(6, 1, Precision::Double);
  FormulaGenerator generate(20261217);
  for (int i = 0; i < 160; ++i) {
    const std::string formula =
        i % 4 == 3 ? generate.Formula(1 + generate.Below(16)) : generate.Expression(4);
    for (const EvaluatorSettings* settings : {&CalculatorSettings(), &LimitSettings(), &AreaSettings(),
                                              &TangentSettings(), &GraphSettings(), &narrow, &padded}) {
      const AngleUnit unit = i % 2 == 0 ? AngleUnit::Radian : AngleUnit::Degree;
      for (int round = 0; round < 2; ++round) {
        for (const char* x : kXs) {
          const std::string fast = Outcome(&EvaluateFormula, formula, x, unit, *settings);
          const std::string literal = Outcome(&EvaluateFormulaLiteral, formula, x, unit, *settings);
          ASSERT_EQ(fast, literal) << "formula «" << formula << "» x «" << x << "»";
        }
      }
    }
  }
}

}  // namespace
}  // namespace matematika
