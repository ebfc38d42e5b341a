// Our evaluator beside muparser, a bytecode evaluator (Debian's
// libmuparser-dev, linked by the benchmarks only), on the same formulas at
// x = 1.5 and in the same run: for each formula our processor time per
// evaluation (graph settings), muparser's, and the ratio, shown on
// muparser's line.
// Targets: «x*x+1» at most 30 times muparser's time, the others at most 40.
// The ratio moves with the machine's load; read it from a quiet run.
#include <benchmark/benchmark.h>
#include <muParser.h>
#include <time.h>

#include <string>

#include "engine/evaluator.h"
#include "engine/evaluator_settings.h"

namespace {

using namespace matematika;

const char* const kFormulas[] = {"x*x+1", "sin(x)*x^2+2*x-1", "(x^2-4)/(x-2)", "ln(x)+cos(x)/sin(x)"};

// Nanoseconds per evaluation of ours, measured just before muparser's.
double oursNanoseconds[std::size(kFormulas)] = {};

// The thread's processor time, which other programs on a busy machine
// disturb less than the time on the clock.
double ThreadNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

template <typename Evaluate>
double NanosecondsPerRun(benchmark::State& state, Evaluate evaluate) {
  const double start = ThreadNanoseconds();
  for (auto _ : state) evaluate();
  return (ThreadNanoseconds() - start) / static_cast<double>(state.iterations());
}

void Ours(benchmark::State& state, int formula) {
  state.SetLabel(kFormulas[formula]);
  oursNanoseconds[formula] = NanosecondsPerRun(state, [&] {
    Evaluation e = EvaluateFormula(kFormulas[formula], "1.5", AngleUnit::Radian, GraphSettings());
    benchmark::DoNotOptimize(e.text.data());
  });
}

void Muparser(benchmark::State& state, int formula) {
  state.SetLabel(kFormulas[formula]);
  double x = 1.5;
  mu::Parser parser;
  parser.DefineVar("x", &x);
  parser.SetExpr(kFormulas[formula]);
  const double theirs = NanosecondsPerRun(state, [&] { benchmark::DoNotOptimize(parser.Eval()); });
  state.counters["ours_ns"] = oursNanoseconds[formula];
  state.counters["muparser_ns"] = theirs;
  state.counters["ratio"] = oursNanoseconds[formula] / theirs;
}

}  // namespace

int main(int argc, char** argv) {
  // Each formula's pair side by side, ours first.
  for (int f = 0; f < static_cast<int>(std::size(kFormulas)); ++f) {
    benchmark::RegisterBenchmark(("Ours/" + std::to_string(f)).c_str(), Ours, f);
    benchmark::RegisterBenchmark(("Muparser/" + std::to_string(f)).c_str(), Muparser, f);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
