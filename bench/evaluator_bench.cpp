#include <benchmark/benchmark.h>

#include <string>

#include "engine/evaluator.h"
#include "engine/evaluator/evaluator_literal.h"
#include "engine/evaluator_settings.h"

namespace {

using namespace matematika;

// A 300-character formula with every function, powers of groups and of x,
// nested groups and "pi".
const char* const kLong =
    "(x^2-4)/(x-2)+sin(x)*cos(x)-ln(x)/log(x)+x*x*x-2*x^2+3*x-5+tan(x)/cot(x)+sec(x)*cosec(x)-(2*x+1)^2"
    "+(x-0.5)*(x+0.5)/(x^2+1)-pi*x+((x+1)*(x-1))^2/(x*x+2)+sin(2*x)-cos(x/2)+ln(x^2+1)*log(x+10)-x^3/6"
    "+x^5/120-(sin(x))^2-(cos(x))^2+2^x-10*x/(1+x)+(3*x-1)*(2-x)+x^0.5*x^1.5-7/(x+3)+0.25*x^4-1+x/(x+1)*3"
    "+x*21";

const char* const kFormulas[] = {"x*x+1", "sin(x)*x^2+2*x-1", "(x^2-4)/(x-2)", "ln(x)+cos(x)/sin(x)", kLong};
const char* const kFormulaNames[] = {"x*x+1", "sin(x)*x^2+2*x-1", "(x^2-4)/(x-2)", "ln(x)+cos(x)/sin(x)",
                                     "300 characters"};

using Evaluator = Evaluation (*)(std::string_view, std::string_view, AngleUnit, const EvaluatorSettings&);

void Run(benchmark::State& state, Evaluator evaluate, const EvaluatorSettings* settings) {
  const char* formula = kFormulas[state.range(0)];
  state.SetLabel(kFormulaNames[state.range(0)]);
  for (auto _ : state) {
    Evaluation e = evaluate(formula, "1.5", AngleUnit::Radian, *settings);
    benchmark::DoNotOptimize(e.text.data());
  }
  state.counters["evaluations/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(Run, Graph, &EvaluateFormula, &GraphSettings())->DenseRange(0, 4);
BENCHMARK_CAPTURE(Run, Calculator, &EvaluateFormula, &CalculatorSettings())->DenseRange(0, 4);
BENCHMARK_CAPTURE(Run, GraphLiteral, &EvaluateFormulaLiteral, &GraphSettings())->DenseRange(0, 4);
BENCHMARK_CAPTURE(Run, CalculatorLiteral, &EvaluateFormulaLiteral, &CalculatorSettings())->DenseRange(0, 4);

// Two formulas in turn: no run finds the plan of the one before, so each one
// rewrites its text and makes a plan; the cost of runs that cannot replay.
void Alternating(benchmark::State& state) {
  const char* formulas[] = {kFormulas[state.range(0)], kFormulas[(state.range(0) + 1) % 4]};
  int turn = 0;
  for (auto _ : state) {
    Evaluation e = EvaluateFormula(formulas[turn], "1.5", AngleUnit::Radian, GraphSettings());
    benchmark::DoNotOptimize(e.text.data());
    turn ^= 1;
  }
}
BENCHMARK(Alternating)->DenseRange(0, 3);

}  // namespace
