#include <benchmark/benchmark.h>

#include "engine/sample_sum.h"

namespace {

using matematika::SampleSum;
using matematika::SumMode;

// The area of a formula with a function, a power, products and sums over
// [0, 100]: 100,001 evaluations. Target: under 0.3 s. The points are shifted
// by 0.0001 (and the upper bound by 0.0005 to keep the count), because at
// x = 0 the power «x^2» has a zero base and the run faults at once.
void BM_AreaSinTimesSquare0To100(benchmark::State& state) {
  for (auto _ : state) {
    const auto outcome = SampleSum("0.0001", "100.0005", "sin(x)*x^2+2*x-1", SumMode::Absolute);
    benchmark::DoNotOptimize(outcome.sum);
    if (outcome.samples != 100001) state.SkipWithError("expected 100,001 samples");
  }
  state.SetItemsProcessed(state.iterations() * 100001);
}
BENCHMARK(BM_AreaSinTimesSquare0To100)->Unit(benchmark::kMillisecond);

// A short interval, as a pupil's first try: 1000 evaluations.
void BM_IntegralSquare0To1(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(SampleSum("0", "1", "x*x", SumMode::Signed).sum);
  }
}
BENCHMARK(BM_IntegralSquare0To1)->Unit(benchmark::kMillisecond);

// The slowest refusal: an interval short enough to be counted point by point
// (10,000,501 samples) before it is refused.
void BM_RefuseLongInterval(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(SampleSum("0", "10000.5", "x", SumMode::Signed).stopped);
  }
}
BENCHMARK(BM_RefuseLongInterval)->Unit(benchmark::kMillisecond);

}  // namespace
