// Feeds arbitrary formula and x texts to the evaluator under every screen's
// settings. An input is the formula, a newline, and the x text. Every run
// must end, without a crash or a sanitizer report; where the input is small
// enough for the rule-by-rule evaluator to keep up, both evaluators must
// give the same outcome.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/checked_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/evaluator/evaluator_literal.h"
#include "engine/evaluator_settings.h"

namespace {

using namespace matematika;

// The formula field holds at most 300 characters; the x texts that screens
// prepare are short number texts, but the area bound is typed freely.
constexpr size_t kMaxFormula = 300;
constexpr size_t kMaxX = 64;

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

// An x text that holds "x" puts new x's into the formula at every round. With
// a parenthesis besides, a run can go on growing for thousands of rounds until
// the run's limits stop it, which takes long under the sanitizers.
bool MayRunLong(std::string_view x) {
  return x.find('x') != std::string_view::npos && x.find_first_of("()") != std::string_view::npos;
}

// The rule-by-rule evaluator cleans the whole group at every position, so
// its time grows with the square of the group; compare only where the group
// stays small.
bool ReferenceAffordable(std::string_view formula, std::string_view x) {
  if (x.find('x') != std::string_view::npos) return false;
  size_t xs = 0;
  for (char c : formula) xs += c == 'x';
  return formula.size() + xs * x.size() <= 120;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\n');
  const std::string_view formula = input.substr(0, split);
  const std::string_view x = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
  if (formula.size() > kMaxFormula || x.size() > kMaxX) return 0;

  const bool compare = ReferenceAffordable(formula, x);
  struct Run {
    const EvaluatorSettings* settings;
    AngleUnit unit;
  } const runs[] = {
      {&CalculatorSettings(), AngleUnit::Radian}, {&GraphSettings(), AngleUnit::Degree},
      {&LimitSettings(), AngleUnit::Radian},      {&AreaSettings(), AngleUnit::Radian},
      {&TangentSettings(), AngleUnit::Radian},    {&CalculatorSettings(), AngleUnit::Degree},
  };
  const size_t runCount = MayRunLong(x) ? 2 : std::size(runs);
  // The reference runs on two of the six settings, a different pair for
  // different inputs.
  const size_t referenceRun = std::hash<std::string_view>{}(input) % 3;
  for (size_t i = 0; i < runCount; ++i) {
    const Run& run = runs[i];
    const std::string fast = Outcome(&EvaluateFormula, formula, x, run.unit, *run.settings);
    if (!compare || i % 3 != referenceRun) continue;
    const std::string literal = Outcome(&EvaluateFormulaLiteral, formula, x, run.unit, *run.settings);
    if (fast != literal) {
      std::fprintf(stderr, "fast and literal differ\n fast:    %s\n literal: %s\n", fast.c_str(),
                   literal.c_str());
      std::abort();
    }
  }
  // A formula run again with other x texts is replayed from the arithmetic
  // of its earlier runs where they are bound to take the same steps: run it
  // over a few x texts in a row (the input's among them), each compared.
  static const std::string_view kXs[] = {"1.5", "-2", "0", "0.25", "-0.001", "7", "100", "-31.5"};
  const Run& again = runs[referenceRun];
  for (size_t i = 0; i <= std::size(kXs); ++i) {
    const std::string_view xi = i < std::size(kXs) ? kXs[i] : x;
    if (!ReferenceAffordable(formula, xi) || MayRunLong(xi)) continue;
    const std::string fast = Outcome(&EvaluateFormula, formula, xi, again.unit, *again.settings);
    const std::string literal = Outcome(&EvaluateFormulaLiteral, formula, xi, again.unit, *again.settings);
    if (fast != literal) {
      std::fprintf(stderr,
                   "fast and literal differ after earlier runs, x «%.*s»\n fast:    %s\n literal: %s\n",
                   static_cast<int>(xi.size()), xi.data(), fast.c_str(), literal.c_str());
      std::abort();
    }
  }
  return 0;
}
