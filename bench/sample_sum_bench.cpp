#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/sample_sum.h"

namespace {

using matematika::SampleSumOnThreads;
using matematika::SumMode;

// Seconds per run of the area below on one thread, for the speed-up of the
// run on every core (registered after it, so measured after it).
double singleThreadSeconds = 0;

// The area of a formula with a function, a power, products and sums over
// [0, 100]: 100,001 evaluations, on one thread (argument 1) and on every core
// (argument 0). Target on every core: under 80 ms. The points are shifted by
// 0.0001 (and the upper bound by 0.0005 to keep the count), because at x = 0
// the power «x^2» has a zero base and the run faults at once.
void BM_AreaSinTimesSquare0To100(benchmark::State& state) {
  const int threads = state.range(0) == 0 ? static_cast<int>(std::thread::hardware_concurrency())
                                          : static_cast<int>(state.range(0));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto outcome =
        SampleSumOnThreads(threads, "0.0001", "100.0005", "sin(x)*x^2+2*x-1", SumMode::Absolute);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(outcome.sum);
    if (outcome.samples != 100001) state.SkipWithError("expected 100,001 samples");
  }
  const double perRun = seconds / static_cast<double>(state.iterations());
  if (threads == 1) {
    singleThreadSeconds = perRun;
  } else if (singleThreadSeconds > 0) {
    state.counters["speed-up"] = singleThreadSeconds / perRun;
  }
  state.counters["threads"] = threads;
  state.SetItemsProcessed(state.iterations() * 100001);
}
BENCHMARK(BM_AreaSinTimesSquare0To100)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// A short interval, as a pupil's first try: 1000 evaluations.
void BM_IntegralSquare0To1(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(matematika::SampleSum("0", "1", "x*x", SumMode::Signed).sum);
  }
}
BENCHMARK(BM_IntegralSquare0To1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The slowest refusal: an interval short enough to be counted point by point
// (10,000,501 samples) before it is refused.
void BM_RefuseLongInterval(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(matematika::SampleSum("0", "10000.5", "x", SumMode::Signed).stopped);
  }
}
BENCHMARK(BM_RefuseLongInterval)->Unit(benchmark::kMillisecond);

}  // namespace
