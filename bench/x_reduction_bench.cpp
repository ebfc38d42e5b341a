// The x field's reduction on the longest text the field takes, 32,767
// characters. Target: under 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/evaluator/evaluator_literal.h"
#include "engine/evaluator_settings.h"
#include "engine/text_ops.h"
#include "engine/x_reduction.h"

namespace {

using namespace matematika;

constexpr size_t kFieldLimit = 32767;

// `piece` repeated up to the field's limit, ending in a number.
std::string Repeated(const std::string& piece, const std::string& last) {
  std::string x;
  while (x.size() + piece.size() + last.size() <= kFieldLimit) x += piece;
  return x + last;
}

const char* const kNames[] = {"products", "signed quotients", "pi", "sums and products"};

std::string Text(int which) {
  switch (which) {
    case 0:
      return Repeated("2*", "2");
    case 1:
      return Repeated("1.5*-2/-", "3");
    case 2:
      return Repeated("pi*", "pi");
    default:
      return Repeated("1+2*3-4/5+", "6");
  }
}

void BM_PreEvaluateX(benchmark::State& state) {
  const std::string x = Text(static_cast<int>(state.range(0)));
  state.SetLabel(std::string(kNames[state.range(0)]) + ", " + std::to_string(x.size()) + " characters");
  for (auto _ : state) benchmark::DoNotOptimize(PreEvaluateX(x, 20, 30));
}
BENCHMARK(BM_PreEvaluateX)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The same reduction rule by rule, on an eighth of the text: its time grows
// with the square of the text.
void BM_PreEvaluateXByTheRules(benchmark::State& state) {
  const std::string x = Text(static_cast<int>(state.range(0))).substr(0, kFieldLimit / 8);
  state.SetLabel(std::string(kNames[state.range(0)]) + ", " + std::to_string(x.size()) + " characters");
  for (auto _ : state) {
    std::string group = "(";
    group += ReplacePi(x);
    group += ')';
    Real last = 0;
    ReduceProductsAndQuotients(group, NumberTextShape{20, 30}, Precision::Extended, last);
    benchmark::DoNotOptimize(group.data());
  }
}
BENCHMARK(BM_PreEvaluateXByTheRules)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
